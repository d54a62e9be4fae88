// The preferred line: a winning line made to read like a person's, within
// the budget (see Prefer.cpp).
#pragma once

#include "Solitaire.h"

namespace sol::analysis {

// Makes a winning line read like a person's, within the budget.
void prefer(const Game& game, const Budget& budget, Analysis& result);

}  // namespace sol::analysis
