// The complete analysis on three sets of positions: the starts of random
// deals of each draw count (dealt without the dealer's filter) and positions
// of random legal play from dealt games. Each position is analysed once at
// the default budget and timed alone; the summary gives the verdicts' shares,
// median, p99 and worst time, positions per second and the analysis's peak
// heap (its own allocations, counted by the operator new below).
//
//   analyse_bench [--analyse_deals=N] [--analyse_midgame=N] [benchmark flags]
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "OwnFlags.h"
#include "Solitaire.h"
#include "TestAccess.h"

// Every allocation of the program passes here, so the bytes live at any
// moment and their high-water mark are known exactly.
namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* allocate(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    const std::size_t now = liveBytes += malloc_usable_size(p);
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now))
        ;
    return p;
}

void release(void* p) noexcept
{
    if (p == nullptr)
        return;
    liveBytes -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

int dealsPerDrawCount = 1000;
int midgamePositions = 2000;

struct Result {
    sol::Verdict verdict;
    double ms;
    std::uint64_t positions;
    std::size_t peakBytes;  // above what was live before the call
};

struct Set {
    std::string name;
    std::vector<Result> results;
    std::size_t heldAfter = 0;  // bytes still live after the last call, beyond before the first
};

std::vector<Set> sets;

Result analyseOne(const sol::Game& game)
{
    using clock = std::chrono::steady_clock;
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    const auto begin = clock::now();
    const sol::Analysis analysis = sol::analyse(game);
    const auto end = clock::now();
    benchmark::DoNotOptimize(analysis.line.data());
    return {analysis.verdict, std::chrono::duration<double, std::milli>(end - begin).count(),
            analysis.positions, peakBytes.load() - before};
}

// A random permutation of the deck, laid out as the dealer lays one out, but
// without asking whether it can be won.
sol::Game randomDeal(std::mt19937& rng, int drawCount)
{
    sol::Pile deck;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            deck.push_back({s, r, false});
    for (std::size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[rng() % i]);
    sol::Game game;
    game.drawCount = drawCount;
    sol::GameTestAccess::layout(game, deck);
    return game;
}

// A dealt game after 10 to 80 legal actions chosen at random, a draw being
// one of them.
sol::Game midgame(std::mt19937& rng, unsigned seed, int drawCount)
{
    sol::Game game;
    game.drawCount = drawCount;
    game.deal(seed, 64);
    for (int k = 10 + static_cast<int>(rng() % 71); k > 0; --k) {
        std::vector<sol::Game::Step> actions;
        if (!game.state.piles[sol::stock].empty() || !game.state.piles[sol::waste].empty())
            actions.push_back({});
        for (int p = sol::waste; p <= sol::lastPile; ++p)
            for (int i = 0;
                 i < static_cast<int>(game.state.piles[static_cast<std::size_t>(p)].size()); ++i)
                for (int d = sol::firstFoundation; d <= sol::lastPile; ++d)
                    if (game.canMove(p, i, d))
                        actions.push_back({p, i, d});
        if (actions.empty())
            break;
        const sol::Game::Step s = actions[rng() % actions.size()];
        if (s.source == sol::stock)
            game.draw();
        else
            game.move(s.source, s.index, s.destination);
    }
    game.history.clear();
    game.history.shrink_to_fit();
    return game;
}

void runSet(benchmark::State& state, const std::string& name, const std::vector<sol::Game>& games)
{
    for (auto _ : state) {
        Set set;
        set.name = name;
        set.results.reserve(games.size());
        const std::size_t before = liveBytes.load();
        double total = 0;
        for (const sol::Game& game : games) {
            set.results.push_back(analyseOne(game));
            total += set.results.back().ms;
        }
        set.heldAfter = liveBytes.load() > before ? liveBytes.load() - before : 0;
        state.SetIterationTime(total / 1e3);
        sets.push_back(std::move(set));
    }
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size()) + 0.999999) - 1;
    return v[std::min(at, v.size() - 1)];
}

void printSummary()
{
    std::printf("\nAnalysis at the default budget (%llu positions), one position at a time\n",
                static_cast<unsigned long long>(sol::Budget{}.positions));
    std::printf("%-22s %6s %9s %7s %8s %10s %9s %10s %9s %10s\n", "set", "count", "winnable",
                "lost", "unknown", "median ms", "p99 ms", "worst ms", "Mpos/s", "peak MiB");
    for (const Set& set : sets) {
        std::vector<double> ms;
        int counts[3] = {};
        double positions = 0;
        double total = 0;
        std::size_t peak = 0;
        for (const Result& r : set.results) {
            ms.push_back(r.ms);
            ++counts[static_cast<int>(r.verdict)];
            positions += static_cast<double>(r.positions);
            total += r.ms;
            peak = std::max(peak, r.peakBytes);
        }
        const double n = static_cast<double>(set.results.size());
        const double unknownShare = 100.0 * counts[2] / n;
        const double median = percentile(ms, 0.5);
        const double p99 = percentile(ms, 0.99);
        std::printf("%-22s %6zu %8.1f%% %6.1f%% %7.1f%% %10.2f %9.1f %10.0f %9.2f %10.1f\n",
                    set.name.c_str(), set.results.size(), 100.0 * counts[0] / n,
                    100.0 * counts[1] / n, unknownShare, median, p99, percentile(ms, 1.0),
                    positions / total / 1e3, static_cast<double>(peak) / (1 << 20));
        std::printf("%-22s targets: unknown < 1 %% %s, median < 5 ms %s, p99 < 500 ms %s; heap "
                    "held after the calls: %zu bytes\n",
                    "", unknownShare < 1 ? "held" : "NOT HELD", median < 5 ? "held" : "NOT HELD",
                    p99 < 500 ? "held" : "NOT HELD", set.heldAfter);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    takeOwnFlags(
        argc, argv,
        {{"--analyse_deals=", &dealsPerDrawCount}, {"--analyse_midgame=", &midgamePositions}});
    // The sets are fixed: the same positions in every run.
    std::vector<std::vector<sol::Game>> games(3);
    std::mt19937 rng(20240521);
    for (int k = 0; k < dealsPerDrawCount; ++k)
        games[0].push_back(randomDeal(rng, 1));
    for (int k = 0; k < dealsPerDrawCount; ++k)
        games[1].push_back(randomDeal(rng, 3));
    for (int k = 0; k < midgamePositions; ++k)
        games[2].push_back(midgame(rng, static_cast<unsigned>(k / 2 + 1), 1 + 2 * (k % 2)));
    const char* names[3] = {"random deals, draw 1", "random deals, draw 3", "mid-game, draw 1+3"};
    for (int s = 0; s < 3; ++s)
        benchmark::RegisterBenchmark(("analyse/" + std::string(names[s])).c_str(), runSet,
                                     std::string(names[s]), games[static_cast<std::size_t>(s)])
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
