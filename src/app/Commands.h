// The one table of commands: what each key runs and what the game menu
// offers. Keys, the game menu and the play help run their commands from it.
#pragma once

#include <SDL.h>

#include <array>

#include "Geometry.h"
#include "Pointer.h"

// An entry of the game menu: its text, what it runs, and whether it can act
// now (none: always); an entry that cannot is greyed.
struct MenuEntry {
    const char* label;
    void (*command)();
    bool (*available)();
};

// The game menu, top to bottom: the commands of the table that have a
// label, in the table's order.
const std::array<MenuEntry, gameMenuEntries>& gameMenuItems();

// What the rows of the game menu run, for the pointer (useGameMenu).
MenuCommands gameMenuCommands();

// Runs the command of a key press, if the key has one. A play-help key
// (H, F, Backspace, L) first closes the help and the game menu, as Escape
// would, so that nothing happens out of sight.
void keyCommand(const SDL_Keysym& key);
