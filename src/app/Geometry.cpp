// Where every pile and every card of a fan lies on the board.
#include "Geometry.h"

#include <algorithm>

#include "ProgramState.h"

int px(int p)
{
    if (p == sol::stock)
        return stockX;
    if (p == sol::waste)
        return wasteX;
    if (sol::isFoundation(p))
        return foundationX + (p - sol::firstFoundation) * columnPitch;
    return tableauX + (p - sol::firstColumn) * columnPitch;
}

int py(int p, int i)
{
    if (!sol::isColumn(p))
        return topRowY;
    return tableauY + i * gap(p);
}

int gap(int p)
{
    // Signed, so an empty column gives max(1, -1) = 1 and not a huge count.
    const int n = static_cast<int>(game.state.piles[p].size());
    return std::min(maxColumnGap, columnSpread / std::max(1, n - 1));
}

int wasteSlot(int j, int n, int drawCount) { return std::max(0, j + std::min(drawCount, n) - n); }
