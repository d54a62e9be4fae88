// The lines: the search's moves written out as the game's steps, rid of
// their detours (shorten), made to read like a person's (prefer), and kept
// for the next question (restOfGiven).
#include "Lines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "LookAhead.h"
#include "Search.h"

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

// How often a line turns the waste over.
int turnoversOf(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    int turnovers = 0;
    for (const Game::Step& s : line) {
        turnovers += s.source == stock && replay.state.piles[stock].empty() ? 1 : 0;
        play(replay, s);
    }
    return turnovers;
}

// What a good player plays first, best first: a card that goes up and that
// no card can ever need (see neverNeeded); a move that turns a face-down
// card; a king into an empty column from the waste, freeing the card below
// it; another card up, or the waste's card onto a column; a draw; and only
// then the rest (runs moved between columns, cards taken off the
// foundations).
enum class Preference { safeUp, turnsACard, kingFrees, playsACard, draws, other };

Preference preferenceOf(const Game& game, const Game::Step& s)
{
    const auto& piles = game.state.piles;
    if (s.source == stock)
        return Preference::draws;
    const Pile& from = piles[static_cast<std::size_t>(s.source)];
    const Card& card = from[static_cast<std::size_t>(s.index)];
    const bool turns =
        isColumn(s.source) && s.index > 0 && !from[static_cast<std::size_t>(s.index - 1)].up;
    if (isFoundation(s.destination)) {
        std::array<int, suitCount> heights{};
        for (int f = firstFoundation; f < firstColumn; ++f)
            if (const Pile& pile = piles[static_cast<std::size_t>(f)]; !pile.empty())
                heights[static_cast<std::size_t>(pile[0].suit)] = static_cast<int>(pile.size());
        if (!isFoundation(s.source) && neverNeeded(heights, card.suit, card.rank))
            return Preference::safeUp;
        return turns ? Preference::turnsACard : Preference::playsACard;
    }
    if (turns)
        return Preference::turnsACard;
    if (s.source == waste)
        return card.rank == kingRank ? Preference::kingFrees : Preference::playsACard;
    return Preference::other;
}

// Makes the winning line read like a person's: first as few turnovers of
// the waste as short searches can find (none allowed, then one, two, ...),
// then a first step a good player would choose (see Preference) among those
// from which the game stays winnable with no more turnovers. Each attempt is
// a search of its own with a small share of the budget; the line found
// first stays whenever one runs out.
void prefer(const Game& game, const Budget& budget, Analysis& result)
{
    constexpr std::uint64_t leastAttempt = 300;
    constexpr std::uint64_t mostAttempt = 50000;
    const std::uint64_t attemptWork = std::clamp(result.positions, leastAttempt, mostAttempt);
    const auto attempt = [&](const Game& from,
                             int turnoverLimit) -> std::optional<std::vector<Game::Step>> {
        if (result.positions >= budget.positions ||
            (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)))
            return std::nullopt;
        if (from.won())
            return std::vector<Game::Step>{};
        Board board;
        if (load(from, board) != Load::ready || hopeless(board))
            return std::nullopt;
        Budget small = budget;
        small.positions = std::min(attemptWork, budget.positions - result.positions);
        small.lost = nullptr;
        Analysis found = solve(from, board, small, nullptr, turnoverLimit);
        result.positions += found.positions;
        if (found.verdict != Verdict::winnable)
            return std::nullopt;
        return std::move(found.line);
    };

    int turnovers = turnoversOf(game, result.line);
    constexpr int countedTurnovers = 7;  // what the key can hold
    for (int limit = 0; limit < std::min(turnovers, countedTurnovers + 1); ++limit)
        if (const auto line = attempt(game, limit)) {
            if (turnoversOf(game, *line) < turnovers) {
                result.line = *line;
                turnovers = turnoversOf(game, result.line);
            }
            break;
        }
    if (turnovers > countedTurnovers)
        return;

    // A card moved from one foundation to another changes nothing but the
    // pile that holds its suit. The search never makes such a move, but the
    // rules allow it and it counts as a card played: as a first step chosen
    // over the search's own it would be chosen again to move the card back
    // by the next analysis, and a player asking for hints would see the
    // card go back and forth.
    std::vector<Game::Step> better;
    const Preference first = preferenceOf(game, result.line.front());
    for (const Game::Step& s : legalSteps(game))
        if (!(isFoundation(s.source) && isFoundation(s.destination)) &&
            preferenceOf(game, s) < first)
            better.push_back(s);
    std::stable_sort(better.begin(), better.end(), [&](const Game::Step& a, const Game::Step& b) {
        return preferenceOf(game, a) < preferenceOf(game, b);
    });
    for (const Game::Step& s : better) {
        Game after = replayOf(game);
        const int turns = s.source == stock && after.state.piles[stock].empty() ? 1 : 0;
        play(after, s);
        if (turns > turnovers)
            continue;
        if (const auto rest = attempt(after, turnovers - turns)) {
            std::vector<Game::Step> line{s};
            line.insert(line.end(), rest->begin(), rest->end());
            if (wins(game, line) && !returns(game, line)) {
                result.line = std::move(line);
                return;
            }
        }
    }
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
