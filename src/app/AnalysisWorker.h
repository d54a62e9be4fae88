// The analysis worker: one thread that decides, one position at a time,
// whether the game can still be won. It searches only while someone waits
// for the answer: a new request or cancelAnalysis ends the search that
// runs. Answers are taken on the main thread, which the worker wakes when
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
// ticket its answer will carry. The search runs on a copy. `gameNumber`
// names the deal it belongs to: positions proven lost in one search of a
// game help the next one, until a request of another game comes. Starts
// the worker on first use. Without `lineWanted` only the verdict is
// wanted: a winnable answer then carries the search's own line, found
// faster, not one as a person would play it. `positions` bounds the
// search (sol::Budget::positions).
std::uint64_t requestAnalysis(const sol::State& state, int drawCount, unsigned gameNumber,
                              bool lineWanted = true,
                              std::uint64_t positions = sol::Budget{}.positions);

// Nobody waits for the answer any more: the search stops within a moment
// and its answer never arrives.
void cancelAnalysis();

// The answer to the latest request, once there is one; answers to requests
// that a later one replaced, or that were cancelled, never arrive.
std::optional<AnalysisAnswer> takeAnalysis();

// Cancels the search and joins the worker, so that nothing of it outlives
// the media layer; later requests start it again. The same happens by
// itself when the program ends through exit() without a shutdown (Xlib
// ends it so when the display connection is lost).
void stopAnalysisWorker();

// For tests: the search the worker runs (sol::analyse unless replaced);
// set while the worker is stopped.
using AnalysisFunction = sol::Analysis (*)(const sol::Game&, const sol::Budget&);
void useAnalysisFunction(AnalysisFunction search);
