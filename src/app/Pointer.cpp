// Pointer logic. A press walks a fixed ladder — help panel, menu bar, game
// menu, won board, stock, click-to-target, selection — and the first rung
// that claims the press ends it. The game changes only through the
// operations of Actions, which keep sound, clock and win detection in step.
#include "Pointer.h"

#include <SDL.h>

#include <algorithm>

#include "Actions.h"
#include "Drop.h"
#include "Geometry.h"
#include "ProgramState.h"
#include "Selection.h"

namespace {

using sol::firstColumn;
using sol::firstFoundation;
using sol::stock;
using sol::waste;

int pileSize(int p) { return static_cast<int>(game.state.piles[p].size()); }

// Cards of the waste that stand side by side, the newest on the right.
int wasteFanCards() { return std::min(game.drawCount, pileSize(waste)); }

// Top edge of card i of pile p: columns fan, every other pile is a stack.
int cardTop(int p, int i) { return sol::isColumn(p) ? py(p, i) : py(p, 0); }

// The game menu's entries from top to bottom, one row of gameMenuPitch
// units each; the last row reaches down to gameMenuBottom.
MenuCommands gameMenuActions{};

void menuBarPress(int x)
{
    if (x <= spielButtonRight)
        menu = !menu;
    else if (x <= zurueckButtonRight)
        undo();
    else
        help = true;
}

// A press on a greyed entry does nothing, and the menu stays open; a press
// anywhere else closes it and runs the entry it hits, if any.
void gameMenuPress(int x, int y)
{
    const int row = gameMenuRow(x, y);
    if (row >= 0 && !gameMenuEntryAvailable(row))
        return;
    menu = false;
    if (row < 0)
        return;
    if (const auto command = gameMenuActions[static_cast<std::size_t>(row)].run)
        command();
}

}  // namespace

bool gameMenuEntryAvailable(int row)
{
    const auto available = gameMenuActions[static_cast<std::size_t>(row)].available;
    return !available || available();
}

Hit hit(int x, int y)
{
    for (int d = sol::lastPile; d >= stock; --d) {
        const int left = px(d);
        const int size = pileSize(d);
        const int fan = d == waste ? wasteFanCards() : 0;
        // An empty waste is as wide as its outline, like every other pile.
        const int extra = wasteFanStep * std::max(0, fan - 1);
        if (x < left || x >= left + CW + extra)
            continue;
        if (size == 0) {
            const int top = py(d, 0);
            if (y >= top && y <= top + CH - 1)
                return {d, -1};
            continue;
        }
        for (int j = size - 1; j >= 0; --j) {
            const int cardLeft =
                d == waste ? left + wasteFanStep * wasteSlot(j, size, game.drawCount) : left;
            const int top = cardTop(d, j);
            if (x >= cardLeft && x <= cardLeft + CW - 1 && y >= top && y <= top + CH - 1)
                return {d, j};
        }
    }
    return {};
}

void useGameMenu(const MenuCommands& commands) { gameMenuActions = commands; }

void down(int x, int y, int clicks)
{
    mx = downX = x;
    my = downY = y;
    if (help) {
        help = false;
        return;
    }
    if (y <= menuBarBottom) {
        menuBarPress(x);
        return;
    }
    if (menu) {
        gameMenuPress(x, y);
        return;
    }
    if (game.won()) {
        reset(false);
        return;
    }
    const auto [p, i] = hit(x, y);
    if (p == stock) {
        drawFromStock();
        return;
    }
    // Click-to-target. A press on the selected pile itself is refused here
    // (same source and destination) and falls through to select the card.
    if (selected >= 0 && p >= firstFoundation && moveCard(selected, indexSelected, p)) {
        selected = -1;
        return;
    }
    selected = -1;
    if (p <= stock || !game.sequence(p, i))
        return;
    if (clicks > 1 && autoMoveCard(p, i))
        return;
    selected = p;
    indexSelected = i;
    const int cardX = px(p) + (p == waste ? wasteFanStep * (wasteFanCards() - 1) : 0);
    grabX = x - cardX;
    grabY = y - cardTop(p, i);
    dragGap = p >= firstColumn ? gap(p) : maxColumnGap;
    // The release must reach us even outside the window; if capture is not
    // available the drop there is simply lost, so the result is ignored.
    SDL_CaptureMouse(SDL_TRUE);
}

void motion(int x, int y, bool pressed)
{
    mx = x;
    my = y;
    pointerInWindow = true;
    if (pressed && selected >= 0 && (mx != downX || my != downY))
        dragging = true;
}

void up(int x, int y)
{
    if (dragging && selected >= 0) {
        // The pile under the pointer first, else the one the card covers most.
        moveCard(selected, indexSelected, dropTargetAt({x, y}));
        selected = -1;
    }
    cancelDrag();
}

void rightClick(int x, int y)
{
    const Hit h = hit(x, y);
    if (h.pile > stock)  // the stock has no card to put on a foundation
        autoMoveCard(h.pile, h.index);
}
