// The lines of the analysis: from the search's moves to the game's steps,
// shortened, and the lines given kept for the next question.
#pragma once

#include <optional>
#include <vector>

#include "AnalyseBoard.h"
#include "LostStore.h"
#include "Solitaire.h"

namespace sol::analysis {

// A copy of the game's position to play on, with no history.
Game replayOf(const Game& game);

// Plays a step of a line; false if the rules refuse it. No history is kept.
bool play(Game& replay, const Game::Step& s);

// The search's moves replayed with the real rules and written out as steps;
// false if a step is refused or the end is not won.
bool writeLine(const Game& game, const std::vector<Move>& moves, std::vector<Game::Step>& line);

// Whether `line` played from `game` wins.
bool wins(const Game& game, const std::vector<Game::Step>& line);

// Whether `line` played from `game` comes back to a position it passed.
bool returns(const Game& game, const std::vector<Game::Step>& line);

// Takes the detours out of a winning line.
void shorten(const Game& game, std::vector<Game::Step>& line);

// The rest of a line given before that passes through the game's position.
std::optional<std::vector<Game::Step>> restOfGiven(const LostStore& store, const Game& game);

// Keeps a line given from the game's position for the next question.
void remember(LostStore& store, const Game& game, const std::vector<Game::Step>& line);

}  // namespace sol::analysis
