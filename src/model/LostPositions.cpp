// The store of positions proven lost that outlives one analysis.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "LostStore.h"
#include "Solitaire.h"

namespace sol {

namespace {

using Cards = std::vector<std::uint8_t>;

// The size test must come first, because std::equal reads as many cards from `whole` as `start`
// holds.
bool startsWith(const Cards& whole, const Cards& start)
{
    return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

// Whether `part` is `whole` with some cards left out, the rest in order.
bool within(const Cards& whole, const Cards& part)
{
    // `at` counts the cards of `part` matched so far. With whole 5 9 2 7 and part 9 7 it goes 0,
    // 1, 1, 2 and the answer is yes; part 7 9 stops at 1. An empty part always fits.
    std::size_t at = 0;
    for (std::uint8_t card : whole)
        if (at < part.size() && part[at] == card)
            ++at;
    return at == part.size();
}

}  // namespace

bool LostPositions::Store::adopt(const analysis::Board& board)
{
    std::array<Cards, columnCount> boardCovered;
    for (int j = 0; j < columnCount; ++j) {
        const analysis::Column& c = board.column(j);
        // This check runs before any member changes, so a refused board leaves the store as it
        // was.
        for (int i = 0; i < c.hidden; ++i)
            if ((board.shownAtStart & analysis::cardBit(c.at(i))) != 0)
                return false;
        boardCovered[static_cast<std::size_t>(j)].assign(c.cards.begin(),
                                                         c.cards.begin() + c.hidden);
    }
    const Cards boardTalon(board.talon.begin(), board.talon.begin() + board.talonSize);

    bool fits = drawCount == board.drawCount && narrowKeys == board.narrowKey;
    // Either side may be the longer one: stored 4 8 1 agrees with a board's 4 8, and the other way
    // round, but not with 4 1.
    for (std::size_t j = 0; fits && j < covered.size(); ++j)
        fits = startsWith(covered[j], boardCovered[j]) || startsWith(boardCovered[j], covered[j]);
    fits = fits && (within(talon, boardTalon) || within(boardTalon, talon));
    if (!fits) {
        // Another game, or a line of this one that the store cannot tell
        // apart from another: its keys could mean other positions.
        clear();
        // Set only after clear(), which resets these fields and also drops the hint lines in
        // `given`.
        drawCount = board.drawCount;
        narrowKeys = board.narrowKey;
        covered = boardCovered;
        talon = boardTalon;
        return true;
    }
    // The shorter list is contained in the longer, so taking the longer keeps the stored keys'
    // meaning.
    for (std::size_t j = 0; j < covered.size(); ++j)
        if (boardCovered[j].size() > covered[j].size())
            covered[j] = boardCovered[j];
    if (boardTalon.size() > talon.size())
        talon = boardTalon;
    return true;
}

bool LostPositions::Store::contains(const PositionKey& key) const
{
    // The index may have no slots yet, and the mask below would then wrap round.
    if (keys.empty())
        return false;
    const std::size_t mask = index.size() - 1;
    // The probe ends because the index has twice as many slots as the store may hold keys, so an
    // empty one is always met.
    for (std::size_t at = positionHash(key) & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = index[at];
        if (slot == 0)
            return false;
        if (keys[slot - 1] == key)
            return true;
    }
}

void LostPositions::Store::add(const std::vector<PositionKey>& lost)
{
    std::vector<PositionKey> fresh;
    for (const PositionKey& key : lost)
        if (!contains(key))
            fresh.push_back(key);
    if (fresh.empty())
        return;
    // Keeps the drop below from exceeding the keys held.
    if (fresh.size() > capacity)
        fresh.resize(capacity);
    if (keys.size() + fresh.size() > capacity) {
        // The oldest go, a quarter of the store at a time, so that the index
        // is built anew only now and then.
        const std::size_t drop =
            std::max(keys.size() + fresh.size() - capacity, std::min(keys.size(), capacity / 4));
        // With 131072 keys held and 10 fresh, a quarter goes, 32768, leaving 98314 after the
        // insert.
        keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(drop));
        keys.insert(keys.end(), fresh.begin(), fresh.end());
        // Erasing from the front renumbers the remaining keys, so every slot would name the wrong
        // one.
        rebuildIndex();
        return;
    }
    if (index.empty())
        index.assign(2 * capacity, 0);
    const std::size_t mask = index.size() - 1;
    for (const PositionKey& key : fresh) {
        keys.push_back(key);
        std::size_t at = positionHash(key) & mask;
        while (index[at] != 0)
            at = (at + 1) & mask;
        // The size after push_back is the new key's number + 1, leaving 0 to mean empty.
        index[at] = static_cast<std::uint32_t>(keys.size());
    }
}

void LostPositions::Store::rebuildIndex()
{
    index.assign(2 * capacity, 0);
    const std::size_t mask = index.size() - 1;
    for (std::size_t n = 0; n < keys.size(); ++n) {
        std::size_t at = positionHash(keys[n]) & mask;
        while (index[at] != 0)
            at = (at + 1) & mask;
        index[at] = static_cast<std::uint32_t>(n + 1);
    }
}

void LostPositions::Store::clear()
{
    drawCount = 0;
    narrowKeys = false;
    for (Cards& c : covered)
        c.clear();
    talon.clear();
    keys.clear();
    // clear() alone would keep the vector's memory.
    keys.shrink_to_fit();
    index.clear();
    index.shrink_to_fit();
    given.clear();
}

LostPositions::LostPositions() : store_(std::make_unique<Store>()) {}

// Defined here because unique_ptr needs the complete Store to delete it.
LostPositions::~LostPositions() = default;

void LostPositions::clear() { store_->clear(); }

std::size_t LostPositions::size() const { return store_->keys.size(); }

}  // namespace sol
