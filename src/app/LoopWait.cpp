// The loop's wait. Deadlines are ticks compared by their signed distance
// from now, so they stay right across a wrap of the tick counter.
#include "LoopWait.h"

#include <algorithm>
#include <cmath>

#include "WinAnimation.h"

namespace {

constexpr Uint32 inputPause = 8;  // ms after a frame that handled input
constexpr Uint32 msPerSecond = 1000;
constexpr int usualRefresh = 60;  // Hz, where the display does not say

Uint32 untilTick(Uint32 now, Uint32 at)
{
    const Sint32 ahead = static_cast<Sint32>(at - now);
    return ahead > 0 ? static_cast<Uint32>(ahead) : 0;
}

// The status bar shows whole seconds: the next one begins a full second
// after the clock's start, and every second after that.
std::optional<Uint32> untilNextSecond(const LoopWaitInput& in)
{
    if (in.clockStart == 0 || in.clockWin != 0)
        return std::nullopt;
    return msPerSecond - (in.now - in.clockStart) % msPerSecond;
}

// The animation takes a step once it is owed a whole one; the elapsed
// milliseconds are added as it adds them.
std::optional<Uint32> untilNextStep(const LoopWaitInput& in)
{
    if (!in.animating)
        return std::nullopt;
    const float missing = winStepSeconds - in.animationOwed;
    const Uint32 due =
        in.animationLastTick + static_cast<Uint32>(std::max(0.0f, std::ceil(missing * 1000.0f)));
    return untilTick(in.now, due);
}

}  // namespace

LoopWait loopWait(const LoopWaitInput& in)
{
    Uint32 pause = 0;
    if (in.dragging && !in.presentWaits)
        pause = untilTick(in.now, in.lastPresent + in.refreshMs);
    else if (in.tookInput && !in.dragging)
        pause = inputPause;

    std::optional<Uint32> soonest;
    auto consider = [&soonest](std::optional<Uint32> ms) {
        if (ms && (!soonest || *ms < *soonest))
            soonest = ms;
    };
    consider(untilNextSecond(in));
    consider(untilNextStep(in));
    if (in.gliding)
        consider(untilTick(in.now, in.lastGlideFrame + in.refreshMs));
    if (in.helpDueAt)
        consider(untilTick(in.now, *in.helpDueAt));
    if (in.audioSleepAt)
        consider(untilTick(in.now, *in.audioSleepAt));

    if (!soonest)
        return {pause, waitForEvent};
    return {pause, static_cast<int>(*soonest > pause ? *soonest - pause : 0)};
}

Uint32 refreshInterval(int hertz)
{
    const int rate = hertz > 0 ? hertz : usualRefresh;
    return (msPerSecond + static_cast<Uint32>(rate) - 1) / static_cast<Uint32>(rate);
}
