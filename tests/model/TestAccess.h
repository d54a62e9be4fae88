// Shared helpers of the model tests: access to the private members, and
// cards and piles written compactly.
#pragma once

#include <string>
#include <vector>

#include "Solitaire.h"

namespace sol {

struct GameTestAccess {
    static void layout(Game& game, const Pile& cards) { game.layout(cards); }
    static std::string position(const State& state) { return Game::position(state); }
    static bool findSolution(const Game& game, std::vector<Game::Step>& path, bool foundationsOnly)
    {
        return game.findSolution(path, foundationsOnly);
    }
};

}  // namespace sol

namespace cards {

enum Suit { spades, hearts, diamonds, clubs };

inline sol::Card up(int suit, int rank) { return {suit, rank, true}; }
inline sol::Card down(int suit, int rank) { return {suit, rank, false}; }

// Spades ace to king, then hearts, diamonds and clubs, all face down.
inline sol::Pile orderedDeck()
{
    sol::Pile deck;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            deck.push_back(down(s, r));
    return deck;
}

}  // namespace cards
