// Drop targets: the pile under the pointer first, then the one the dragged
// card overlaps most, so a card let go a little beside its target still
// lands there.
#include "Drop.h"

#include <algorithm>

#include "Geometry.h"

namespace {

int pileSize(const sol::Game& game, int p) { return static_cast<int>(game.state.piles[p].size()); }

// Shared area in square board units; rectangles that only touch along an edge give 0.
int overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both.w * both.h : 0;
}

}  // namespace

SDL_Rect pileArea(const sol::Game& game, int p)
{
    const int n = pileSize(game, p);
    const SDL_Point anchor = cardCorner(game.state, game.drawCount, p, 0);
    const SDL_Rect top = landingArea(game, p);
    // Only the waste spreads sideways: with drawCount 3 and two cards left, fan is 2 and the area
    // is one wasteFanStep wider than a card.
    const int fan = p == sol::waste ? std::min(game.drawCount, n) : 0;
    return {px(p), anchor.y, CW + wasteFanStep * std::max(0, fan - 1), top.y + CH - anchor.y};
}

SDL_Rect landingArea(const sol::Game& game, int p)
{
    // For an empty pile the clamp asks for index 0 instead of -1, the same corner as pileArea's
    // anchor, so that area comes out CH high.
    const int n = pileSize(game, p);
    const SDL_Point corner = cardCorner(game.state, game.drawCount, p, std::max(0, n - 1));
    return {corner.x, corner.y, CW, CH};
}

int pileUnder(const sol::Game& game, SDL_Point at)
{
    for (int p = sol::stock; p < sol::pileCount; ++p) {
        const SDL_Rect area = pileArea(game, p);
        if (SDL_PointInRect(&at, &area) == SDL_TRUE)
            return p;
    }
    return -1;
}

int dropTarget(const sol::Game& game, int from, int index, const SDL_Rect& lead, SDL_Point pointer)
{
    const int under = pileUnder(game, pointer);
    if (under == from)
        return -1;
    // With the pointer over no pile, under is -1 here, so canMove has to refuse that number.
    if (game.canMove(from, index, under))
        return under;
    int best = -1;
    int most = 0;
    for (int p = sol::firstFoundation; p < sol::pileCount; ++p) {
        if (!game.canMove(from, index, p))
            continue;
        // As most starts at 0, a pile that lead does not overlap is never chosen.
        if (const int covered = overlap(lead, landingArea(game, p)); covered > most) {
            best = p;
            most = covered;
        }
    }
    return best;
}
