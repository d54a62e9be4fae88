// Prints the winning line of the game the program deals first for a given
// seed (cap 64, one-card draw) as pointer presses in board units, so the
// end-to-end scripts can play it with the mouse:
//
//   draw  X Y                      press the stock
//   move  SX SY DX DY KIND CARDS TO N
//                                  press the card at (SX, SY), then the
//                                  target at (DX, DY); KIND is "foundation"
//                                  or "column", CARDS how many cards move, TO
//                                  the target pile and N how many cards it
//                                  held before — for the scripts' checks
//
// The certificate names foundations by index, but the program's auto-move
// puts an ace on the first empty foundation; so the line is replayed on a
// second game where every foundation is chosen by the card instead, and the
// presses are computed on that one. The board positions follow the board's
// fixed layout, written out here again on purpose: the scripts then check the
// program against an independent statement of where its cards lie.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Solitaire.h"

namespace {

int px(int p)
{
    if (p == 0)
        return 24;
    if (p == 1)
        return 126;
    if (p <= 5)
        return 330 + (p - 2) * 102;
    return 24 + (p - 6) * 102;
}

int gap(const sol::Game& g, int p)
{
    const int n = static_cast<int>(g.state.piles[p].size());
    return std::min(25, 300 / std::max(1, n - 1));
}

int py(const sol::Game& g, int p, int i) { return p <= 5 ? 58 : 204 + i * gap(g, p); }

// A point well inside the visible part of card i of pile p (one-card draw:
// the waste shows its top card alone, at the anchor).
void cardPoint(const sol::Game& g, int p, int i, int& x, int& y)
{
    const int n = static_cast<int>(g.state.piles[p].size());
    x = px(p) + 40;
    y = py(g, p, i) + (p >= 6 && i < n - 1 ? gap(g, p) / 2 : 50);
}

// A point on the pile as a target: its top card, or its empty place.
void targetPoint(const sol::Game& g, int p, int& x, int& y)
{
    const int n = static_cast<int>(g.state.piles[p].size());
    cardPoint(g, p, std::max(0, n - 1), x, y);
}

bool isFoundation(int p) { return p >= 2 && p <= 5; }

// The foundation of `actual` that matches the one the certificate means in
// `planned`: the one holding the same top card, or for an ace the first one
// the program's auto-move would choose.
int mapFoundation(const sol::Game& planned, const sol::Game& actual, int f, sol::Card moving,
                  bool onto)
{
    if (onto) {
        for (int d = 2; d <= 5; ++d) {
            const sol::Pile& pile = actual.state.piles[d];
            if (moving.rank == 1 ? pile.empty()
                                 : !pile.empty() && pile.back().suit == moving.suit &&
                                       pile.back().rank == moving.rank - 1)
                return d;
        }
        return f;
    }
    const sol::Card top = planned.state.piles[f].back();
    for (int d = 2; d <= 5; ++d)
        if (!actual.state.piles[d].empty() && actual.state.piles[d].back() == top)
            return d;
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dealinfo SEED\n");
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    sol::Game planned;
    planned.drawCount = 1;
    planned.deal(seed, 64);
    sol::Game actual = planned;
    for (const sol::Game::Step& s : planned.solution) {
        int x, y, dx, dy;
        if (s.source == 0) {
            targetPoint(actual, 0, x, y);
            std::printf("draw %d %d\n", x, y);
            planned.draw();
            actual.draw();
            continue;
        }
        const sol::Card moving = planned.state.piles[s.source][s.index];
        const int from = isFoundation(s.source)
                             ? mapFoundation(planned, actual, s.source, moving, false)
                             : s.source;
        const int to = isFoundation(s.destination)
                           ? mapFoundation(planned, actual, s.destination, moving, true)
                           : s.destination;
        cardPoint(actual, from, s.index, x, y);
        targetPoint(actual, to, dx, dy);
        const int cards = static_cast<int>(actual.state.piles[from].size()) - s.index;
        std::printf("move %d %d %d %d %s %d %d %zu\n", x, y, dx, dy,
                    isFoundation(to) ? "foundation" : "column", cards, to,
                    actual.state.piles[to].size());
        if (!planned.move(s.source, s.index, s.destination) || !actual.move(from, s.index, to)) {
            std::fprintf(stderr, "dealinfo: the certificate does not replay\n");
            return 1;
        }
    }
    if (!actual.won()) {
        std::fprintf(stderr, "dealinfo: the certificate does not win\n");
        return 1;
    }
    return 0;
}
