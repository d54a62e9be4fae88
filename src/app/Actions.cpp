// The application's operations around the game model: each one keeps the
// selection, the drag, the game clock, the card sounds and the win animation
// in step with the game. `changed` is the one place that notices a start or
// a win, so every path that changes the game ends in it.
#include "Actions.h"

#include "CardAudio.h"
#include "Pointer.h"
#include "WinAnimation.h"

Uint32 startTicks = 0;
Uint32 winTicks = 0;

namespace {

constexpr int stock = 0;

}  // namespace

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
    selected = -1;
    cancelDrag();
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
        selected = -1;
        cancelDrag();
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
    const bool stockHadCards = !game.state.piles[stock].empty();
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
    selected = -1;
    cancelDrag();
    winTicks = 0;
    if (!game.state.started)
        startTicks = 0;
}
