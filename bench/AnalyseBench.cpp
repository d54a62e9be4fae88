// The complete analysis as the play help asks for it. Fixed sets, the same
// positions in every run, each answer timed alone on one thread:
//  - random deals of each draw count (dealt without the dealer's filter) and
//    positions of random legal play from dealt games, at the default budget;
//  - the careless player: dealt games of both draw counts played with random
//    legal actions, "still winnable?" asked after every action (one store of
//    lost positions per game, as the game keeps it), until the answer is
//    "lost" or 150 actions pass; once with the default call, once asking
//    for the verdict only (Budget::preferredLine off);
//  - the way back: those of the games that were lost, played on at random
//    to 80 actions, then the last winnable position found in the way back's
//    order (sol::WayBack), as Backspace finds it;
//  - games played by hints alone: from the deal, the analysis's line played
//    step by step, as H-pairs and the finisher play it.
// Per set: verdicts, median, p99 and worst time, unknowns, positions per
// second, and the resident memory: its peak above the start of the set and
// what of it is still held after the set.
//
//   analyse_bench [--analyse_deals=N] [--analyse_midgame=N] [--analyse_careless=N]
//                 [--analyse_hints=N] [benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "OwnFlags.h"
#include "RandomPlay.h"
#include "Solitaire.h"
#include "WayBack.h"

namespace {

int dealsPerDrawCount = 1000;
int midgamePositions = 2000;
int carelessGames = 200;  // half of them with each draw count
int hintSeeds = 200;      // seeds 1-N, each with both draw counts

constexpr int carelessActions = 150;
constexpr int wayBackDepth = 80;

// The process's resident memory in KiB, now and at its peak since the last
// reset of the peak.
long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::string(field).size());
    return 0;
}
long residentKiB() { return statusKiB("VmRSS:"); }
long peakKiB() { return statusKiB("VmHWM:"); }
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double now()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Answer {
    sol::Verdict verdict;
    double ms;
    std::uint64_t positions;
};

struct Set {
    std::string name;
    std::string unit = "answer";
    std::vector<Answer> answers;
    long residentBefore = 0;  // KiB
    long peakAbove = 0;
    long heldAfter = 0;
    std::vector<std::string> notes;  // lines of the set's own figures
};

std::vector<Set> sets;

Answer timed(const sol::Game& game, const sol::Budget& budget = {}, sol::Analysis* kept = nullptr)
{
    const double begin = now();
    sol::Analysis analysis = sol::analyse(game, budget);
    const double end = now();
    benchmark::DoNotOptimize(analysis.line.data());
    const Answer answer{analysis.verdict, end - begin, analysis.positions};
    if (kept != nullptr)
        *kept = std::move(analysis);
    return answer;
}

using benchplay::play;
using benchplay::randomAction;
using benchplay::randomDeal;

// A dealt game after 10 to 80 random legal actions.
sol::Game midgame(std::mt19937& rng, unsigned seed, int drawCount)
{
    sol::Game game;
    game.drawCount = drawCount;
    game.deal(seed, 64);
    for (int k = 10 + static_cast<int>(rng() % 71); k > 0 && randomAction(game, rng); --k) {
    }
    game.history.clear();
    game.history.shrink_to_fit();
    return game;
}

sol::Game positionOf(const sol::State& state, int drawCount)
{
    sol::Game game;
    game.state = state;
    game.drawCount = drawCount;
    return game;
}

template <typename Body>
Set measured(const std::string& name, Body body)
{
    Set set;
    set.name = name;
    resetPeak();
    set.residentBefore = residentKiB();
    body(set);
    set.peakAbove = peakKiB() - set.residentBefore;
    set.heldAfter = residentKiB() - set.residentBefore;
    return set;
}

Set positionsSet(const std::string& name, const std::vector<sol::Game>& games)
{
    return measured(name, [&](Set& set) {
        for (const sol::Game& game : games)
            set.answers.push_back(timed(game));
        int undecided = 0;
        for (const Answer& a : set.answers)
            undecided += a.verdict == sol::Verdict::unknown || a.ms > 1000 ? 1 : 0;
        char line[160];
        std::snprintf(line, sizeof line, "undecided after 1 s: %d of %zu (%.1f %%)", undecided,
                      set.answers.size(), 100.0 * undecided / static_cast<double>(games.size()));
        set.notes.push_back(line);
        // The hard tail by name: the slowest answers, with their place in
        // the set, so that a change near the 1 s line shows which it moved.
        std::vector<std::size_t> order(set.answers.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        const std::size_t shown = std::min<std::size_t>(5, order.size());
        std::partial_sort(
            order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
            [&](std::size_t a, std::size_t b) { return set.answers[a].ms > set.answers[b].ms; });
        std::string slowest = "slowest:";
        for (std::size_t k = 0; k < shown; ++k) {
            const Answer& a = set.answers[order[k]];
            std::snprintf(line, sizeof line, "%s #%zu %.0f ms%s", k == 0 ? "" : ",", order[k], a.ms,
                          a.verdict == sol::Verdict::unknown ? " (unknown)" : "");
            slowest += line;
        }
        set.notes.push_back(slowest);
    });
}

// The careless player's games: the answers, and for each game that was
// lost its history from the deal to 80 actions deep.
struct CarelessGame {
    sol::Game game;                     // at its end
    std::optional<std::size_t> lostAt;  // the action after which it was first lost
};

// `preferredLine` off asks as a caller that wants only the verdict would.
Set carelessSet(std::vector<CarelessGame>& games, bool preferredLine)
{
    return measured(preferredLine ? "careless player" : "careless, verdict only", [&](Set& set) {
        std::vector<double> firstLost;
        int lostGames = 0;
        for (int g = 0; g < carelessGames; ++g) {
            std::mt19937 rng(static_cast<unsigned>(1000 + g));
            CarelessGame played;
            played.game.drawCount = 1 + 2 * (g % 2);
            played.game.deal(static_cast<unsigned>(g / 2 + 1), 64);
            sol::LostPositions lost;
            for (int k = 0; k < carelessActions && randomAction(played.game, rng); ++k) {
                const Answer a = timed(positionOf(played.game.state, played.game.drawCount),
                                       {.lost = &lost, .preferredLine = preferredLine});
                set.answers.push_back(a);
                if (a.verdict == sol::Verdict::lost) {
                    played.lostAt = static_cast<std::size_t>(k + 1);
                    firstLost.push_back(a.ms);
                    ++lostGames;
                    break;
                }
            }
            // Lost games go on at random to the way back's depth.
            while (played.lostAt && played.game.history.size() < wayBackDepth &&
                   randomAction(played.game, rng)) {
            }
            if (preferredLine)  // the way back plays on from these
                games.push_back(std::move(played));
        }
        std::sort(firstLost.begin(), firstLost.end());
        char line[240];
        std::snprintf(line, sizeof line,
                      "%d games, %d of them lost; first proofs of \"lost\": median %.1f ms, "
                      "worst %.0f ms%s",
                      carelessGames, lostGames,
                      firstLost.empty() ? 0.0 : firstLost[firstLost.size() / 2],
                      firstLost.empty() ? 0.0 : firstLost.back(),
                      preferredLine ? "; held: the games kept for the way back" : "");
        set.notes.push_back(line);
    });
}

// The last winnable position of a game's history (the current position
// last), in the way back's order (sol::WayBack), as Backspace asks: the
// verdict only, on the way back's budget, with one store of lost positions
// for the game. Returns how far back it is, and counts the analyses made.
std::size_t wayBack(const sol::Game& game, int& analyses)
{
    std::vector<const sol::State*> states;
    for (const sol::State& s : game.history)
        states.push_back(&s);
    states.push_back(&game.state);
    sol::WayBack way(states.size());
    sol::LostPositions lost;
    while (const auto k = way.next()) {
        ++analyses;
        const sol::Analysis a =
            sol::analyse(positionOf(*states[*k], game.drawCount),
                         {.positions = way.budgetOfNext(), .lost = &lost, .preferredLine = false});
        way.learn(*k, a.verdict, a.positions);
    }
    return states.size() - 1 - way.lastWinnable().value_or(0);
}

// The game of a report where the way back took 51 s: three cards per draw,
// the deal of seed 1714557733, then 30 random actions as the end-to-end
// scripts choose them (tests/e2e/dealinfo.cpp: moves from the waste and the
// columns by source, card and target, then a draw; std::mt19937 seeded 11).
sol::Game reportedGame()
{
    sol::Game game;
    game.drawCount = 3;
    game.deal(1714557733u, 64);
    std::mt19937 random(11);
    for (int n = 0; n < 30; ++n) {
        std::vector<sol::Game::Step> legal;
        for (const sol::Game::Step& s : sol::legalSteps(game))
            if (s.source != sol::stock && !sol::isFoundation(s.source))
                legal.push_back(s);
        if (!game.state.piles[sol::stock].empty() || !game.state.piles[sol::waste].empty())
            legal.push_back({});
        if (legal.empty())
            break;
        play(game, legal[random() % legal.size()]);
    }
    return game;
}

Set wayBackSet(const std::vector<CarelessGame>& games)
{
    return measured("way back", [&](Set& set) {
        set.unit = "game";
        int analyses = 0;
        double movesBack = 0;
        for (const CarelessGame& g : games) {
            if (!g.lostAt || g.game.history.size() < wayBackDepth)
                continue;
            const double begin = now();
            movesBack += static_cast<double>(wayBack(g.game, analyses));
            set.answers.push_back({sol::Verdict::winnable, now() - begin, 0});
        }
        char line[160];
        std::snprintf(line, sizeof line,
                      "%zu lost games %d actions deep: %.1f moves back on average, %.1f analyses "
                      "per game",
                      set.answers.size(), wayBackDepth,
                      movesBack / static_cast<double>(std::max<std::size_t>(1, set.answers.size())),
                      analyses / static_cast<double>(std::max<std::size_t>(1, set.answers.size())));
        set.notes.push_back(line);
        // The reported game counts among the set's answers too.
        int reportedAnalyses = 0;
        const double begin = now();
        const std::size_t back = wayBack(reportedGame(), reportedAnalyses);
        const double ms = now() - begin;
        set.answers.push_back({sol::Verdict::winnable, ms, 0});
        std::snprintf(line, sizeof line,
                      "the reported game (seed 1714557733, draw 3, 30 actions): %zu moves back, "
                      "%d analyses, %.0f ms",
                      back, reportedAnalyses, ms);
        set.notes.push_back(line);
    });
}

// Games played by hints alone: the deal's analysis, then its line played
// step by step. The score, and the turnovers of the waste.
Set hintsSet()
{
    return measured("played by hints", [&](Set& set) {
        set.unit = "game";
        for (int drawCount : {1, 3}) {
            double score = 0;
            double turnovers = 0;
            int won = 0;
            for (int seed = 1; seed <= hintSeeds; ++seed) {
                sol::Game game;
                game.drawCount = drawCount;
                game.deal(static_cast<unsigned>(seed), 64);
                sol::Analysis analysis;
                set.answers.push_back(timed(game, {}, &analysis));
                for (const sol::Game::Step& s : analysis.line) {
                    if (s.source == sol::stock && game.state.piles[sol::stock].empty())
                        ++turnovers;
                    play(game, s);
                }
                won += game.won() ? 1 : 0;
                score += game.state.score;
            }
            char line[160];
            std::snprintf(line, sizeof line,
                          "draw %d, seeds 1-%d: mean score %.1f, mean turnovers %.2f, %d won",
                          drawCount, hintSeeds, score / hintSeeds, turnovers / hintSeeds, won);
            set.notes.push_back(line);
        }
    });
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size()) + 0.999999) - 1;
    return v[std::min(at, v.size() - 1)];
}

struct Target {
    double p99 = 0;            // ms, 0: none
    double worst = 0;          // ms, 0: none
    double unknownShare = -1;  // %, -1: none
};

void printSummary()
{
    std::printf("\nAnalysis at the default budget (%llu positions), one answer at a time\n",
                static_cast<unsigned long long>(sol::Budget{}.positions));
    std::printf("%-22s %6s %9s %7s %8s %10s %9s %10s %9s %10s %9s %9s\n", "set", "count",
                "winnable", "lost", "unknown", "median ms", "p99 ms", "worst ms", "Mpos/s",
                "mean kpos", "peak MiB", "held MiB");
    const std::map<std::string, Target> targets = {
        {"random deals, draw 1", {0, 0, 0.5}}, {"random deals, draw 3", {0, 0, 0.5}},
        {"careless player", {20, 1000, 0}},    {"careless, verdict only", {20, 1000, 0}},
        {"way back", {0, 2000, -1}},
    };
    for (const Set& set : sets) {
        std::vector<double> ms;
        int counts[3] = {};
        double positions = 0;
        double total = 0;
        for (const Answer& a : set.answers) {
            ms.push_back(a.ms);
            ++counts[static_cast<int>(a.verdict)];
            positions += static_cast<double>(a.positions);
            total += a.ms;
        }
        const double n = static_cast<double>(std::max<std::size_t>(1, set.answers.size()));
        const double unknownShare = 100.0 * counts[2] / n;
        const double p99 = percentile(ms, 0.99);
        const double worst = percentile(ms, 1.0);
        std::printf("%-22s %6zu %8.1f%% %6.1f%% %4d %4.1f%% %10.2f %9.1f %10.0f %9.2f %10.1f "
                    "%9.1f %9.1f\n",
                    set.name.c_str(), set.answers.size(), 100.0 * counts[0] / n,
                    100.0 * counts[1] / n, counts[2], unknownShare, percentile(ms, 0.5), p99, worst,
                    total > 0 ? positions / total / 1e3 : 0.0, positions / n / 1e3,
                    set.peakAbove / 1024.0, set.heldAfter / 1024.0);
        for (const std::string& note : set.notes)
            std::printf("%-22s %s\n", "", note.c_str());
        if (const auto t = targets.find(set.name); t != targets.end()) {
            std::string verdicts;
            const auto check = [&](const char* what, bool held) {
                verdicts += std::string(verdicts.empty() ? "" : ", ") + what +
                            (held ? " held" : " NOT HELD");
            };
            char what[80];
            if (t->second.unknownShare >= 0) {
                std::snprintf(what, sizeof what, "unknown <= %.1f %%", t->second.unknownShare);
                check(what, unknownShare <= t->second.unknownShare);
            }
            if (t->second.p99 > 0) {
                std::snprintf(what, sizeof what, "p99 <= %.0f ms", t->second.p99);
                check(what, p99 <= t->second.p99);
            }
            if (t->second.worst > 0) {
                std::snprintf(what, sizeof what, "worst <= %.0f ms", t->second.worst);
                check(what, worst <= t->second.worst);
            }
            std::printf("%-22s targets: %s\n", "", verdicts.c_str());
        }
    }
    std::printf("peak MiB: resident memory at its peak during the set above its start; held "
                "MiB: what of it is still resident after the set\n");
}

void runSet(benchmark::State& state, int which)
{
    for (auto _ : state) {
        static std::vector<CarelessGame> careless;
        std::mt19937 rng(20240521);
        std::vector<sol::Game> games;
        switch (which) {
        case 0:
        case 1:
            // Draw 3's deals follow draw 1's from the same generator.
            for (int k = 0; k < dealsPerDrawCount * (which + 1); ++k) {
                sol::Game g = randomDeal(rng, 1 + 2 * (k / dealsPerDrawCount));
                if (k / dealsPerDrawCount == which)
                    games.push_back(g);
            }
            sets.push_back(
                positionsSet(which == 0 ? "random deals, draw 1" : "random deals, draw 3", games));
            break;
        case 2:
            for (int k = 0; k < 2 * dealsPerDrawCount; ++k)
                randomDeal(rng, 1);
            for (int k = 0; k < midgamePositions; ++k)
                games.push_back(midgame(rng, static_cast<unsigned>(k / 2 + 1), 1 + 2 * (k % 2)));
            sets.push_back(positionsSet("mid-game, draw 1+3", games));
            break;
        case 3:
            careless.clear();
            sets.push_back(carelessSet(careless, true));
            break;
        case 4: {
            std::vector<CarelessGame> again;  // the same games
            sets.push_back(carelessSet(again, false));
            break;
        }
        case 5:
            sets.push_back(wayBackSet(careless));
            break;
        case 6:
            sets.push_back(hintsSet());
            break;
        }
        double total = 0;
        for (const Answer& a : sets.back().answers)
            total += a.ms;
        state.SetIterationTime(total / 1e3);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    takeOwnFlags(argc, argv,
                 {{"--analyse_deals=", &dealsPerDrawCount},
                  {"--analyse_midgame=", &midgamePositions},
                  {"--analyse_careless=", &carelessGames},
                  {"--analyse_hints=", &hintSeeds}});
    const char* names[] = {"random deals, draw 1", "random deals, draw 3",   "mid-game, draw 1+3",
                           "careless player",      "careless, verdict only", "way back",
                           "played by hints"};
    for (int s = 0; s < 7; ++s)
        benchmark::RegisterBenchmark(("analyse/" + std::string(names[s])).c_str(), runSet, s)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    std::fflush(stdout);
    return 0;
}
