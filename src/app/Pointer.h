// Pointer logic: presses, moves and releases of the left button or a finger,
// and presses of the right button, become selections, moves, drags, draws
// and menu commands. Board units only.
#pragma once

#include <array>

#include "Geometry.h"

// What lies under a point: the pile (-1 none) and the card in it (-1 none,
// also on the outline of an empty pile).
struct Hit {
    int pile = -1;
    int index = -1;
};

Hit hit(int x, int y);
void down(int x, int y, int clicks);
void up(int x, int y);
void motion(int x, int y, bool pressed);
// The right button puts the card under the pointer on a foundation if it
// fits; the selection and a drag stay as they are.
void rightClick(int x, int y);

// What the rows of the open game menu run, top to bottom, and whether each
// can act now (none: always). The table of commands hands them over at
// start-up: it lies above the pointer, since Enter, one of its commands,
// presses through the pointer. Until then the rows only close the menu.
struct MenuCommand {
    void (*run)() = nullptr;
    bool (*available)() = nullptr;
};
using MenuCommands = std::array<MenuCommand, gameMenuEntries>;
// Whether entry `row` of the game menu can act now.
bool gameMenuEntryAvailable(int row);
void useGameMenu(const MenuCommands& commands);
