// Play help. Every answer the worker gives is kept by position (cards and
// draw count; the score and the history do not matter), so a position is
// analysed at most once: a hint played, or each step of the finisher, leaves
// the rest of its winning line as the known answer for the position it
// reaches, and the way back reuses every verdict known for the positions of
// the history. Whatever is shown or asked belongs to one position of one
// deal: noticeChanges is the one place that remembers it, so any change of
// the table, however made, takes the hint and the questions away, and a
// step of a line is played only in the position its line was computed for.
// The worker searches only while something here waits for its answer.
#include "Advice.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Actions.h"
#include "AnalysisWorker.h"
#include "Glide.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WayBack.h"

namespace {

using sol::Verdict;
using Line = std::vector<sol::Game::Step>;

constexpr Uint32 slowAnswer = 150;       // ms before "Suche…" or "…" shows
constexpr Uint32 messageTime = 5000;     // ms a message stays
constexpr Uint32 longestFinish = 20000;  // ms; long lines glide faster
constexpr Uint32 landingFrame = 17;      // ms a landing may wait for its frame
constexpr std::size_t knownLimit = 4096;

struct Known {
    Verdict verdict = Verdict::unknown;
    Line line;  // winnable: from this position to a win
    // The line is one for hint and finisher; L and the way back ask for
    // the verdict alone, which is found faster.
    bool lineWanted = true;
};

// The position with its draw count, which the answer depends on too.
std::string keyOf(const sol::State& state, int drawCount)
{
    return sol::Game::position(state) + static_cast<char>(drawCount);
}

std::string tableKey() { return keyOf(game.state, game.drawCount); }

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
    bool lineWanted = true;
    std::optional<std::size_t> wayBackPosition;  // a question of the way back, on its budget
};
std::optional<Search> search;

// The position and the deal that whatever is shown or asked belongs to.
std::string seenKey;
unsigned seenGame = 0;
Uint32 lastUpdate = 0;

bool wantHint = false;    // H asked about the position
bool wantFinish = false;  // F asked about it
bool watching = false;    // L is on

struct Hint {
    std::string key;  // the position it was computed for
    sol::Game::Step step;
    Line rest;  // the winning line after the step
};
std::optional<Hint> hint;
std::optional<sol::Game::Step> drawnHint;  // as the last frame showed it

// Backspace: the way back over the history's snapshots and, newest, the
// position on the table. Every game here was dealt, so the dealt position
// is winnable: the dealer proved it.
std::optional<sol::WayBack> wayBack;

struct Finisher {
    bool active = false;
    std::string key;  // the position its next step is for
    Line line;
    std::size_t next = 0;
    Uint32 due = 0;
    Uint32 glide = longestGlide;  // ms a step's cards may take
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

unsigned seenBroughtBack = 0;

// Whatever was shown or asked belongs to a position that has gone. A game
// that undo brought back says so.
void noticeChanges()
{
    std::string key = tableKey();
    const bool broughtBack = gamesBroughtBack != seenBroughtBack;
    if (key == seenKey && gameNumber == seenGame && !broughtBack)
        return;
    seenKey = std::move(key);
    seenGame = gameNumber;
    seenBroughtBack = gamesBroughtBack;
    hint.reset();
    wantHint = wantFinish = false;
    wayBack.reset();
    message.clear();
    if (broughtBack)
        say(previousGameText);
}

bool legal(const sol::Game::Step& step)
{
    if (step.source == sol::stock)
        return !game.state.piles[sol::stock].empty() || !game.state.piles[sol::waste].empty();
    return game.canMove(step.source, step.index, step.destination);
}

// Plays a step of a winning line computed for the position `lineKey` as
// clicks would (sound, score, clock, win, no selection or drag left over),
// and keeps the rest of the line as the answer for the position it reaches.
// False, and nothing played, when that position is not the one on the table.
bool playLineStep(const std::string& lineKey, const sol::Game::Step& step, Line rest,
                  Uint32 glide = longestGlide)
{
    noticeChanges();
    if (lineKey != seenKey || !legal(step))
        return false;
    clearSelection();
    const sol::State before = game.state;
    if (step.source == sol::stock)
        drawFromStock();
    else if (!moveCard(step.source, step.index, step.destination))
        return false;
    glideFrom(before, SDL_GetTicks(), glide);  // the cards travel to where they went
    noticeChanges();
    learn(seenKey, {Verdict::winnable, std::move(rest)});
    return true;
}

void stopFinisher() { finisher.active = false; }

void startFinisher(const Line& line, Uint32 now)
{
    if (line.empty())
        return;  // won already
    // Each step waits for the cards of the one before to land, so the
    // glides set the pace; they share the longest finish among the steps.
    const Uint32 perStep = longestFinish / static_cast<Uint32>(line.size());
    const Uint32 glide = perStep > landingFrame ? perStep - landingFrame : 1;
    finisher = {true, seenKey, line, 0, now, std::min(glide, longestGlide)};
}

// The one place where the finisher steps: its next step, once it is due
// and the cards of the last one have landed. True when it played or
// stopped.
bool advanceFinisher(Uint32 now)
{
    if (!finisher.active || static_cast<Sint32>(now - finisher.due) < 0 || !glidesLanded())
        return false;
    const sol::Game::Step step = finisher.line[finisher.next++];
    Line rest(finisher.line.begin() + static_cast<std::ptrdiff_t>(finisher.next),
              finisher.line.end());
    if (!playLineStep(finisher.key, step, std::move(rest), finisher.glide) ||
        finisher.next == finisher.line.size() || game.won()) {
        stopFinisher();
        return true;
    }
    finisher.key = seenKey;
    finisher.due = now;
    return true;
}

// Hint and finisher, once the position's answer is known.
void answerCurrent(Uint32 now)
{
    if (!wantHint && !wantFinish)
        return;
    const Known* answer = lookUp(seenKey);
    if (!answer || (answer->verdict == Verdict::winnable && !answer->lineWanted))
        return;               // asked for (again, with the line)
    const Known k = *answer;  // the finisher's first step changes the table
    if (wantHint) {
        wantHint = false;
        if (k.verdict == Verdict::winnable && !k.line.empty())
            hint = Hint{seenKey, k.line.front(), Line(k.line.begin() + 1, k.line.end())};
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

// Position k of the way back: a snapshot, or the table itself.
const sol::State& historyPosition(std::size_t k)
{
    return k == game.history.size() ? game.state : game.history[k];
}

std::string historyKey(std::size_t k) { return keyOf(historyPosition(k), game.drawCount); }

void startWayBack()
{
    wayBack.emplace(game.history.size() + 1);
    for (std::size_t k = 0; k < wayBack->count(); ++k)
        if (const Known* answer = lookUp(historyKey(k)))
            wayBack->learn(k, answer->verdict);
}

// Feeds the way back the verdicts known; once it has its answer, goes
// there. Stops where an analysis is missing.
void continueWayBack()
{
    if (!wayBack)
        return;
    while (const std::optional<std::size_t> k = wayBack->next()) {
        const Known* answer = lookUp(historyKey(*k));
        if (!answer)
            return;
        wayBack->learn(*k, answer->verdict);
    }
    const std::optional<std::size_t> last = wayBack->lastWinnable();
    wayBack.reset();
    if (!last) {
        say(noHintText);
        return;
    }
    const auto moves = static_cast<int>(game.history.size() - *last);
    if (moves == 0) {
        say(stillWinnableText);
        return;
    }
    for (int n = 0; n < moves; ++n) {
        const sol::State before = game.state;
        undo();
        glideFrom(before, SDL_GetTicks());  // one move after another
    }
    // A position of its own now: what was asked about the lost one does
    // not carry over.
    noticeChanges();
    say(backAgainText(moves));
}

struct Missing {
    std::string key;
    sol::State state;
    bool lineWanted = false;  // hint or finisher wait for it
    std::optional<std::size_t> wayBackPosition;
};

// The position whose answer is missing, if anyone waits for it.
std::optional<Missing> missingAnswer()
{
    if (wayBack) {
        if (const std::optional<std::size_t> k = wayBack->next())
            return Missing{historyKey(*k), historyPosition(*k), false, k};
        return std::nullopt;
    }
    if (game.won())
        return std::nullopt;
    const Known* answer = lookUp(seenKey);
    if ((wantHint || wantFinish) &&
        (!answer || (answer->verdict == Verdict::winnable && !answer->lineWanted)))
        return Missing{seenKey, game.state, true, std::nullopt};
    if (watching && !answer)
        return Missing{seenKey, game.state, false, std::nullopt};
    return std::nullopt;
}

void askForMissing(Uint32 now)
{
    const auto missing = missingAnswer();
    if (!missing) {
        if (search)
            cancelAnalysis();  // nobody waits for it any more
        search.reset();
        return;
    }
    if (search && search->key == missing->key && (search->lineWanted || !missing->lineWanted))
        return;
    const std::uint64_t positions =
        missing->wayBackPosition ? wayBack->budgetOfNext() : sol::Budget{}.positions;
    search = Search{
        requestAnalysis(missing->state, game.drawCount, gameNumber, missing->lineWanted, positions),
        missing->key, now, missing->lineWanted, missing->wayBackPosition};
}

bool slowSearch(Uint32 now) { return search && now - search->since >= slowAnswer; }

std::string statusText(Uint32 now)
{
    if (!message.empty() && now - messageAt >= messageTime)
        message.clear();
    if (!message.empty())
        return message;
    if (game.won())
        return "";  // nothing about a won game is "lösbar": the banner says it
    if ((wantHint || wantFinish || wayBack) && slowSearch(now))
        return searchingText;
    if (watching) {
        if (const Known* answer = lookUp(seenKey)) {
            if (answer->verdict == Verdict::winnable)
                return watchWinnableText;
            if (answer->verdict == Verdict::lost)
                return watchLostText;
            return watchUnknownText;  // the search gave up: L is on all the same
        }
        if (slowSearch(now))
            return watchSearchingText;
    }
    return "";
}

}  // namespace

std::string backAgainText(int moves)
{
    if (moves == 1)
        return "Wieder lösbar: 1 Zug zurück";
    return "Wieder lösbar: " + std::to_string(moves) + " Züge zurück";
}

void hintCommand()
{
    noticeChanges();
    if (game.won()) {
        say(wonText);
        return;
    }
    if (hint) {
        const Hint played = std::move(*hint);
        hint.reset();
        if (playLineStep(played.key, played.step, played.rest))
            return;
    }
    wantHint = true;
}

void backToWinnable()
{
    noticeChanges();
    if (game.won()) {
        say(wonText);
        return;
    }
    if (!wayBack)
        startWayBack();
}

void finishCommand()
{
    noticeChanges();
    if (game.won()) {
        say(wonText);
        return;
    }
    wantFinish = true;
}

void toggleWatch() { watching = !watching; }

bool adviceTakesInput(const SDL_Event& e, bool onMenu)
{
    const bool key = e.type == SDL_KEYDOWN;
    const bool press = (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) ||
                       e.type == SDL_FINGERDOWN;
    if (!key && !press)
        return false;
    if ((press && !onMenu) || (key && e.key.keysym.sym == SDLK_ESCAPE)) {
        hint.reset();
        wantHint = wantFinish = false;
        wayBack.reset();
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
    noticeChanges();
    if (std::optional<AnalysisAnswer> answer = takeAnalysis();
        answer && search && answer->ticket == search->ticket) {
        // The way back's own questions count against its budget; an
        // unknown on that smaller budget is the way back's alone, not the
        // position's answer.
        const Verdict verdict = answer->analysis.verdict;
        if (search->wayBackPosition && wayBack)
            wayBack->learn(*search->wayBackPosition, verdict, answer->analysis.positions);
        if (!search->wayBackPosition || verdict != Verdict::unknown)
            learn(search->key, {verdict, std::move(answer->analysis.line), search->lineWanted});
        search.reset();
    }
    continueWayBack();
    answerCurrent(now);
    const bool stepped = advanceFinisher(now);
    askForMissing(now);

    std::string text = statusText(now);
    const std::optional<sol::Game::Step> hintNow = shownHint();
    const bool redraw = stepped || text != shownText || hintNow != drawnHint;
    shownText = std::move(text);
    drawnHint = hintNow;
    return redraw;
}

std::optional<Uint32> adviceDueAt()
{
    std::optional<Uint32> due;
    const auto soonest = [&](Uint32 at) {
        if (!due || static_cast<Sint32>(at - *due) < 0)
            due = at;
    };
    if (finisher.active && glidesLanded())
        soonest(finisher.due);
    if (!message.empty())
        soonest(messageAt + messageTime);
    if (search && !slowSearch(lastUpdate))
        soonest(search->since + slowAnswer);
    return due;
}

std::optional<sol::Game::Step> shownHint()
{
    if (!hint || hint->key != tableKey())
        return std::nullopt;
    return hint->step;
}

std::string adviceText() { return shownText; }

bool adviceWarns() { return shownText == lostText || shownText == watchLostText; }

bool finisherPlaying() { return finisher.active; }

void stopAdvice()
{
    stopAnalysisWorker();
    search.reset();
    stopFinisher();
}
