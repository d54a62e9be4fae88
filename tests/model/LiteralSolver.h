// A plain, line-by-line reading of the dealer and the solver, kept as the
// oracle the fast model is checked against and as the baseline the dealing
// benchmark measures. Deliberately slow and simple: every candidate copies
// the whole state onto a probe game, plays it with the public rules, builds
// the position key as a string and looks it up in an ordered set.
//
// Depends on nothing but the public model header, so it compiles on its own
// into the tests and into the benchmark.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Solitaire.h"

// The position key: per pile 0-12 one byte per card bottom to top
// (26 * suit + 2 * rank - 1, plus 1 face up), then a zero byte.
std::string literalPosition(const sol::State& state);

// The greedy walk from game.state with game.drawCount; true with the winning
// line in `path`, or false with `path` empty.
bool literalFindSolution(const sol::Game& game, std::vector<sol::Game::Step>& path,
                         bool foundationsOnly);

// Uniform integer in [a, b] by Lemire's nearly divisionless method.
std::uint32_t literalUniform(std::mt19937& rng, std::uint32_t a, std::uint32_t b);

// Fisher-Yates on the 52-card deck, one random number per pair of positions.
void literalShuffle(std::mt19937& rng, sol::Pile& cards);

// Lays 52 cards out on a fresh table: columns from the back of the sequence,
// the rest as the stock (first card at the bottom).
void literalLayout(sol::Game& game, sol::Pile cards);

// The deal built backwards from the won position after every random attempt
// failed: the sequence handed to the layout.
sol::Pile literalConstructedDeck(std::mt19937& rng, int drawCount);

// The whole dealer: up to min(64, cap) shuffled attempts, then the
// constructed deal; throws std::logic_error if that cannot be proved.
void literalDeal(sol::Game& game, unsigned seed, unsigned maxRandomAttempts);
