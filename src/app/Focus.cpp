// The keyboard focus. It holds a pile and a card index and is brought in
// line with the piles whenever it is used, so moves, draws and undos never
// leave it on a card that is gone or face down, and a new deal finds it on
// the stock.
#include "Focus.h"

#include <algorithm>

#include "Actions.h"
#include "Advice.h"
#include "Geometry.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

int focusPile = sol::stock;
int focusIndex = -1;
bool focusShown = false;

namespace {

unsigned focusGame = 0;  // the deal the focus was last used in

// Where the focus was in the game a new deal replaced, for undo to bring
// back with it.
struct LeftFocus {
    unsigned game = 0;
    int pile = sol::stock;
    int index = -1;
};
LeftFocus left;

// A new deal starts at the stock, as the first game does; a game brought
// back finds the focus where the player left it.
void followDeal()
{
    if (focusGame == gameNumber)
        return;
    if (focusGame == replacedGame())
        left = {focusGame, focusPile, focusIndex};
    focusGame = gameNumber;
    focusPile = left.game == gameNumber ? left.pile : sol::stock;
    focusIndex = left.game == gameNumber ? left.index : -1;
}

const sol::Pile& pile(int p) { return game.state.piles[static_cast<std::size_t>(p)]; }

int topIndex(int p) { return static_cast<int>(pile(p).size()) - 1; }

// The first arrow key only shows where the focus is.
bool revealFocus()
{
    followDeal();
    if (focusShown)
        return false;
    focusShown = true;
    focusIndex = focusedCard();
    return true;
}

void focusPileAt(int p)
{
    focusPile = (p + sol::pileCount) % sol::pileCount;
    focusIndex = topIndex(focusPile);
}

// A point inside the area a click would hit.
SDL_Point centre(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

int focusedCard()
{
    followDeal();
    const int top = topIndex(focusPile);
    if (!sol::isColumn(focusPile) || focusIndex < 0 || focusIndex > top ||
        !pile(focusPile)[static_cast<std::size_t>(focusIndex)].up)
        return top;
    return focusIndex;
}

void focusNextPile()
{
    if (!revealFocus())
        focusPileAt(focusPile + 1);
}

void focusPreviousPile()
{
    if (!revealFocus())
        focusPileAt(focusPile - 1);
}

void focusDeeper()
{
    if (revealFocus() || !sol::isColumn(focusPile))
        return;
    const int i = focusedCard();
    if (i > 0 && pile(focusPile)[static_cast<std::size_t>(i - 1)].up)
        focusIndex = i - 1;
}

void focusShallower()
{
    if (revealFocus() || !sol::isColumn(focusPile))
        return;
    focusIndex = std::min(focusedCard() + 1, topIndex(focusPile));
}

void activateFocus()
{
    // Enter acts on a card only where the player sees the focus: while the
    // frame is hidden it first shows it. Closing the help or the menu and
    // dealing after a win need no card, so Enter does them in any case.
    if (!focusShown && !help && !menu && !game.won()) {
        revealFocus();
        return;
    }
    // The open game menu covers the left of the top row: a click on what
    // lies under it would pick a menu entry. So Enter closes the menu, as a
    // click beside it does.
    const SDL_Point at =
        menu ? SDL_Point{gameMenuRight + 1, gameMenuBottom + 1} : centre(focusArea());
    down(at.x, at.y, 1);
    up(at.x, at.y);
}

void focusToFoundation()
{
    // As Enter: no card moves that the player cannot see framed.
    if (revealFocus() || game.won() || focusPile == sol::stock)
        return;
    if (autoMoveCard(focusPile, focusedCard()))
        clearSelection();
}

void hideFocus() { focusShown = false; }

bool focusFrameShows() { return focusShown && !finisherPlaying() && !winAnimating; }

SDL_Rect focusArea()
{
    const int card = focusedCard();  // first: it follows a new deal
    return visibleCard(focusPile, card);
}
