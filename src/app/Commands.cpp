// The table of commands. A key runs the first entry with its symbol whose
// modifiers are held; the entries with a label make up the game menu, in
// the order they stand here.
#include "Commands.h"

#include <cstddef>

#include "Actions.h"
#include "Advice.h"
#include "Focus.h"
#include "ProgramState.h"
#include "WindowFit.h"

namespace {

constexpr Uint16 anyModifiers = 0;
constexpr bool playHelp = true;

struct Command {
    SDL_Keycode key;   // SDLK_UNKNOWN: only in the game menu
    Uint16 modifiers;  // one of these must be held; anyModifiers: they do not matter
    void (*run)();
    const char* menuLabel = nullptr;  // its text in the game menu; none: not in it
    bool closesPanels = false;        // closes help and menu first: a play-help key
    bool (*available)() = nullptr;    // whether its menu entry can act now; none: always
};

// Hints and the finisher have nothing to do in a won game.
bool notWon() { return !game.won(); }

// The runs of spaces in the labels line the shortcuts up in the small font.
constexpr Command commands[] = {
    {SDLK_F11, anyModifiers, toggleFullscreen},
    {SDLK_s, anyModifiers, toggleSound},
    {SDLK_F2, anyModifiers, newGame, "Neues Spiel       F2"},
    {SDLK_F3, anyModifiers, sameGame, "Erneut geben      F3"},
    {SDLK_d, anyModifiers, toggleDrawCount, "1 / 3 Karten      D"},
    {SDLK_SPACE, anyModifiers, drawFromStock},
    {SDLK_z, KMOD_CTRL, undo, "Rueckgaengig      Strg+Z", false, canUndo},
    {SDLK_y, KMOD_CTRL, redo, "Wiederholen         Strg+Y", false, canRedo},
    {SDLK_h, anyModifiers, hintCommand, "Tipp                      H", playHelp, notWon},
    {SDLK_f, anyModifiers, finishCommand, "Fertig spielen      F", playHelp, notWon},
    {SDLK_F1, anyModifiers, toggleHelp},
    {SDLK_ESCAPE, anyModifiers, escape},
    {SDLK_LEFT, anyModifiers, focusPreviousPile},
    {SDLK_RIGHT, anyModifiers, focusNextPile},
    {SDLK_UP, anyModifiers, focusDeeper},
    {SDLK_DOWN, anyModifiers, focusShallower},
    {SDLK_RETURN, anyModifiers, activateFocus},
    {SDLK_KP_ENTER, anyModifiers, activateFocus},
    // A moves a card, so it too acts only in sight: help and menu close first.
    {SDLK_a, anyModifiers, focusToFoundation, nullptr, playHelp},
    {SDLK_BACKSPACE, anyModifiers, backToWinnable, nullptr, playHelp},
    {SDLK_l, anyModifiers, toggleWatch, nullptr, playHelp},
    {SDLK_UNKNOWN, anyModifiers, quit, "Beenden"},
};

constexpr std::size_t labelled()
{
    std::size_t n = 0;
    for (const Command& c : commands)
        n += c.menuLabel ? 1 : 0;
    return n;
}
static_assert(labelled() == gameMenuEntries, "the game menu's panel has a row for each entry");

constexpr std::array<MenuEntry, gameMenuEntries> menuEntries = [] {
    std::array<MenuEntry, gameMenuEntries> entries{};
    std::size_t n = 0;
    for (const Command& c : commands)
        if (c.menuLabel)
            entries[n++] = {c.menuLabel, c.run, c.available};
    return entries;
}();

}  // namespace

const std::array<MenuEntry, gameMenuEntries>& gameMenuItems() { return menuEntries; }

MenuCommands gameMenuCommands()
{
    MenuCommands run{};
    for (std::size_t j = 0; j < menuEntries.size(); ++j)
        run[j] = {menuEntries[j].command, menuEntries[j].available};
    return run;
}

void keyCommand(const SDL_Keysym& key)
{
    for (const Command& c : commands) {
        if (c.key == SDLK_UNKNOWN || c.key != key.sym)
            continue;
        if (c.modifiers != anyModifiers && (key.mod & c.modifiers) == 0)
            continue;
        if (c.closesPanels) {
            help = false;
            menu = false;
        }
        c.run();
        return;
    }
}
