// How long the main loop may sleep after a frame: until the next moment at
// which the frame has work of its own, or until an event arrives.
#pragma once

#include <SDL.h>

#include <optional>

// Everything that decides the wait, as plain values; ticks are SDL's.
struct LoopWaitInput {
    Uint32 now = 0;
    Uint32 clockStart = 0;         // the game clock's start, 0: it stands at 0
    Uint32 clockWin = 0;           // the win, 0: none; a won clock stands still
    bool animating = false;        // the win animation runs
    Uint32 animationLastTick = 0;  // its latest advance
    float animationOwed = 0.0f;    // simulated seconds it is owed, under one step
    // The play help's next deadline (the finisher's next move, a message
    // running out), and when the quiet sound device closes.
    std::optional<Uint32> helpDueAt = std::nullopt;
    std::optional<Uint32> audioSleepAt = std::nullopt;
    bool tookInput = false;  // the frame just run handled events
    bool dragging = false;
    bool presentWaits = false;  // presenting waits for the display
    Uint32 lastPresent = 0;     // the latest frame presented
    Uint32 refreshMs = 17;      // one refresh of the display
    bool gliding = false;       // cards glide: a frame every refresh
    Uint32 lastGlideFrame = 0;  // the latest frame drawn while they did
};

struct LoopWait {
    // Slept first, whatever arrives: after a frame that handled input the
    // loop takes the next events in one batch, so a stream of pointer moves
    // costs one redraw per pause rather than one per move. During a drag
    // the pause lasts until a display refresh has passed since the last
    // frame: one frame per refresh, with the pointer's latest position.
    Uint32 pauseMs;
    // Then waited for an event at most this long; -1: until one arrives.
    int timeoutMs;
};

inline constexpr int waitForEvent = -1;

LoopWait loopWait(const LoopWaitInput& in);

// Milliseconds of one refresh at `hertz` (0: unknown, taken as 60), rounded
// up so that frames so far apart never come faster than the display.
Uint32 refreshInterval(int hertz);
