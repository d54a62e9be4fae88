// Prints the winning line of the game the program deals first for a given
// seed (cap 64, one-card draw) as pointer presses in board units, so the
// end-to-end scripts can play it with the mouse, or with "keys" as the
// keys that play it with the keyboard alone:
//
//   dealinfo SEED          the presses below
//   dealinfo SEED keys     one line of xdotool key names per step: the arrows
//                          that take the focus there and Return
//   dealinfo SEED random DRAW N RNG
//                          the same for N random legal actions (std::mt19937
//                          seeded with RNG picks among them: every move from
//                          the waste or a column that the rules allow, by
//                          source pile, card and target, then a draw) from
//                          the deal of SEED with DRAW-card draw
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
#include <random>
#include <string>
#include <vector>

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

// The keyboard focus as a player reads its rules: Left and Right walk the
// thirteen piles in their order and land on the top card, Up and Down step
// through a column's face-up cards, and the focus keeps its card while that
// card stays face up where it was (else it is on its pile's top card).
struct Focus {
    int pile = 0;
    int index = -1;

    int card(const sol::Game& g) const
    {
        const sol::Pile& cards = g.state.piles[pile];
        const int top = static_cast<int>(cards.size()) - 1;
        if (pile < 6 || index < 0 || index > top || !cards[index].up)
            return top;
        return index;
    }

    // The keys that take the focus to card i of pile p, then Return.
    std::string keysTo(const sol::Game& g, int p, int i)
    {
        std::string keys;
        const int right = (p - pile + 13) % 13;
        const int left = (pile - p + 13) % 13;
        for (int n = 0; n < std::min(right, left); ++n)
            keys += right <= left ? "Right " : "Left ";
        if (p != pile) {
            pile = p;
            index = static_cast<int>(g.state.piles[p].size()) - 1;
        }
        if (p >= 6) {
            for (int at = card(g); at > i; --at)
                keys += "Up ";
            for (int at = card(g); at < i && at >= 0; ++at)
                keys += "Down ";
            index = i;
        }
        return keys + "Return";
    }
};

// A line as keys; the certificate's foundations are the ones a press on a
// foundation moves to, so it is played as it stands.
int printKeys(sol::Game game, const std::vector<sol::Game::Step>& line, bool mustWin)
{
    Focus focus;
    for (const sol::Game::Step& s : line) {
        if (s.source == 0) {
            std::printf("%s\n", focus.keysTo(game, 0, -1).c_str());
            game.draw();
            continue;
        }
        const std::string pick = focus.keysTo(game, s.source, s.index);
        const int top = static_cast<int>(game.state.piles[s.destination].size()) - 1;
        const std::string put = focus.keysTo(game, s.destination, top);
        std::printf("%s %s\n", pick.c_str(), put.c_str());
        if (!game.move(s.source, s.index, s.destination)) {
            std::fprintf(stderr, "dealinfo: the certificate does not replay\n");
            return 1;
        }
    }
    if (mustWin && !game.won()) {
        std::fprintf(stderr, "dealinfo: the certificate does not win\n");
        return 1;
    }
    return 0;
}

std::vector<sol::Game::Step> legalActions(const sol::Game& g)
{
    std::vector<sol::Game::Step> actions;
    for (int p = 1; p <= 12; ++p)
        for (int i = 0; i < static_cast<int>(g.state.piles[p].size()); ++i)
            for (int d = 2; d <= 12; ++d)
                if (!isFoundation(p) && g.canMove(p, i, d))
                    actions.push_back({p, i, d});
    if (!g.state.piles[0].empty() || !g.state.piles[1].empty())
        actions.push_back({});
    return actions;
}

std::vector<sol::Game::Step> randomLine(sol::Game game, int actions, unsigned rng)
{
    std::mt19937 random(rng);
    std::vector<sol::Game::Step> line;
    for (int n = 0; n < actions; ++n) {
        const std::vector<sol::Game::Step> legal = legalActions(game);
        if (legal.empty())
            break;
        const sol::Game::Step s = legal[random() % legal.size()];
        if (s.source == 0)
            game.draw();
        else
            game.move(s.source, s.index, s.destination);
        line.push_back(s);
    }
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool keys = argc == 3 && std::string(argv[2]) == "keys";
    const bool random = argc == 6 && std::string(argv[2]) == "random";
    if (argc != 2 && !keys && !random) {
        std::fprintf(stderr, "usage: dealinfo SEED [keys | random DRAW N RNG]\n");
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    sol::Game planned;
    planned.drawCount = random ? std::atoi(argv[3]) : 1;
    planned.deal(seed, 64);
    if (keys)
        return printKeys(planned, planned.solution, true);
    if (random)
        return printKeys(planned,
                         randomLine(planned, std::atoi(argv[4]),
                                    static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10))),
                         false);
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
