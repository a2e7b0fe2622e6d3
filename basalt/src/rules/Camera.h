// The camera orbits a target point in the horizontal plane; keys and the
// mouse set its motion flags, and every game frame applies them.
#pragma once

#include "Vector3.h"

namespace basalt {

class Camera {
 public:
  static Camera& instance();

  float yaw = 0;  // degrees
  float height = 0;
  Vector3 target{4, 0, 4};
  Vector3 eye{4, 2, 29};
  float distance = 25;

  bool yawLeft = false, yawRight = false, up = false, down = false;
  bool zoomIn = false, zoomOut = false;

  // Applies the flags over frameMs at the given frequency, then places
  // the eye around the target.
  void update(int frameMs, float frequency);
  void clearFlags();
  void reset();
};

}  // namespace basalt
