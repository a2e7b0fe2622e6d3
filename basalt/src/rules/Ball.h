// A ball of the board, the launcher or an effect list.
#pragma once

#include <memory>

#include "Explosion.h"
#include "Vector3.h"

namespace basalt {

struct Cell {
  int i = 0, j = 0, k = 0;
};

struct Ball {
  Ray ray;
  bool finished = false;   // its burst has no live particle left
  bool exploding = false;  // drawn as its burst instead of a sphere
  bool falling = false;
  int colour = 0;
  Cell cell;
  Explosion explosion;

  explicit Ball(int colour_ = 0) : colour(colour_) {}

  // Moves the ball; its burst's anchor follows.
  void moveTo(const Vector3& p) {
    ray.position = p;
    explosion.moveTo(p);
  }
  // Starts the burst where the ball is.
  void explode() {
    falling = false;
    exploding = true;
    explosion.moveTo(ray.position);
    explosion.reset();
  }
};

}  // namespace basalt
