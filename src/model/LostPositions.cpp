// The store of positions proven lost that outlives one analysis.
#include "Solitaire.h"

namespace sol {

struct LostPositions::Store {
    std::size_t held = 0;
};

LostPositions::LostPositions() : store_(std::make_unique<Store>()) {}

LostPositions::~LostPositions() = default;

void LostPositions::clear() { store_->held = 0; }

std::size_t LostPositions::size() const { return store_->held; }

}  // namespace sol
