// The inside of LostPositions: the keys of positions proven lost, and the
// game they belong to, so that a key is only ever read against the cards it
// was made with; and the last lines given as hints.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AnalyseBoard.h"
#include "PositionTable.h"
#include "Solitaire.h"

namespace sol {

struct LostPositions::Store {
    // Keys held at most: 3 MiB of keys and 1 MiB of index.
    static constexpr std::size_t capacity = std::size_t{1} << 17;

    // A key names the covered cards of a column only by their number and the
    // talon's cards only as a set (see keyOf), so the store remembers what
    // they are: per column the covered cards, bottom first, of the position
    // with the most of them, and the talon's order of the position with the
    // most cards in it. Within one game every position's covered cards are
    // a start of these, and its talon keeps their order.
    int drawCount = 0;
    bool narrowKeys = false;  // the keys' form (see keyOf)
    std::array<std::vector<std::uint8_t>, columnCount> covered;
    std::vector<std::uint8_t> talon;

    std::vector<PositionKey> keys;     // oldest first
    std::vector<std::uint32_t> index;  // 0 empty, else the key's number + 1

    // The lines last given as hints, each with the position it starts from
    // (exact piles and draw count), oldest first: a position on one of them
    // is answered with the rest of it, so that hints followed one question
    // at a time keep to one line (see analyse).
    struct Given {
        int drawCount = 0;
        std::array<Pile, pileCount> start;
        std::vector<Game::Step> line;
    };
    static constexpr std::size_t linesKept = 8;
    std::vector<Given> given;

    // Makes the store fit the board's game: keeps it if the board's covered
    // cards and talon agree with what it knows (and learns the longer ones),
    // empties it otherwise. False when the board's keys cannot be kept at
    // all (a face-up card below a run, which no play leaves).
    bool adopt(const analysis::Board& board);

    bool contains(const PositionKey& key) const;

    // Adds keys proven lost, dropping the oldest ones when full.
    void add(const std::vector<PositionKey>& lost);

    void clear();

private:
    void rebuildIndex();
};

struct LostPositionsAccess {
    using Store = LostPositions::Store;
    static Store& store(LostPositions& lost) { return *lost.store_; }
};

namespace analysis {
using LostStore = LostPositionsAccess::Store;
}  // namespace analysis

}  // namespace sol
