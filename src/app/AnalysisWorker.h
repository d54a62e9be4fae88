// The analysis worker: one thread that decides, one position at a time,
// whether the game can still be won. A new request cancels the search that
// runs; answers are taken on the main thread, which the worker wakes when
// one is ready.
#pragma once

#include <cstdint>
#include <optional>

#include "Solitaire.h"

struct AnalysisAnswer {
    std::uint64_t ticket = 0;  // the request it answers
    sol::Analysis analysis;
};

// Asks for an analysis of `state` played with `drawCount`; returns the
// ticket its answer will carry. The search runs on a copy. Starts the
// worker on first use.
std::uint64_t requestAnalysis(const sol::State& state, int drawCount);

// The answer to the latest request, once there is one; answers to requests
// that a later one replaced never arrive.
std::optional<AnalysisAnswer> takeAnalysis();

// Cancels the search and joins the worker, so that nothing of it outlives
// the media layer; later requests start it again.
void stopAnalysisWorker();
