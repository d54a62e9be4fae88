// The lines: the search's moves written out as the game's steps, rid of
// their detours (shorten), and kept for the next question (restOfGiven).
#include "Lines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sol::analysis {

// The pile of `game` that takes `card` up: the foundation holding its
// predecessor, or for an ace the first empty one.
int foundationFor(const Game& game, int card)
{
    for (int d = firstFoundation; d < firstFoundation + foundationCount; ++d) {
        const Pile& pile = game.state.piles[static_cast<std::size_t>(d)];
        if (rankOf(card) == 1 ? pile.empty()
                              : !pile.empty() && pile.back().suit == suitOf(card) &&
                                    pile.back().rank == rankOf(card) - 1)
            return d;
    }
    return -1;
}

int foundationHolding(const Game& game, int card)
{
    for (int d = firstFoundation; d < firstFoundation + foundationCount; ++d) {
        const Pile& pile = game.state.piles[static_cast<std::size_t>(d)];
        if (!pile.empty() && pile.back().suit == suitOf(card) && pile.back().rank == rankOf(card))
            return d;
    }
    return -1;
}

int topIndex(const Game& game, int pile)
{
    return static_cast<int>(game.state.piles[static_cast<std::size_t>(pile)].size()) - 1;
}

// A copy of the game's position to play on, with no history.
Game replayOf(const Game& game)
{
    Game replay;
    replay.state = game.state;
    replay.drawCount = game.drawCount;
    return replay;
}

// Plays a step of a line; false if the rules refuse it. No history is kept.
bool play(Game& replay, const Game::Step& s)
{
    const bool played = s.source == stock || replay.move(s.source, s.index, s.destination);
    if (s.source == stock)
        replay.draw();
    replay.history.clear();
    return played;
}

// Replays the search's moves on a copy of the game with the real rules and
// writes them out as steps: draws one by one, foundations as piles. False if
// any step is refused or the end is not won, which would be a fault of the
// search; the caller then claims nothing.
bool writeLine(const Game& game, const std::vector<Move>& moves, std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    const auto take = [&](const Game::Step& s) {
        if (!play(replay, s))
            return false;
        line.push_back(s);
        return true;
    };
    for (const Move& m : moves) {
        const int card = m.card;
        bool played = false;
        switch (m.kind) {
        case Kind::columnToColumn:
            played = take({firstColumn + m.from, m.index, firstColumn + m.to});
            break;
        case Kind::columnToFoundation:
            played = take({firstColumn + m.from, topIndex(replay, firstColumn + m.from),
                           foundationFor(replay, card)});
            break;
        case Kind::foundationToColumn: {
            const int p = foundationHolding(replay, card);
            played = p >= 0 && take({p, topIndex(replay, p), firstColumn + m.to});
            break;
        }
        case Kind::talonToColumn:
        case Kind::talonToFoundation: {
            // Two rounds of the talon show every card it can show.
            const Pile& shown = replay.state.piles[waste];
            for (int draws = 0; draws <= 2 * (deck + 1); ++draws) {
                if (!shown.empty() && cardId(shown.back().suit, shown.back().rank) == card)
                    break;
                take({});
            }
            const int d =
                m.kind == Kind::talonToColumn ? firstColumn + m.to : foundationFor(replay, card);
            played = take({waste, topIndex(replay, waste), d});
            break;
        }
        }
        if (!played)
            return false;
    }
    return replay.won();
}

// Whether `line` played from `game` wins.
bool wins(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    for (const Game::Step& s : line)
        if (!play(replay, s))
            return false;
    return replay.won();
}

// Whether `line` played from `game` comes back to a position it passed, its
// start included. The search's own lines never do (shorten cuts such a
// stretch out); a first step chosen in front of another search's line
// might, and a line that undoes its own first step is no hint.
bool returns(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    std::vector<std::array<Pile, pileCount>> passed{replay.state.piles};
    for (const Game::Step& s : line) {
        play(replay, s);
        if (std::find(passed.begin(), passed.end(), replay.state.piles) != passed.end())
            return true;
        passed.push_back(replay.state.piles);
    }
    return false;
}

// Takes the detours out of a winning line, so that a player who watches it
// sees no card go back and forth for nothing: a stretch that comes back to
// piles already passed (draws round the whole talon, cards moved away and
// back), and a card that leaves a pile and later comes back to it, when the
// line wins without both steps. Every change is kept only if the line still
// wins; each costs one replay, and only such steps are tried.
void shorten(const Game& game, std::vector<Game::Step>& line)
{
    using Piles = std::array<Pile, pileCount>;
    // Dropping a card's leaving and coming back changes the positions
    // between, which may then repeat one passed: cut again after that.
    const auto cutReturns = [&] {
        Game replay = replayOf(game);
        std::vector<Piles> passed{replay.state.piles};
        std::vector<Game::Step> kept;
        for (const Game::Step& s : line) {
            play(replay, s);
            kept.push_back(s);
            const auto back = std::find(passed.begin(), passed.end(), replay.state.piles);
            if (back != passed.end()) {
                kept.resize(static_cast<std::size_t>(back - passed.begin()));
                passed.erase(back + 1, passed.end());
            } else {
                passed.push_back(replay.state.piles);
            }
        }
        if (wins(game, kept))
            line = std::move(kept);
    };
    cutReturns();
    // The card each step moves (draws: none).
    std::vector<Card> moved;
    const auto listMoved = [&] {
        moved.clear();
        Game replay = replayOf(game);
        for (const Game::Step& s : line) {
            const Pile& from = replay.state.piles[static_cast<std::size_t>(s.source)];
            moved.push_back(s.source == stock || s.index >= static_cast<int>(from.size())
                                ? Card{-1, 0, false}
                                : from[static_cast<std::size_t>(s.index)]);
            play(replay, s);
        }
    };
    listMoved();
    for (std::size_t k = 0; k < line.size();) {
        bool dropped = false;
        for (std::size_t j = k + 1; moved[k].suit >= 0 && j < line.size(); ++j) {
            if (moved[j].suit != moved[k].suit || moved[j].rank != moved[k].rank)
                continue;
            if (line[j].destination == line[k].source) {
                std::vector<Game::Step> both = line;
                both.erase(both.begin() + static_cast<std::ptrdiff_t>(j));
                both.erase(both.begin() + static_cast<std::ptrdiff_t>(k));
                if (wins(game, both)) {
                    line = std::move(both);
                    listMoved();
                    dropped = true;
                }
            }
            break;
        }
        if (!dropped)
            ++k;
    }
    cutReturns();
}

// The rest of a line given earlier that passes through the game's
// position, newest line first; none if no line does. A line given wins from
// every position on it, with no move between foundations and no return to a
// position (see prefer and shorten), so its rest is as good a hint.
std::optional<std::vector<Game::Step>> restOfGiven(const LostStore& store, const Game& game)
{
    for (auto g = store.given.rbegin(); g != store.given.rend(); ++g) {
        if (g->drawCount != game.drawCount)
            continue;
        Game replay;
        replay.state.piles = g->start;
        replay.drawCount = g->drawCount;
        for (std::size_t k = 0; k < g->line.size(); ++k) {
            if (replay.state.piles == game.state.piles)
                return std::vector<Game::Step>(g->line.begin() + static_cast<std::ptrdiff_t>(k),
                                               g->line.end());
            play(replay, g->line[k]);
        }
    }
    return std::nullopt;
}

void remember(LostStore& store, const Game& game, const std::vector<Game::Step>& line)
{
    if (store.given.size() == LostStore::linesKept)
        store.given.erase(store.given.begin());
    store.given.push_back({game.drawCount, game.state.piles, line});
}

}  // namespace sol::analysis
