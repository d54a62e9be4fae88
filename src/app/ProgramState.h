// The one game of the program and the seed it was dealt from.
//
// Every module defines its own program-wide variables. None of their
// constructors or destructors depends on another (the containers start
// empty, and cardAudio's destructor only closes a device that shutdown has
// closed already), so their order across files does not matter.
#pragma once

#include "Solitaire.h"

extern sol::Game game;
extern unsigned seed;  // seed of the current deal: the start time, plus one per new game

// Random shuffles the dealer tries before it constructs a winnable deal.
constexpr unsigned maxRandomDeals = 64;
