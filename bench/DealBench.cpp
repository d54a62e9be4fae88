// Time per deal over seeds 1-2000 with both draw counts, for the model and,
// in the same run, for the literal reading of the rules kept beside the model
// tests. Each deal is timed alone (manual timing); a seed's time is the best
// of --deal_repeats runs, which takes scheduler noise out of the worst case
// for both sides alike. A summary table with the ratios follows the
// benchmark output, and the two sides' deals are compared card for card and
// step for step.
//
//   deal_bench [--deal_repeats=N] [--deal_seeds=N] [benchmark flags]
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "OwnFlags.h"
#include "Solitaire.h"
#ifdef PELMO_HAVE_LITERAL
#include "LiteralSolver.h"
#endif

namespace {

constexpr unsigned dealCap = 64;  // what the application passes
unsigned seedCount = 2000;
int repeats = 3;

using Dealer = std::function<void(sol::Game&, unsigned seed)>;

struct Timing {
    double meanUs = 0;
    double p99Us = 0;
    double worstUs = 0;
    unsigned worstSeed = 0;
    std::vector<double> times;              // one per seed, microseconds
    std::vector<std::size_t> fingerprints;  // one per seed, to compare the sides
};

// Mean, p99 and worst of a set of per-deal times.
void summarise(Timing& t)
{
    std::vector<double> sorted = t.times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double v : sorted)
        total += v;
    t.meanUs = total / static_cast<double>(sorted.size());
    const std::size_t p99 = (sorted.size() * 99 + 99) / 100 - 1;  // ceil(0.99 n) - 1
    t.p99Us = sorted[std::min(p99, sorted.size() - 1)];
    t.worstUs = sorted.back();
}

// (side, draw count) -> timing
std::map<std::pair<std::string, int>, Timing> results;

std::size_t fingerprint(const sol::Game& g)
{
    std::size_t h = 1469598103934665603ull;
    auto mix = [&h](int v) { h = (h ^ static_cast<std::size_t>(v + 1)) * 1099511628211ull; };
    for (const sol::Pile& pile : g.state.piles) {
        mix(-1);
        for (const sol::Card& c : pile)
            mix(c.suit * 100 + c.rank * 2 + (c.up ? 1 : 0));
    }
    for (const sol::Game::Step& s : g.solution) {
        mix(s.source);
        mix(s.index);
        mix(s.destination);
    }
    return h;
}

void runDeals(benchmark::State& state, const std::string& side, const Dealer& dealer, int drawCount)
{
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Timing t;
        std::vector<double> times;
        times.reserve(seedCount);
        double total = 0;
        for (unsigned seed = 1; seed <= seedCount; ++seed) {
            double best = 1e300;
            std::size_t print = 0;
            for (int r = 0; r < repeats; ++r) {
                sol::Game g;
                g.drawCount = drawCount;
                const auto begin = clock::now();
                dealer(g, seed);
                const auto end = clock::now();
                benchmark::DoNotOptimize(g.solution.data());
                best =
                    std::min(best, std::chrono::duration<double, std::micro>(end - begin).count());
                print = fingerprint(g);
            }
            times.push_back(best);
            t.fingerprints.push_back(print);
            total += best;
            if (best > t.worstUs) {
                t.worstUs = best;  // summarise() finds it again; the seed is kept here
                t.worstSeed = seed;
            }
        }
        state.SetIterationTime(total / 1e6);
        t.times = std::move(times);
        summarise(t);
        state.counters["mean_us"] = t.meanUs;
        state.counters["p99_us"] = t.p99Us;
        state.counters["worst_us"] = t.worstUs;
        state.counters["worst_seed"] = t.worstSeed;
        results[{side, drawCount}] = std::move(t);
    }
}

// Bytes handed out by malloc, counting the large blocks it maps by themselves
// (the history's own array soon becomes one).
std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Heap held by the history of a long game: every action keeps one whole
// snapshot of the table by design, so this is the cost of a long session.
void historyMemory(benchmark::State& state)
{
    const int actions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        sol::Game g;
        g.drawCount = 1;
        g.deal(42, dealCap);
        g.history.shrink_to_fit();
        const std::size_t before = heapInUse();
        // Draw through the stock again and again: each draw is one action and
        // one snapshot, with all 52 cards on the table throughout.
        for (int a = 0; a < actions; ++a)
            g.draw();
        const std::size_t after = heapInUse();
        benchmark::DoNotOptimize(g.history.data());
        state.counters["snapshots"] = static_cast<double>(g.history.size());
        state.counters["heap_kib"] = static_cast<double>(after - before) / 1024.0;
        state.counters["bytes_per_snapshot"] =
            static_cast<double>(after - before) / static_cast<double>(g.history.size());
    }
}

void printRatio(const char* label, const Timing& a, const Timing& b)
{
    std::printf("%-6s %-8s %11.1fx %11.1fx %11.1fx   (target: mean >= 30x, worst >= 20x) %s\n",
                label, "ratio", b.meanUs / a.meanUs, b.p99Us / a.p99Us, b.worstUs / a.worstUs,
                b.meanUs >= 30 * a.meanUs && b.worstUs >= 20 * a.worstUs ? "held" : "NOT HELD");
}

void printSummary()
{
    std::printf("\nDeal time per deal over seeds 1-%u, cap %u, best of %d runs per seed\n",
                seedCount, dealCap, repeats);
    std::printf("%-6s %-8s %12s %12s %12s %10s\n", "draw", "side", "mean [us]", "p99 [us]",
                "worst [us]", "worst seed");
    for (int drawCount : {1, 3}) {
        for (const char* side : {"model", "literal"}) {
            auto it = results.find({side, drawCount});
            if (it == results.end())
                continue;
            const Timing& t = it->second;
            std::printf("%-6d %-8s %12.1f %12.1f %12.1f %10u\n", drawCount, side, t.meanUs, t.p99Us,
                        t.worstUs, t.worstSeed);
        }
        auto m = results.find({"model", drawCount});
        auto l = results.find({"literal", drawCount});
        if (m == results.end() || l == results.end())
            continue;
        const Timing& a = m->second;
        const Timing& b = l->second;
        std::size_t differing = 0;
        for (std::size_t s = 0; s < a.fingerprints.size() && s < b.fingerprints.size(); ++s)
            differing += a.fingerprints[s] != b.fingerprints[s];
        printRatio(std::to_string(drawCount).c_str(), a, b);
        std::printf("%-6d deals differing between model and literal: %zu of %zu\n", drawCount,
                    differing, a.fingerprints.size());
    }
    // Both draw counts as one population of deals.
    Timing both[2];
    const char* sides[2] = {"model", "literal"};
    for (int k = 0; k < 2; ++k)
        for (int drawCount : {1, 3}) {
            auto it = results.find({sides[k], drawCount});
            if (it != results.end())
                both[k].times.insert(both[k].times.end(), it->second.times.begin(),
                                     it->second.times.end());
        }
    if (both[0].times.empty() || both[0].times.size() != both[1].times.size())
        return;
    for (int k = 0; k < 2; ++k) {
        summarise(both[k]);
        std::printf("%-6s %-8s %12.1f %12.1f %12.1f\n", "1+3", sides[k], both[k].meanUs,
                    both[k].p99Us, both[k].worstUs);
    }
    printRatio("1+3", both[0], both[1]);
}

}  // namespace

int main(int argc, char** argv)
{
    int seeds = static_cast<int>(seedCount);
    takeOwnFlags(argc, argv, {{"--deal_repeats=", &repeats}, {"--deal_seeds=", &seeds}});
    seedCount = static_cast<unsigned>(seeds);
    const Dealer model = [](sol::Game& g, unsigned seed) { g.deal(seed, dealCap); };
#ifdef PELMO_HAVE_LITERAL
    const Dealer literal = [](sol::Game& g, unsigned seed) { literalDeal(g, seed, dealCap); };
#endif
    for (int drawCount : {1, 3}) {
        const std::string suffix = "/draw:" + std::to_string(drawCount);
        benchmark::RegisterBenchmark(("deal/model" + suffix).c_str(), runDeals, "model", model,
                                     drawCount)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
#ifdef PELMO_HAVE_LITERAL
        benchmark::RegisterBenchmark(("deal/literal" + suffix).c_str(), runDeals, "literal",
                                     literal, drawCount)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
#endif
    }
    benchmark::RegisterBenchmark("history/draws", historyMemory)
        ->Arg(1000)
        ->Arg(10000)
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
