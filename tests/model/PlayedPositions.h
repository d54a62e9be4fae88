// Positions from random play of random deals, as the analysis loads them:
// for tests that check a fast form of part of the analysis against a plain one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Solitaire.h"
#include "TestAccess.h"
#include "model/AnalyseBoard.h"

// Calls visit(board, deal, step) at each of `steps` random legal actions of
// `deals` random deals (even deals one card per draw, odd ones three) where
// the position loads, until a deal has no action left; after the first fatal
// failure, no more.
template <typename Visit>
void forPlayedPositions(unsigned seed, int deals, int steps, Visit visit)
{
    std::mt19937 rng(seed);
    for (int deal = 0; deal < deals; ++deal) {
        sol::Pile deck;
        for (int s = 0; s < 4; ++s)
            for (int r = 1; r <= 13; ++r)
                deck.push_back({s, r, false});
        std::shuffle(deck.begin(), deck.end(), rng);
        sol::Game game;
        game.drawCount = deal % 2 == 0 ? 1 : 3;
        sol::GameTestAccess::layout(game, deck);
        for (int step = 0; step < steps; ++step) {
            sol::analysis::Board board;
            if (sol::analysis::load(game, board) == sol::analysis::Load::ready)
                visit(board, deal, step);
            if (::testing::Test::HasFatalFailure())
                return;
            const std::vector<sol::Game::Step> actions = sol::legalSteps(game);
            if (actions.empty())
                break;
            const sol::Game::Step s = actions[rng() % actions.size()];
            if (s.source == sol::stock)
                game.draw();
            else
                game.move(s.source, s.index, s.destination);
        }
    }
}
