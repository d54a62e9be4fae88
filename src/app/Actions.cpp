// The application's operations around the game model: each one keeps the
// selection, the drag, the game clock, the card sounds and the win animation
// in step with the game. `changed` is the one place that notices a start or
// a win, so every path that changes the game ends in it.
#include "Actions.h"

#include <optional>
#include <utility>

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
unsigned gamesBroughtBack = 0;

namespace {

unsigned lastGameNumber = 0;  // the highest number given so far

// A game as a new deal found it: the game itself (cards, score, history,
// what undo took back, draw count, winning line), the seed it was dealt
// from, its number and its clock.
struct ReplacedGame {
    sol::Game game;
    unsigned seed = 0;
    unsigned number = 0;
    Uint32 start = 0, win = 0;
    Uint32 left = 0;  // the tick it was replaced at
};
std::optional<ReplacedGame> replaced;

// The kept game stays only while the deal that replaced it is untouched;
// changed() forgets it at the first change, and whatever changed the game
// without it leaves a history behind.
void forgetReplacedIfPlayed()
{
    if (!game.history.empty() || !game.undone.empty())
        replaced.reset();
}

// Before a deal: the game on the table is kept, unless a game is kept
// already. Then nothing was played since the last deal, and the game the
// player was playing is the one to come back. The first deal of a run
// replaces nothing.
void keepReplaced()
{
    forgetReplacedIfPlayed();
    if (replaced || gameNumber == 0)
        return;
    replaced =
        ReplacedGame{std::move(game), seed, gameNumber, startTicks, winTicks, SDL_GetTicks()};
    game = sol::Game{};
    game.drawCount = replaced->game.drawCount;
}

// The clock goes on from where it stood when the game was left: the time
// spent on the deal that replaced it was not spent on this game. A stamp
// that is 0 stays 0 (not started, not won); one that would come out 0 is 1.
Uint32 later(Uint32 stamp, Uint32 by)
{
    if (stamp == 0)
        return 0;
    const Uint32 moved = stamp + by;
    return moved != 0 ? moved : 1;
}

void bringBackReplaced()
{
    const Uint32 away = SDL_GetTicks() - replaced->left;
    game = std::move(replaced->game);
    seed = replaced->seed;
    gameNumber = replaced->number;
    startTicks = later(replaced->start, away);
    winTicks = later(replaced->win, away);
    replaced.reset();
    ++gamesBroughtBack;
}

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
    keepReplaced();
    if (!same)
        ++seed;
    game.deal(seed, maxRandomDeals);
    gameNumber = ++lastGameNumber;
    clearSelection();
    startTicks = 0;
    winTicks = 0;
}

void changed()
{
    if (game.state.started)
        replaced.reset();  // something was played in the new deal: it stays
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
    forgetReplacedIfPlayed();
    if (replaced) {
        // A won game comes back won, its clock stopped, with the banner
        // and without its trail, as Escape would have left it.
        bringBackReplaced();
        clearSelection();
        return;
    }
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

// Right after a deal, undo can bring back the game the deal replaced.
bool canUndo() { return !game.history.empty() || replaced.has_value(); }

bool canRedo() { return !game.undone.empty(); }

void newGame() { reset(false); }

void sameGame() { reset(true); }

unsigned replacedGame() { return replaced ? replaced->number : 0; }

void toggleDrawCount()
{
    keepReplaced();  // with the draw count it was played with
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
