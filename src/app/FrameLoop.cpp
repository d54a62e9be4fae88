// The frame loop. Each frame takes whatever is pending and draws only when
// something may have changed (an event, a new second on the clock, the
// start or end of a drag, cards gliding, the win animation). Between frames the loop waits
// for the next event, but no longer than until the clock's next second, the
// animation's next step or another deadline of its own, so an idle game
// wakes up only when it has something to show.
#include "FrameLoop.h"

#include "Actions.h"
#include "Advice.h"
#include "CardAudio.h"
#include "Commands.h"
#include "Focus.h"
#include "Geometry.h"
#include "Glide.h"
#include "Graphics.h"
#include "LoopWait.h"
#include "Pointer.h"
#include "Present.h"
#include "Scene.h"
#include "Selection.h"
#include "WinAnimation.h"
#include "WindowFit.h"

bool rendererVsync = false;

namespace {

// Touch positions are fractions of the logical area; board units truncate.
int boardX(float normalised) { return static_cast<int>(normalised * static_cast<float>(W)); }
int boardY(float normalised) { return static_cast<int>(normalised * static_cast<float>(H)); }

void windowEvent(const SDL_WindowEvent& w)
{
    // Exposed, resized, shown again: what the window shows may be gone.
    forgetWindowContents();
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED || w.event == SDL_WINDOWEVENT_RESIZED ||
        w.event == SDL_WINDOWEVENT_MAXIMIZED)
        fitWindowToField();
    if (w.event == SDL_WINDOWEVENT_FOCUS_LOST)
        clearSelection();
    // The game menu's highlight follows the mouse, and leaves with it.
    if (w.event == SDL_WINDOWEVENT_LEAVE)
        pointerInWindow = false;
}

// The keyboard focus hides while the mouse or a finger is used. A motion
// to where the pointer already was (SDL reports one when the window comes
// under a pointer that lies still) is no use of the mouse.
void hideFocusFor(const SDL_Event& e)
{
    static SDL_Point lastMotion{-1, -1};
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID &&
            (e.motion.x != lastMotion.x || e.motion.y != lastMotion.y)) {
            lastMotion = {e.motion.x, e.motion.y};
            hideFocus();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID)
            hideFocus();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        hideFocus();
        break;
    default:
        break;
    }
}

void dispatch(const SDL_Event& e)
{
    hideFocusFor(e);
    switch (e.type) {
    case SDL_QUIT:
        quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (e.button.button == SDL_BUTTON_LEFT)
            down(e.button.x, e.button.y, e.button.clicks);
        else if (e.button.button == SDL_BUTTON_RIGHT)
            rightClick(e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        motion(e.motion.x, e.motion.y, (e.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (e.button.button == SDL_BUTTON_LEFT)
            up(e.button.x, e.button.y);
        break;
    case SDL_FINGERDOWN:
        down(boardX(e.tfinger.x), boardY(e.tfinger.y), 1);  // never a double click
        break;
    case SDL_FINGERMOTION:
        motion(boardX(e.tfinger.x), boardY(e.tfinger.y), true);
        break;
    case SDL_FINGERUP:
        up(boardX(e.tfinger.x), boardY(e.tfinger.y));
        break;
    case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
    case SDL_KEYDOWN:  // repeats act like presses
        keyCommand(e.key.keysym);
        break;
    default:
        break;
    }
}

// A press of the left button or a finger on the menu bar, or anywhere
// while the game menu is open: one that the menu takes.
bool pressOnMenu(const SDL_Event& e)
{
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID &&
        e.button.button == SDL_BUTTON_LEFT)
        return menu || e.button.y <= menuBarBottom;
    if (e.type == SDL_FINGERDOWN)
        return menu || boardY(e.tfinger.y) <= menuBarBottom;
    return false;
}

Uint32 lastGlideFrame = 0;  // the latest frame drawn while cards glided

// A key, a click or a touch.
bool endsGlides(const SDL_Event& e)
{
    return e.type == SDL_KEYDOWN ||
           (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) ||
           e.type == SDL_FINGERDOWN;
}

// The window's display's refresh, as its current mode gives it.
Uint32 displayRefresh()
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return refreshInterval(0);
    return refreshInterval(mode.refresh_rate);
}

}  // namespace

bool frame()
{
    static bool firstFrame = true;
    static Uint32 lastSecond = 0;
    static bool lastDragging = false;
    static bool lastGliding = false;

    const Uint32 second = clockSeconds(startTicks, winTicks, SDL_GetTicks());
    // A drag in progress draws nothing new until the pointer moves, and
    // every move arrives as an event; only its start and end count here.
    bool redraw = firstFrame || second != lastSecond || dragging != lastDragging || winAnimating;
    firstFrame = false;
    lastSecond = second;

    bool tookEvents = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        tookEvents = true;
        redraw = true;  // also for events that are not handled
        // The cards are drawn where the game has them before the input
        // acts, as it would have without the glide.
        if (endsGlides(e))
            endGlides();
        if (!adviceTakesInput(e, pressOnMenu(e)))
            dispatch(e);
    }

    const Uint32 now = SDL_GetTicks();
    advanceGlides(now);
    if (updateAdvice(now))
        redraw = true;
    // The win waits for the cards of its last step to land.
    const bool gliding = !glidesLanded();
    if (gliding)
        holdWinAnimation(now);
    else
        advanceWinAnimation(now);
    if (gliding || lastGliding) {
        redraw = true;
        lastGlideFrame = now;
    }
    lastGliding = gliding;
    lastDragging = dragging;
    if (redraw)
        render();
    return tookEvents;
}

void runMainLoop()
{
    while (running) {
        const bool tookInput = frame();
        if (!running)
            break;
        cardAudio.sleepIfSilent();
        const LoopWait wait = loopWait({.now = SDL_GetTicks(),
                                        .clockStart = startTicks,
                                        .clockWin = winTicks,
                                        .animating = winAnimating && glidesLanded(),
                                        .animationLastTick = winLastTick,
                                        .animationOwed = winRemainder,
                                        .helpDueAt = adviceDueAt(),
                                        .audioSleepAt = cardAudio.sleepDueAt(),
                                        .tookInput = tookInput,
                                        .dragging = dragging,
                                        .presentWaits = rendererVsync,
                                        .lastPresent = lastPresentTicks,
                                        .refreshMs = displayRefresh(),
                                        .gliding = !glidesLanded(),
                                        .lastGlideFrame = lastGlideFrame});
        if (wait.pauseMs > 0)
            SDL_Delay(wait.pauseMs);
        // Only looks: the next frame takes the event that ended the wait.
        if (wait.timeoutMs != 0)
            SDL_WaitEventTimeout(nullptr, wait.timeoutMs);
    }
}
