// The program-wide objects with dynamic initialisation, defined here in one
// translation unit because only within one unit does the language fix their
// order: they are constructed in the order below before main runs and
// destroyed in the reverse order at exit (cardAudio's destructor closes it,
// which does nothing after the shutdown has closed it already).
#include <ctime>

#include "Actions.h"
#include "CardAudio.h"
#include "Draw.h"
#include "WinAnimation.h"

std::map<TextKey, TextImage> textImages;
sol::Game game;
CardAudio cardAudio;
unsigned seed = static_cast<unsigned>(std::time(nullptr));  // low 32 bits
std::vector<FlyingCard> flyingCards;
std::vector<WinStamp> winStamps;
