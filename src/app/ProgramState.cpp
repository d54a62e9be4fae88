// The game and its seed. The seed starts as the calendar time in seconds
// (low 32 bits), so two runs in the same second deal the same first game.
#include "ProgramState.h"

#include <ctime>

sol::Game game;
unsigned seed = static_cast<unsigned>(std::time(nullptr));
