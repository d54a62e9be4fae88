// The analysis worker. Requests and answers pass through one slot each,
// guarded by a mutex; the search itself runs unlocked on the worker's own
// copy of the position and polls the cancel flag, so a new request, or the
// shutdown, ends it within a moment.
#include "AnalysisWorker.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "Wake.h"

namespace {

struct Request {
    std::uint64_t ticket = 0;
    sol::Game game;
};

std::mutex slots;
std::condition_variable_any requested;
std::optional<Request> pending;       // guarded by slots
std::optional<AnalysisAnswer> ready;  // guarded by slots
std::atomic<bool> cancel{false};
std::uint64_t lastTicket = 0;  // main thread only
std::jthread worker;

void work(std::stop_token stop)
{
    for (;;) {
        Request job;
        {
            std::unique_lock held(slots);
            if (!requested.wait(held, stop, [] { return pending.has_value(); }))
                return;
            job = std::move(*pending);
            pending.reset();
            cancel = false;
        }
        sol::Analysis analysis = sol::analyse(job.game, {.cancel = &cancel});
        {
            std::lock_guard held(slots);
            if (pending || stop.stop_requested())
                continue;  // replaced while it ran: nobody waits for it
            ready = AnalysisAnswer{job.ticket, std::move(analysis)};
        }
        wakeMainLoop();
    }
}

}  // namespace

std::uint64_t requestAnalysis(const sol::State& state, int drawCount)
{
    wakeEventType();  // registered here, on the main thread, before the worker needs it
    Request job{++lastTicket, {}};
    job.game.state = state;
    job.game.drawCount = drawCount;
    {
        std::lock_guard held(slots);
        pending = std::move(job);
        ready.reset();
        cancel = true;  // the running search, if any, is not wanted any more
    }
    if (!worker.joinable())
        worker = std::jthread(work);
    requested.notify_one();
    return lastTicket;
}

std::optional<AnalysisAnswer> takeAnalysis()
{
    std::lock_guard held(slots);
    std::optional<AnalysisAnswer> answer = std::move(ready);
    ready.reset();
    return answer;
}

void stopAnalysisWorker()
{
    if (!worker.joinable())
        return;
    {
        std::lock_guard held(slots);
        pending.reset();
        ready.reset();
        cancel = true;
    }
    worker.request_stop();
    worker.join();
    worker = std::jthread();
}
