// Play help. Every answer the worker gives is kept by position (cards and
// draw count; the score and the history do not matter), so a position is
// analysed at most once: a hint played, or each step of the finisher, leaves
// the rest of its winning line as the known answer for the position it
// reaches, and going back to the last winnable position asks about each
// snapshot once. The main thread only ever looks up answers and asks for
// the one search it is missing; an answer for a position that has gone is
// kept for later but acted on no more.
#include "Advice.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Actions.h"
#include "AnalysisWorker.h"
#include "ProgramState.h"
#include "Selection.h"

namespace {

using sol::Verdict;
using Line = std::vector<sol::Game::Step>;

constexpr Uint32 slowAnswer = 150;       // ms before "Suche…" or "…" shows
constexpr Uint32 messageTime = 5000;     // ms a message stays
constexpr Uint32 finishPace = 125;       // ms per step of the finisher: 8 a second
constexpr Uint32 longestFinish = 20000;  // ms; long lines go faster
constexpr std::size_t knownLimit = 4096;

struct Known {
    Verdict verdict = Verdict::unknown;
    Line line;  // winnable: from this position to a win
};

// The position with its draw count, which the answer depends on too.
std::string keyOf(const sol::State& state, int drawCount)
{
    return sol::Game::position(state) + static_cast<char>(drawCount);
}

std::map<std::string, Known> known;

void learn(const std::string& key, Known answer)
{
    if (known.size() >= knownLimit)
        known.clear();  // positions of long ago; any still needed are asked again
    known[key] = std::move(answer);
}

const Known* lookUp(const std::string& key)
{
    const auto found = known.find(key);
    return found == known.end() ? nullptr : &found->second;
}

// The one search the worker runs for us.
struct Search {
    std::uint64_t ticket = 0;
    std::string key;
    Uint32 since = 0;
};
std::optional<Search> search;

std::string currentKey;  // the game's position at the last update
Uint32 lastUpdate = 0;

bool wantHint = false;    // H asked about the current position
bool wantFinish = false;  // F asked about it
bool watching = false;    // L is on

struct Hint {
    sol::Game::Step step;
    Line rest;  // the winning line after the step
};
std::optional<Hint> hint;  // for the current position

// Backspace: looking for the newest winnable position among the current
// one (at == the number of snapshots) and the snapshots before it.
struct Walk {
    bool active = false;
    std::size_t at = 0;
};
Walk walk;

struct Finisher {
    bool active = false;
    Line line;
    std::size_t next = 0;
    Uint32 due = 0;
    Uint32 pace = finishPace;
};
Finisher finisher;

std::string message;
Uint32 messageAt = 0;
std::string shownText;

void say(std::string text)
{
    message = std::move(text);
    messageAt = lastUpdate;
}

// Plays a step of a winning line as clicks would: sound, score, clock, win,
// and no selection or drag left over.
bool playStep(const sol::Game::Step& step)
{
    clearSelection();
    if (step.source == sol::stock) {
        drawFromStock();
        return true;
    }
    return moveCard(step.source, step.index, step.destination);
}

// After a step of a known line the rest of it is known too.
void playKnownStep(const sol::Game::Step& step, Line rest)
{
    if (!playStep(step))
        return;
    message.clear();  // the game has changed
    currentKey = keyOf(game.state, game.drawCount);
    learn(currentKey, {Verdict::winnable, std::move(rest)});
}

void stopFinisher() { finisher.active = false; }

void startFinisher(const Line& line, Uint32 now)
{
    if (line.empty())
        return;  // won already
    const auto steps = static_cast<Uint32>(line.size());
    finisher = {true, line, 0, now, std::clamp(longestFinish / steps, Uint32{1}, finishPace)};
}

void finisherStep(Uint32 now)
{
    const sol::Game::Step step = finisher.line[finisher.next++];
    playKnownStep(step, Line(finisher.line.begin() + static_cast<std::ptrdiff_t>(finisher.next),
                             finisher.line.end()));
    if (finisher.next == finisher.line.size() || game.won())
        stopFinisher();
    else
        finisher.due = std::max(finisher.due + finisher.pace, now);
}

// Hint and finisher, once the current position's answer is known.
void answerCurrent(Uint32 now)
{
    const Known* answer = lookUp(currentKey);
    if (!answer)
        return;
    const Known k = *answer;  // the finisher's first step changes the table
    if (wantHint) {
        wantHint = false;
        if (k.verdict == Verdict::winnable && !k.line.empty())
            hint = Hint{k.line.front(), Line(k.line.begin() + 1, k.line.end())};
        else if (k.verdict == Verdict::lost)
            say(lostText);
        else if (k.verdict == Verdict::unknown)
            say(noHintText);
    }
    if (wantFinish) {
        wantFinish = false;
        if (k.verdict == Verdict::winnable)
            startFinisher(k.line, now);
        else
            say(k.verdict == Verdict::lost ? lostText : noHintText);
    }
}

std::string walkKey(std::size_t at)
{
    if (at == game.history.size())
        return currentKey;
    return keyOf(game.history[at], game.drawCount);
}

// Walks back while the answers are known; stops where one is missing.
void continueWalk()
{
    while (walk.active) {
        // The dealt position is winnable: the dealer proved it.
        const bool dealt = walk.at == 0 && !game.solution.empty();
        const Known* answer = dealt ? nullptr : lookUp(walkKey(walk.at));
        if (!dealt && !answer)
            return;
        if (dealt || answer->verdict == Verdict::winnable) {
            walk.active = false;
            const auto moves = static_cast<int>(game.history.size() - walk.at);
            if (moves == 0) {
                say(stillWinnableText);
                return;
            }
            for (int n = 0; n < moves; ++n)
                undo();
            // A position of its own now: what was asked about the lost one
            // does not carry over.
            currentKey = keyOf(game.state, game.drawCount);
            hint.reset();
            wantHint = wantFinish = false;
            say(backAgainText(moves));
            return;
        }
        if (walk.at == 0) {  // nothing before it: the search cannot go on
            walk.active = false;
            say(noHintText);
            return;
        }
        --walk.at;
    }
}

// The position whose answer is missing, if any is wanted.
std::optional<std::pair<std::string, sol::State>> missingAnswer()
{
    if (walk.active) {
        const std::string key = walkKey(walk.at);
        const sol::State& state =
            walk.at == game.history.size() ? game.state : game.history[walk.at];
        return std::pair{key, state};
    }
    if ((wantHint || wantFinish || watching) && !lookUp(currentKey))
        return std::pair{currentKey, game.state};
    return std::nullopt;
}

void askForMissing(Uint32 now)
{
    const auto missing = missingAnswer();
    if (!missing || (search && search->key == missing->first))
        return;
    search = Search{requestAnalysis(missing->second, game.drawCount), missing->first, now};
}

// Whatever was asked or shown was about a position that has gone.
void noticeChanges()
{
    const std::string key = keyOf(game.state, game.drawCount);
    if (key == currentKey)
        return;
    currentKey = key;
    hint.reset();
    wantHint = wantFinish = false;
    walk.active = false;
    message.clear();
}

bool slowSearch(Uint32 now) { return search && now - search->since >= slowAnswer; }

std::string statusText(Uint32 now)
{
    if (!message.empty() && now - messageAt >= messageTime)
        message.clear();
    if (!message.empty())
        return message;
    if ((wantHint || wantFinish || walk.active) && slowSearch(now))
        return searchingText;
    if (watching) {
        if (const Known* answer = lookUp(currentKey)) {
            if (answer->verdict == Verdict::winnable)
                return watchWinnableText;
            if (answer->verdict == Verdict::lost)
                return watchLostText;
            return "";
        }
        if (slowSearch(now))
            return watchSearchingText;
    }
    return "";
}

}  // namespace

std::string backAgainText(int moves)
{
    return "Wieder lösbar: " + std::to_string(moves) + " Züge zurück";
}

void hintCommand()
{
    noticeChanges();
    if (hint) {
        const Hint played = std::move(*hint);
        hint.reset();
        playKnownStep(played.step, played.rest);
        return;
    }
    if (!game.won())
        wantHint = true;
}

void backToWinnable()
{
    noticeChanges();
    if (!walk.active)
        walk = {true, game.history.size()};
}

void finishCommand()
{
    noticeChanges();
    if (!game.won())
        wantFinish = true;
}

void toggleWatch() { watching = !watching; }

bool adviceTakesInput(const SDL_Event& e)
{
    const bool key = e.type == SDL_KEYDOWN;
    const bool press = (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) ||
                       e.type == SDL_FINGERDOWN;
    if (!key && !press)
        return false;
    if (press || e.key.keysym.sym == SDLK_ESCAPE) {
        hint.reset();
        wantHint = wantFinish = false;
    }
    if (finisher.active) {
        stopFinisher();
        return true;  // it only stops the finisher, where it is
    }
    return false;
}

bool updateAdvice(Uint32 now)
{
    lastUpdate = now;
    const bool hintBefore = hint.has_value();
    noticeChanges();
    if (std::optional<AnalysisAnswer> answer = takeAnalysis();
        answer && search && answer->ticket == search->ticket) {
        learn(search->key, {answer->analysis.verdict, std::move(answer->analysis.line)});
        search.reset();
    }
    continueWalk();
    answerCurrent(now);
    const bool stepped = finisher.active && now >= finisher.due;
    if (stepped)
        finisherStep(now);
    askForMissing(now);

    std::string text = statusText(now);
    const bool textChanged = text != shownText;
    shownText = std::move(text);
    return stepped || textChanged || hintBefore != hint.has_value();
}

std::optional<Uint32> adviceDueAt()
{
    std::optional<Uint32> due;
    const auto soonest = [&](Uint32 at) {
        if (!due || static_cast<Sint32>(at - *due) < 0)
            due = at;
    };
    if (finisher.active)
        soonest(finisher.due);
    if (!message.empty())
        soonest(messageAt + messageTime);
    if (search && !slowSearch(lastUpdate) && (wantHint || wantFinish || walk.active || watching))
        soonest(search->since + slowAnswer);
    return due;
}

std::optional<sol::Game::Step> shownHint()
{
    if (!hint)
        return std::nullopt;
    return hint->step;
}

std::string adviceText() { return shownText; }

void stopAdvice()
{
    stopAnalysisWorker();
    search.reset();
    stopFinisher();
}
