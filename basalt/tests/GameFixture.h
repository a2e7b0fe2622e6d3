// Games built from stages given in the test, and shots placed by hand.
#pragma once

#include <cstdlib>
#include <memory>
#include <vector>

#include "Game.h"

namespace basalt::test {

using Stage = std::vector<XMLBall>;

inline std::unique_ptr<Game> gameWith(Stage one, Stage two = {{1, 1, 1, "white"}},
                                      unsigned seed = 7) {
  std::srand(seed);
  return std::make_unique<Game>([one, two](int n) { return n == 1 ? one : two; });
}

// Puts the shot of `colour` at `where` and lets it touch `hit`.
inline void touch(Game& g, Ball* hit, int colour, Vector3 where) {
  Ball* shot = g.currentBall();
  shot->colour = colour;
  shot->moveTo(where);
  g.resolveContact(hit);
}

}  // namespace basalt::test
