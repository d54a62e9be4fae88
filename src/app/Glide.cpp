// The glides. A glide holds the state it ends in, so while glides queue up
// behind one another (Backspace taking back several moves) the table shows
// each step's own state in turn, and the cards of one step fly together. A
// glide starts where the one before it landed, so a queue keeps its pace
// whatever the frame rate.
#include "Glide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>

#include "Geometry.h"
#include "ProgramState.h"

namespace {

constexpr int farAcross = 600;    // units: a glide this long or longer takes longestGlide
constexpr int narrowestEdge = 4;  // units: a card turning over never vanishes

int roundHalfAway(float v) { return static_cast<int>(std::lround(v)); }

// Where every card lies in a state, by suit and rank.
struct Place {
    int pile = -1, index = -1;
    SDL_Point corner{0, 0};
    bool up = false;
};
using Places = std::array<Place, 4 * 16>;

int key(const sol::Card& c) { return c.suit * 16 + c.rank; }

Places placesIn(const sol::State& state, int drawCount)
{
    Places places{};
    for (int p = sol::stock; p < sol::pileCount; ++p) {
        const sol::Pile& pile = state.piles[p];
        for (int j = 0; j < static_cast<int>(pile.size()); ++j)
            places[static_cast<std::size_t>(key(pile[j]))] = {
                p, j, cardCorner(state, drawCount, p, j), pile[j].up};
    }
    return places;
}

struct Glide {
    sol::State after;
    std::vector<CardPath> paths;
    Uint32 duration;
    Uint32 start;
};

std::deque<Glide> glides;
std::vector<CardInFlight> flying;  // the front glide's cards at the last advance

bool over(const Glide& g, Uint32 now)
{
    return static_cast<Sint32>(now - g.start) >= static_cast<Sint32>(g.duration);
}

void dropLanded(Uint32 now)
{
    while (!glides.empty() && over(glides.front(), now))
        glides.pop_front();
}

}  // namespace

float easeOut(float t)
{
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

Uint32 glideDuration(int distance, Uint32 limit)
{
    const auto d = static_cast<Uint32>(std::clamp(distance, 0, farAcross));
    const Uint32 natural = shortestGlide + (longestGlide - shortestGlide) * d / farAcross;
    return std::min(natural, limit);
}

std::vector<CardPath> pathsBetween(const sol::State& before, const sol::State& after, int drawCount)
{
    const Places was = placesIn(before, drawCount);
    // Cards that only turn over lie in their piles, under those that leave
    // them: they go first.
    std::vector<CardPath> paths;
    std::vector<CardPath> travelling;
    for (int p = sol::stock; p < sol::pileCount; ++p) {
        const sol::Pile& pile = after.piles[p];
        for (int j = 0; j < static_cast<int>(pile.size()); ++j) {
            const Place& from = was[static_cast<std::size_t>(key(pile[j]))];
            if (from.pile < 0)
                continue;  // not in `before`: nothing to glide from
            const SDL_Point end = cardCorner(after, drawCount, p, j);
            if (from.corner.x == end.x && from.corner.y == end.y && from.up == pile[j].up)
                continue;
            sol::Card as = pile[j];
            as.up = from.up;
            const bool turnsOnly = from.corner.x == end.x && from.corner.y == end.y;
            (turnsOnly ? paths : travelling).push_back({as, pile[j], from.corner, end, p, j});
        }
    }
    paths.insert(paths.end(), travelling.begin(), travelling.end());
    return paths;
}

int longestWay(const std::vector<CardPath>& paths)
{
    double longest = 0.0;
    for (const CardPath& p : paths)
        longest = std::max(longest, std::hypot(p.end.x - p.start.x, p.end.y - p.start.y));
    return static_cast<int>(std::ceil(longest));
}

CardInFlight inFlight(const CardPath& path, Uint32 elapsed, Uint32 duration)
{
    const float t =
        duration == 0 ? 1.0f : static_cast<float>(elapsed) / static_cast<float>(duration);
    const float e = easeOut(t);
    CardInFlight c{
        path.to, path.start.x + roundHalfAway(static_cast<float>(path.end.x - path.start.x) * e),
        path.start.y + roundHalfAway(static_cast<float>(path.end.y - path.start.y) * e), CW};
    if (path.from.up == path.to.up || e >= 1.0f)
        return c;
    // Turning over: the width follows the cosine of a half turn.
    const float across = std::fabs(std::cos(std::numbers::pi_v<float> * e));
    c.w = std::max(narrowestEdge, roundHalfAway(static_cast<float>(CW) * across));
    c.x += (CW - c.w) / 2;
    if (e < 0.5f)
        c.card = path.from;
    return c;
}

void glideFrom(const sol::State& before, Uint32 now, Uint32 limit)
{
    std::vector<CardPath> paths = pathsBetween(before, game.state, game.drawCount);
    if (paths.empty())
        return;
    const Uint32 duration = glideDuration(longestWay(paths), limit);
    dropLanded(now);
    const Uint32 start = glides.empty() ? now : glides.back().start + glides.back().duration;
    glides.push_back({game.state, std::move(paths), duration, start});
    advanceGlides(now);
}

bool advanceGlides(Uint32 now)
{
    // A change that came without a glide (none should) shows at once.
    if (!glides.empty() && glides.back().after != game.state)
        glides.clear();
    dropLanded(now);
    flying.clear();
    if (glides.empty())
        return false;
    const Glide& g = glides.front();
    for (const CardPath& p : g.paths)
        flying.push_back(inFlight(p, now - g.start, g.duration));
    return true;
}

bool glidesLanded() { return glides.empty(); }

void endGlides()
{
    glides.clear();
    flying.clear();
}

const sol::State* glidePicture() { return glides.empty() ? nullptr : &glides.front().after; }

const std::vector<CardInFlight>& cardsInFlight() { return flying; }

bool landing(int pile, int index)
{
    if (glides.empty())
        return false;
    const std::vector<CardPath>& paths = glides.front().paths;
    return std::any_of(paths.begin(), paths.end(), [pile, index](const CardPath& p) {
        return p.pile == pile && p.index == index;
    });
}
