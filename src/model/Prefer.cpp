// The preferred line: as few turnovers of the waste as short searches can
// find, and a first step a good player would choose.
#include "Prefer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Lines.h"
#include "LookAhead.h"
#include "Search.h"

namespace sol::analysis {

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

}  // namespace sol::analysis
