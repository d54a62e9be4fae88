// Random deals and random legal actions for the analysis's benchmarks: the
// same decks and the same play in analyse_bench and analysis_compare.
#pragma once

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "Solitaire.h"
#include "TestAccess.h"

namespace benchplay {

// A random permutation of the deck, laid out as the dealer lays one out, but
// without asking whether it can be won.
inline sol::Game randomDeal(std::mt19937& rng, int drawCount)
{
    sol::Pile deck;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            deck.push_back({s, r, false});
    for (std::size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng() % i]);
    sol::Game game;
    game.drawCount = drawCount;
    sol::GameTestAccess::layout(game, deck);
    return game;
}

// Plays one step of a line or of legalSteps: a draw or a move.
inline void play(sol::Game& game, const sol::Game::Step& s)
{
    if (s.source == sol::stock)
        game.draw();
    else
        game.move(s.source, s.index, s.destination);
}

// One legal action chosen at random, a draw being one of them; false when
// there is none.
inline bool randomAction(sol::Game& game, std::mt19937& rng)
{
    const std::vector<sol::Game::Step> actions = sol::legalSteps(game);
    if (actions.empty())
        return false;
    play(game, actions[rng() % actions.size()]);
    return true;
}

}  // namespace benchplay
