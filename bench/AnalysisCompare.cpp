// The analysis's results on fixed positions, one line each, for telling
// whether a change of the analysis changed what it answers (a change of
// speed alone must leave every line as it was):
//
//   analysis_compare SHARD SHARDS [ID | PREFIX_]   > results   2> times
//
// stdout: "ID vVERDICT pPOSITIONS nLINE hHASH" (verdict 0 winnable, 1 lost,
// 2 unknown; the line's length and a hash of its steps); stderr: "ID MS".
// The positions: random deals of each draw count (r1_K, r3_K, the decks of
// analyse_bench), mid-game positions (mK), dealt starts (d1_S, d3_S), and
// careless games asked after every action with a store of lost positions
// (cG_A, the line asked for every other time). Each shard takes every
// SHARDS-th position (a careless game as a whole); an ID or a prefix
// ending in "_" picks positions. Sort the outputs of all shards and
// compare them with another build's.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "Solitaire.h"

namespace {

int shard = 0;
int shards = 1;
std::string only;

using benchplay::randomAction;
using benchplay::randomDeal;

std::uint64_t lineHash(const std::vector<sol::Game::Step>& line)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const sol::Game::Step& s : line)
        for (int v : {s.source, s.index, s.destination}) {
            h ^= static_cast<unsigned>(v);
            h *= 1099511628211ull;
        }
    return h;
}

bool picked(const std::string& id)
{
    if (only.empty())
        return true;
    if (only.back() == '_')
        return id.rfind(only, 0) == 0;
    return id == only;
}

// Asks for the analysis of `game`; prints its line where `print`.
void report(const std::string& id, const sol::Game& game, sol::LostPositions* store = nullptr,
            bool preferred = true, bool print = true)
{
    sol::Budget budget;
    budget.lost = store;
    budget.preferredLine = preferred;
    const auto begin = std::chrono::steady_clock::now();
    const sol::Analysis a = sol::analyse(game, budget);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (!print)
        return;
    std::printf("%s v%d p%llu n%zu h%016llx\n", id.c_str(), static_cast<int>(a.verdict),
                static_cast<unsigned long long>(a.positions), a.line.size(),
                static_cast<unsigned long long>(lineHash(a.line)));
    std::fprintf(stderr, "%s %.1f\n", id.c_str(), ms);
}

// "r1_5", "m12", "c3_": names built with snprintf (GCC 12 warns of
// overlaps that are none in chains of string additions).
std::string name(const char* format, int a, int b = 0)
{
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Positions are dealt to the shards in turn, counted over all of them.
long dealt = 0;
bool mine() { return dealt++ % shards == shard; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: analysis_compare SHARD SHARDS [ID | PREFIX_]\n");
        return 2;
    }
    shard = std::atoi(argv[1]);
    shards = std::atoi(argv[2]);
    if (shards < 1 || shard < 0 || shard >= shards) {
        std::fprintf(stderr, "analysis_compare: SHARD must lie in 0 .. SHARDS - 1\n");
        return 2;
    }
    if (argc == 4)
        only = argv[3];

    std::mt19937 deals(20240521);
    for (int k = 0; k < 2000; ++k) {
        const int drawCount = k < 1000 ? 1 : 3;
        const sol::Game game = randomDeal(deals, drawCount);
        const std::string id = name("r%d_%d", drawCount, k % 1000);
        if (mine() && picked(id))
            report(id, game);
    }
    std::mt19937 play(7);
    for (int k = 0; k < 400; ++k) {
        sol::Game game;
        game.drawCount = 1 + 2 * (k % 2);
        game.deal(static_cast<unsigned>(k / 2 + 1), 64);
        for (int n = 10 + static_cast<int>(play() % 71); n > 0 && randomAction(game, play); --n) {
        }
        game.history.clear();
        const std::string id = name("m%d", k);
        if (mine() && picked(id))
            report(id, game);
    }
    for (int seed = 1; seed <= 60; ++seed)
        for (int drawCount : {1, 3}) {
            sol::Game game;
            game.drawCount = drawCount;
            game.deal(static_cast<unsigned>(seed), 64);
            const std::string id = name("d%d_%d", drawCount, seed);
            if (mine() && picked(id))
                report(id, game);
        }
    for (int g = 0; g < 24; ++g) {
        // The store learns from every question of its game, so a game is
        // asked as a whole wherever one of its positions is picked.
        const std::string game = name("c%d_", g);
        if (!mine() || !(only.empty() || only.rfind(game, 0) == 0))
            continue;
        std::mt19937 careless(static_cast<unsigned>(1000 + g));
        sol::Game played;
        played.drawCount = g % 3 == 0 ? 1 : 3;
        played.deal(static_cast<unsigned>(g + 1), 64);
        sol::LostPositions store;
        for (int a = 0; a < 150 && randomAction(played, careless); ++a) {
            sol::Game position = played;
            position.history.clear();
            const std::string id = name("c%d_%d", g, a);
            report(id, position, &store, a % 2 == 0, picked(id));
        }
    }
}
