#include "Geometry.h"

#include <algorithm>

#include "Actions.h"

int px(int p)
{
    if (p == 0)
        return stockX;
    if (p == 1)
        return wasteX;
    if (p <= 5)
        return foundationX + (p - 2) * columnPitch;
    return tableauX + (p - 6) * columnPitch;
}

int py(int p, int i)
{
    if (p <= 5)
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
