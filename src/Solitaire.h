// The game model: cards, piles, the Klondike rules and scoring, the solver
// that proves a deal winnable, the dealer, and the complete analysis of a
// position. Plain value types, no media layer: everything here can be tested
// and benchmarked without a display.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sol {

// One playing card.
struct Card {
    int suit = 0;     // 0 spades, 1 hearts, 2 diamonds, 3 clubs
    int rank = 0;     // 1 ace, 2-10, 11 jack, 12 queen, 13 king
    bool up = false;  // face up

    bool red() const { return suit == 1 || suit == 2; }

    bool operator==(const Card&) const = default;
};

// Bottom card first; the top of a pile is its last element.
using Pile = std::vector<Card>;

// Pile indices: 0 stock, 1 waste, 2-5 foundations (none tied to a suit),
// 6-12 the tableau columns left to right. The rules test ranges of this
// numbering, so the order is part of the model.
constexpr int deckSize = 52;
constexpr int stock = 0;
constexpr int waste = 1;
constexpr int firstFoundation = 2;  // the four foundations are 2-5
constexpr int firstColumn = 6;      // the seven columns are 6-12
constexpr int lastPile = 12;
constexpr int pileCount = 13;
constexpr int foundationCount = 4;
constexpr int columnCount = 7;
constexpr bool isFoundation(int p) { return p >= firstFoundation && p < firstColumn; }
constexpr bool isColumn(int p) { return p >= firstColumn && p <= lastPile; }

struct State {
    std::array<Pile, pileCount> piles;
    int score = 0;         // never below 0
    bool started = false;  // changed since the deal (and not all undone)

    bool operator==(const State&) const = default;
};

class Game {
public:
    // One step of a winning line: source 0 is a draw from the stock (index
    // and destination then 0); otherwise a move of the cards from `index` to
    // the top of pile `source` onto pile `destination`.
    struct Step {
        int source = 0;
        int index = 0;
        int destination = 0;

        bool operator==(const Step&) const = default;
    };

    State state;
    std::vector<State> history;  // snapshots before each change, oldest first
    std::vector<State> undone;   // positions taken back by undo, the latest last
    int drawCount = 1;           // cards turned per draw: 1 or 3
    std::vector<Step> solution;  // the winning line of the current deal

    // Deals a game that the solver has proved winnable and leaves the proof
    // in `solution`: a pure function of seed, cap and drawCount.
    void deal(unsigned seed, unsigned maxRandomAttempts);

    void remember();
    bool undo();
    // Plays again the change most recently taken back by undo; a new move,
    // draw or deal forgets what could be redone.
    bool redo();

    bool sequence(int p, int i) const;
    bool canMove(int p, int i, int dest) const;
    bool move(int p, int i, int dest);
    void draw();
    bool autoMove(int p, int i);
    bool won() const;

    // The cards of every pile as bytes, pile ends marked: equal exactly for
    // the same cards in the same places (score and flags left out).
    static std::string position(const State& state);

private:
    friend struct GameTestAccess;  // lets the tests reach the private members

    void layout(Pile cards);
    bool findSolution(std::vector<Step>& path, bool foundationsOnly) const;
};

// Whether a position can still be won, playing with full information (the
// face-down cards known) and the game's draw count.
enum class Verdict { winnable, lost, unknown };

// Positions proven lost by earlier analyses of one game, so that the next
// analysis of a neighbouring position (the next move, the previous one, the
// next hint) starts with them; and the last lines given with
// Budget::preferredLine, so that a position on one of them is answered with
// the rest of it and hints asked one at a time keep to one line. Bounded
// (131,072 positions, about 4 MiB, and eight lines); the
// owner clears it for a new deal. A store that meets the cards of another
// game starts afresh by itself, so one kept too long costs time, never a
// wrong verdict. One analysis at a time may use a store.
class LostPositions {
public:
    LostPositions();
    ~LostPositions();
    LostPositions(const LostPositions&) = delete;
    LostPositions& operator=(const LostPositions&) = delete;

    void clear();
    std::size_t size() const;  // positions held

private:
    friend struct LostPositionsAccess;  // the analysis reads and extends it
    struct Store;
    std::unique_ptr<Store> store_;
};

// Every step the rules allow from the game's position: a draw while stock
// or waste holds a card, then every move `canMove` accepts (off the
// foundations and between them too), by source pile, card and destination.
std::vector<Game::Step> legalSteps(const Game& game);

struct Budget {
    // Distinct positions the search may visit; at the default the search
    // holds under 125 MiB at its largest (24 bytes a position and the
    // index's 4 a slot, at most 80 % full).
    std::uint64_t positions = 4'000'000;
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop early
    LostPositions* lost = nullptr;              // proofs kept from and for other analyses
    // The line as a person would play it: few turnovers of the waste and a
    // first step a good player would choose. Off, the line is the search's
    // own, found faster, where only the verdict is wanted.
    bool preferredLine = true;
};

struct Analysis {
    Verdict verdict = Verdict::unknown;
    std::vector<Game::Step> line;  // winnable: steps from this position to a win, in Step's meaning
    std::uint64_t positions = 0;   // distinct positions visited
};

// Searches every way of playing on from game.state. `winnable` comes with a
// line that `draw` and `move` replay from game.state to a win; `lost` means
// no sequence of legal actions wins; `unknown` means the budget or the
// cancel flag ended the search first, or the state is not one the rules can
// reach from a deal (cards twice, foundations out of order, a face-down
// waste card, a draw count below 1). Deterministic (with a store, given
// what the store holds: a position on a line it gave before gets the rest
// of that line), and safe to call from several threads at once; all its
// memory is given back to the system before it returns (but for what it
// adds to `lost`).
Analysis analyse(const Game& game, const Budget& budget = {});

}  // namespace sol
