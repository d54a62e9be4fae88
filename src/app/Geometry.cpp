// Where every pile and every card of a fan lies on the board.
#include "Geometry.h"

#include <algorithm>
#include <cmath>

#include "ProgramState.h"

namespace {

int pileSize(int p) { return static_cast<int>(game.state.piles[p].size()); }

// The cards from i to the top of pile p as they lie.
SDL_Rect cardsFrom(int p, int i)
{
    // The height runs from this card's top edge to the lower edge of the pile's last card. In a
    // column of five, card 2 starts at 254 and the last card at 304, so the height is 304 + 112 -
    // 254 = 162.
    const SDL_Rect first = visibleCard(p, i);
    if (!sol::isColumn(p))
        return first;
    const SDL_Rect top = visibleCard(p, pileSize(p) - 1);
    return {first.x, first.y, first.w, top.y + top.h - first.y};
}

// The waste's fan when it holds `cards` cards.
SDL_Rect wasteFan(int cards)
{
    // The lower bound keeps one card's width for an empty waste. The clamp needs a drawCount of at
    // least 1, or its bounds would cross.
    const int shown = std::clamp(std::min(cards, game.drawCount), 1, game.drawCount);
    return {wasteX, topRowY, CW + wasteFanStep * (shown - 1), CH};
}

}  // namespace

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
    // The step comes from the running game's pile, so this holds for the live state only;
    // cardCorner serves any other state.
    return tableauY + i * gap(p);
}

int gap(int p) { return columnGap(static_cast<int>(game.state.piles[p].size())); }

int columnGap(int cards)
{
    // Signed, so an empty column gives max(1, -1) = 1 and not a huge count.
    return std::min(maxColumnGap, columnSpread / std::max(1, cards - 1));
}

SDL_Point cardCorner(const sol::State& state, int drawCount, int p, int i)
{
    const int n = static_cast<int>(state.piles[p].size());
    if (sol::isColumn(p))
        return {px(p), tableauY + i * columnGap(n)};
    if (p == sol::waste)
        return {wasteX + wasteFanStep * wasteSlot(i, n, drawCount), topRowY};
    return {px(p), topRowY};
}

// With n = 5 and drawCount = 3, cards 2, 3 and 4 get slots 0, 1 and 2; cards 0 and 1 come out
// negative and are raised to 0.
int wasteSlot(int j, int n, int drawCount) { return std::max(0, j + std::min(drawCount, n) - n); }

SDL_Rect visibleCard(int p, int i)
{
    if (i < 0)  // the outline reaches one unit beyond a card
        return {px(p), py(p, 0), CW + 1, CH + 1};
    const int n = static_cast<int>(game.state.piles[p].size());
    int x = px(p);
    if (p == sol::waste)
        x += wasteFanStep * wasteSlot(i, n, game.drawCount);
    if (!sol::isColumn(p) || i >= n - 1)
        return {x, py(p, i), CW, CH};
    // The strip is exactly one fan step high, so neighbouring cards' areas neither overlap nor
    // leave a gap.
    return {x, py(p, i), CW, py(p, i + 1) - py(p, i)};
}

int gameMenuRow(int x, int y)
{
    if (x < 0 || x > gameMenuRight || y < gameMenuRowsTop || y > gameMenuBottom)
        return -1;
    // The last row is taller than the pitch: y = 286 to 293 would divide to 8, so the result is
    // held at 7.
    return std::min((y - gameMenuRowsTop) / gameMenuPitch, gameMenuEntries - 1);
}

SDL_Rect gameMenuRowArea(int row)
{
    const int top = gameMenuRowsTop + gameMenuPitch * row + 1;
    const int bottom =
        row == gameMenuEntries - 1 ? gameMenu.y + gameMenu.h - 3 : top + gameMenuPitch - 2;
    return {gameMenu.x + 2, top, gameMenu.w - 4, bottom - top};
}

SDL_Rect statusRoom(int labelWidth)
{
    const int x = drawModeLabel.x + labelWidth + statusGap;
    // A label too wide for the bar gives a width of 0, never a negative one.
    return {x, statusBar.y, std::max(0, scoreLabel.x - statusGap - x), statusBar.h};
}

std::vector<SDL_FPoint> hintArrow(const SDL_Rect& start, const SDL_Rect& target, bool turnover)
{
    const auto middle = [](const SDL_Rect& r) {
        // A fan of waste cards: the height of one card at most.
        return SDL_FPoint{static_cast<float>(r.x) + static_cast<float>(r.w) / 2.0f,
                          static_cast<float>(r.y) + static_cast<float>(std::min(r.h, CH)) / 2.0f};
    };
    const SDL_FPoint from = middle(start);
    const SDL_FPoint to = middle(target);
    if (!turnover)
        return {from, to};
    // Half an ellipse over the line between the two middles.
    constexpr int pieces = 24;
    constexpr float rise = 44.0f;
    constexpr float pi = 3.14159265f;
    const SDL_FPoint centre{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f};
    // Signed, so that angle 0 falls on `from` and angle pi on `to`, whichever lies further left.
    // The arch's 25 points thus run from tail to head.
    const float reach = (from.x - to.x) / 2.0f;
    std::vector<SDL_FPoint> arch;
    for (int k = 0; k <= pieces; ++k) {
        const float angle = pi * static_cast<float>(k) / pieces;
        arch.push_back({centre.x + reach * std::cos(angle), centre.y - rise * std::sin(angle)});
    }
    return arch;
}

// Reads the piles as they are now, so the step must not have been played yet. An empty destination
// gives index -1, which visibleCard answers with the outline.
HintAreas hintAreas(const sol::Game::Step& step)
{
    if (step.source != sol::stock)
        return {cardsFrom(step.source, step.index),
                visibleCard(step.destination, pileSize(step.destination) - 1),
                visibleCard(step.source, step.index)};
    const int stockCards = pileSize(sol::stock);
    const int wasteCards = pileSize(sol::waste);
    if (stockCards == 0)
        return {wasteFan(wasteCards), visibleCard(sol::stock, -1), wasteFan(wasteCards)};
    const SDL_Rect stockTop = visibleCard(sol::stock, stockCards - 1);
    // A stock shorter than drawCount adds only what it has.
    return {stockTop, wasteFan(wasteCards + std::min(game.drawCount, stockCards)), stockTop};
}
