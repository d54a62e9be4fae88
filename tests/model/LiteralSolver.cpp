// The rules, the greedy walk and the dealer written as literally as they
// read, to check the fast model against.
#include "LiteralSolver.h"

#include <algorithm>
#include <set>
#include <stdexcept>

using sol::Card;
using sol::Game;
using sol::Pile;
using sol::State;

// Encodes the piles alone, so positions that differ only in score or `started` count as the same.
// Each card becomes one character from 1 (suit 0, rank 1, face down) to 104 (suit 3, rank 13, face
// up); suit 2, rank 5 gives 61 face down and 62 face up. No card yields 0, which leaves it free to
// end each pile.
std::string literalPosition(const State& state)
{
    std::string key;
    for (const Pile& pile : state.piles) {
        for (const Card& c : pile)
            key += static_cast<char>(26 * c.suit + 2 * c.rank - 1 + (c.up ? 1 : 0));
        key += '\0';
    }
    return key;
}

namespace {

// The order of this list decides the solution, since the walk takes the first step that reaches a
// new position: foundations, then column moves that uncover a face-down card, then the other
// column moves, and a draw last.
std::vector<Game::Step> candidates(const Game& probe, bool foundationsOnly)
{
    const int sources[] = {1, 6, 7, 8, 9, 10, 11, 12};
    const auto& piles = probe.state.piles;
    std::vector<Game::Step> list;

    for (int p : sources) {
        if (piles[p].empty())
            continue;
        int top = static_cast<int>(piles[p].size()) - 1;
        for (int d = 2; d <= 5; ++d)
            if (probe.canMove(p, top, d))
                list.push_back({p, top, d});
    }

    if (!foundationsOnly) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int p : sources) {
                for (int i = 0; i < static_cast<int>(piles[p].size()); ++i) {
                    // The test i > 0 must come before the look at card i - 1. Waste cards never
                    // count as revealing, so they wait for the second pass.
                    bool revealing = p >= 6 && i > 0 && !piles[p][i - 1].up;
                    if (revealing != (pass == 0))
                        continue;
                    for (int d = 6; d <= 12; ++d) {
                        // Moving a whole column to an empty one would only swap two columns, yet
                        // it would count as a new position and use up steps.
                        if (p >= 6 && i == 0 && piles[d].empty())
                            continue;
                        if (probe.canMove(p, i, d))
                            list.push_back({p, i, d});
                    }
                }
            }
        }
    }

    if (!piles[0].empty() || !piles[1].empty())
        list.push_back({0, 0, 0});
    return list;
}

}  // namespace

// Walks greedily: a step is kept once it reaches an unseen position, and kept steps are never
// reconsidered, so false means that this walk failed, not that the deal cannot be won. The path is
// empty on failure. It may be game.solution itself, because only the state and draw count are read
// from game.
bool literalFindSolution(const Game& game, std::vector<Game::Step>& path, bool foundationsOnly)
{
    Game probe;
    probe.state = game.state;
    probe.drawCount = game.drawCount;
    std::set<std::string> seen;
    seen.insert(literalPosition(probe.state));
    path.clear();

    int steps = 0;
    while (steps < 600 && !probe.won()) {
        bool played = false;
        // The list is built once per position. It stays valid through rejected steps because the
        // saved state is put back after each, and the break leaves it as soon as a step is kept.
        for (const Game::Step& step : candidates(probe, foundationsOnly)) {
            State saved = probe.state;
            if (step.source == 0)
                probe.draw();
            else
                probe.move(step.source, step.index, step.destination);
            probe.history.clear();
            if (seen.insert(literalPosition(probe.state)).second) {
                path.push_back(step);
                played = true;
                break;
            }
            probe.state = saved;
        }
        if (!played)
            break;
        ++steps;
    }

    // Asked again after the loop so that a win on the 600th step still counts.
    if (probe.won())
        return true;
    path.clear();
    return false;
}

// Scales a 32-bit output to a..b by keeping the high half of the product: with a range of 6, an
// output of 2^31 gives 3. The low half is compared with t = 2^32 mod range, 4 for a range of 6,
// and smaller values are drawn again to keep the results even. Each retry uses up another output
// and so shifts all that follows. The range must not wrap to 0.
std::uint32_t literalUniform(std::mt19937& rng, std::uint32_t a, std::uint32_t b)
{
    std::uint32_t range = b - a + 1;
    std::uint64_t m = std::uint64_t{rng()} * range;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < range) {
        std::uint32_t t = static_cast<std::uint32_t>((std::uint64_t{1} << 32) - range) % range;
        while (low < t) {
            m = std::uint64_t{rng()} * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return a + static_cast<std::uint32_t>(m >> 32);
}

// Needs 52 cards. One swap for card 1 leaves 50 cards, handled in pairs with one number each. For
// i = 2, r is 3 and x lies in 0..11; x = 7 splits into 7 / 4 = 1 and 7 % 4 = 3, so card 2 swaps
// with card 1 and card 3 stays.
void literalShuffle(std::mt19937& rng, Pile& cards)
{
    std::swap(cards[1], cards[literalUniform(rng, 0, 1)]);
    for (std::uint32_t i = 2; i <= 50; i += 2) {
        std::uint32_t r = i + 1;
        std::uint32_t x = literalUniform(rng, 0, r * (r + 1) - 1);
        std::swap(cards[i], cards[x / (r + 1)]);
        std::swap(cards[i + 1], cards[x % (r + 1)]);
    }
}

// Takes the deck by value, so the caller's 52 cards remain whole for the next shuffle.
void literalLayout(Game& game, Pile cards)
{
    game.state = State{};
    game.history.clear();
    game.solution.clear();
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r <= c; ++r) {
            Card card = cards.back();
            cards.pop_back();
            card.up = r == c;
            game.state.piles[6 + c].push_back(card);
        }
    }
    game.state.piles[0] = cards;
}

Pile literalConstructedDeck(std::mt19937& rng, int drawCount)
{
    // ranks[s] is both the next rank to take and the number of cards left in the suit. A suit at 0
    // drops out of the choice below.
    int ranks[4] = {13, 13, 13, 13};
    Pile chosen;
    while (chosen.size() < 28) {
        std::vector<int> suits;
        for (int s = 0; s < 4; ++s)
            if (ranks[s] != 0)
                suits.push_back(s);
        std::uint32_t x = rng();
        int s = suits[x % suits.size()];
        chosen.push_back({s, ranks[s], false});
        --ranks[s];
    }

    Pile playOrder;
    for (int rank = 1; rank <= 13; ++rank)
        for (int s = 3; s >= 0; --s)
            if (rank <= ranks[s])
                playOrder.push_back({s, rank, false});

    std::vector<Pile> groups;
    // At least 1, or the loop over the groups would never advance for a draw count of 0.
    std::size_t size = static_cast<std::size_t>(std::max(drawCount, 1));
    for (std::size_t g = 0; g < playOrder.size(); g += size)
        groups.emplace_back(playOrder.begin() + static_cast<std::ptrdiff_t>(g),
                            playOrder.begin() +
                                static_cast<std::ptrdiff_t>(std::min(g + size, playOrder.size())));

    Pile deck;
    // Groups go in back to front but keep their inner order. For a b c d e f by threes the stock
    // ends in d e f a b c, so the first draw takes c, b, a and shows a on top.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        deck.insert(deck.end(), g->begin(), g->end());
    // Reversed because the layout deals from the back: within a suit, high cards are dealt first
    // and never lie on top of lower ones.
    deck.insert(deck.end(), chosen.rbegin(), chosen.rend());
    return deck;
}

void literalDeal(Game& game, unsigned seed, unsigned maxRandomAttempts)
{
    std::mt19937 rng(seed);
    Pile cards;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            cards.push_back({s, r, false});

    for (unsigned attempt = 0; attempt < std::min(64u, maxRandomAttempts); ++attempt) {
        // Shuffles the order left by the previous attempt with the same generator, so each
        // attempt, and the constructed deck after them, depends on all earlier ones.
        literalShuffle(rng, cards);
        literalLayout(game, cards);
        if (literalFindSolution(game, game.solution, false))
            return;
    }

    literalLayout(game, literalConstructedDeck(rng, game.drawCount));
    if (!literalFindSolution(game, game.solution, true))
        throw std::logic_error("Constructed deal has no winning certificate");
}
