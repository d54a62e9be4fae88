// The analysis worker. Requests and answers pass through one slot each,
// guarded by a mutex; the search itself runs unlocked on the worker's own
// copy of the position and polls the cancel flag, so a new request, a
// cancellation or the shutdown ends it within a moment.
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
    unsigned gameNumber = 0;
    sol::Game game;
    bool lineWanted = true;
    std::uint64_t positions = sol::Budget{}.positions;
};

std::mutex slots;
std::condition_variable_any requested;
std::optional<Request> pending;       // guarded by slots
std::optional<AnalysisAnswer> ready;  // guarded by slots
// Set, under slots, whenever nobody waits for the running search any more;
// cleared when the worker takes the next request.
std::atomic<bool> cancel{false};
std::uint64_t lastTicket = 0;                      // main thread only
AnalysisFunction analysisFunction = sol::analyse;  // changed only while no worker runs

void cancelUnderLock()
{
    pending.reset();
    ready.reset();
    cancel = true;
}

void work(std::stop_token stop)
{
    // The proofs of one game, kept from search to search. Only this thread
    // touches them, and they go with it.
    sol::LostPositions lost;
    std::optional<unsigned> storeGame;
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
        if (job.gameNumber != storeGame) {
            lost.clear();  // another deal: its positions are not this one's
            storeGame = job.gameNumber;
        }
        sol::Analysis analysis = analysisFunction(job.game, {.positions = job.positions,
                                                             .cancel = &cancel,
                                                             .lost = &lost,
                                                             .preferredLine = job.lineWanted});
        {
            std::lock_guard held(slots);
            if (cancel || stop.stop_requested())
                continue;  // replaced or cancelled while it ran: nobody waits for it
            ready = AnalysisAnswer{job.ticket, std::move(analysis)};
        }
        wakeMainLoop();
    }
}

// The thread, cancelled before it is joined on every way out. Besides the
// shutdown, exit() ends the program from wherever it is called (Xlib's
// handler calls it when the display connection is lost) and destroys this
// object on the way; without the cancel its join would wait for the whole
// search. Defined after everything the worker uses, so it goes first.
struct Worker {
    std::jthread thread;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { stop(); }

    void stop()
    {
        if (!thread.joinable())
            return;
        {
            std::lock_guard held(slots);
            cancelUnderLock();
        }
        thread.request_stop();
        thread.join();
        thread = std::jthread();
    }
};
Worker worker;

}  // namespace

std::uint64_t requestAnalysis(const sol::State& state, int drawCount, unsigned gameNumber,
                              bool lineWanted, std::uint64_t positions)
{
    wakeEventType();  // registered here, on the main thread, before the worker needs it
    Request job{++lastTicket, gameNumber, {}, lineWanted, positions};
    job.game.state = state;
    job.game.drawCount = drawCount;
    {
        std::lock_guard held(slots);
        cancelUnderLock();  // the running search, if any, is not wanted any more
        pending = std::move(job);
    }
    if (!worker.thread.joinable())
        worker.thread = std::jthread(work);
    requested.notify_one();
    return lastTicket;
}

void cancelAnalysis()
{
    std::lock_guard held(slots);
    cancelUnderLock();
}

std::optional<AnalysisAnswer> takeAnalysis()
{
    std::lock_guard held(slots);
    std::optional<AnalysisAnswer> answer = std::move(ready);
    ready.reset();
    return answer;
}

void stopAnalysisWorker() { worker.stop(); }

void useAnalysisFunction(AnalysisFunction search) { analysisFunction = search; }
