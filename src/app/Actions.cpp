// The application's operations around the game model: each one keeps the
// selection, the drag, the game clock, the card sounds and the win animation
// in step with the game. `changed` is the one place that notices a start or
// a win, so every path that changes the game ends in it.
#include "Actions.h"

#include "CardAudio.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

bool running = true;
bool help = false;
bool menu = false;
Uint32 startTicks = 0;
Uint32 winTicks = 0;
unsigned gameNumber = 0;

Uint32 clockSeconds(Uint32 start, Uint32 win, Uint32 now)
{
    if (start == 0)
        return 0;
    return static_cast<Uint32>((win != 0 ? win : now) - start) / 1000u;
}

void reset(bool same)
{
    clearWinAnimation();
    if (!same)
        ++seed;
    game.deal(seed, maxRandomDeals);
    ++gameNumber;
    clearSelection();
    startTicks = 0;
    winTicks = 0;
}

void changed()
{
    if (game.state.started && startTicks == 0)
        startTicks = SDL_GetTicks();
    if (game.won() && winTicks == 0) {
        // 0 means "not won", so a win in the very first millisecond counts as 1.
        const Uint32 now = SDL_GetTicks();
        winTicks = now > 1 ? now : 1;
        startWinAnimation(winTicks);
        clearSelection();
    }
}

bool moveCard(int from, int index, int to)
{
    if (!game.move(from, index, to))
        return false;
    cardAudio.play();
    changed();
    return true;
}

bool autoMoveCard(int from, int index)
{
    if (!game.autoMove(from, index))
        return false;
    cardAudio.play();
    changed();
    return true;
}

void drawFromStock()
{
    // Turning the waste back over is silent; only cards off the stock sound.
    const bool stockHadCards = !game.state.piles[sol::stock].empty();
    game.draw();
    selected = -1;
    changed();
    if (stockHadCards)
        cardAudio.playDraw();
}

void undo()
{
    clearWinAnimation();
    game.undo();  // nothing to undo still clears the selection below
    clearSelection();
    winTicks = 0;
    if (!game.state.started)
        startTicks = 0;
}

// Like undo, silent; a redone win is a win again.
void redo()
{
    game.redo();
    clearSelection();
    changed();
}

bool canUndo() { return !game.history.empty(); }

bool canRedo() { return !game.undone.empty(); }

void newGame() { reset(false); }

void sameGame() { reset(true); }

void toggleDrawCount()
{
    game.drawCount = game.drawCount == 3 ? 1 : 3;
    reset(false);
}

void toggleHelp() { help = !help; }

void toggleSound() { cardAudio.toggle(); }

void escape()
{
    clearWinAnimation();
    clearSelection();
    help = false;
    menu = false;
}

void quit() { running = false; }
