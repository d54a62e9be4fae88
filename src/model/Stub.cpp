// Placeholder until the model lands.
#include "Solitaire.h"
namespace sol {
void Game::deal(unsigned, unsigned) {}
void Game::remember() {}
bool Game::undo() { return false; }
bool Game::sequence(int, int) const { return false; }
bool Game::canMove(int, int, int) const { return false; }
// Refuses every move, in agreement with canMove, and leaves piles and score as they were.
bool Game::move(int, int, int) { return false; }
void Game::draw() {}
bool Game::autoMove(int, int) { return false; }
bool Game::won() const { return false; }
void Game::layout(Pile) {}
std::string Game::position(const State&) { return {}; }
// Gives false without touching path, so steps already in it stay there.
bool Game::findSolution(std::vector<Step>&, bool) const { return false; }
}
