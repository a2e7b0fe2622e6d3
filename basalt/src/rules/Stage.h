// The five planes that bound the shot's flight: the ceiling and the four
// side walls of the 8 x 8 box.
#pragma once

#include "Vector3.h"

namespace basalt {

struct Plane {
  Vector3 point;
  Vector3 normal;
};

class Stage {
 public:
  enum { CEILING = 0, WALL_X8 = 1, WALL_X0 = 2, WALL_Z8 = 3, WALL_Z0 = 4 };
  static const Plane kPlanes[5];

  // Index of the plane that lies no more than a ball radius ahead of the
  // ball along its path, or -1. When several do, the last one wins.
  static int wallHit(Ray ray);
};

}  // namespace basalt
