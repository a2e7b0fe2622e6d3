/*
 * Moves the one shared camera each frame from its flags: yaw and height by a turn that grows with
 * the frame time over the frequency, the distance within its zoom range, then the eye on a circle
 * about the target at a fixed height of 2.
 */
#include "Camera.h"

#include <cmath>

namespace basalt {

Camera& Camera::instance() {
  static Camera camera;
  return camera;
}

void Camera::update(int frameMs, float frequency) {
  const float dt = frameMs / 1000.0f;
  // At 16 ms and frequency 1 the turn is 0.016 * 360 = 5.76, used as degrees of yaw and as units
  // of height.
  const float turn = dt * 360 / frequency;
  if (yawLeft) yaw -= turn;
  if (yawRight) yaw += turn;
  if (up) height += turn;
  if (down) height -= turn;
  target.y = height;
  const float zoom = dt * 80 / frequency;
  if (zoomIn && distance > 15) distance -= zoom;
  if (zoomOut && distance < 30) distance += zoom;
  const double radians = yaw * 3.1415926535 / 180.0;
  eye.x = static_cast<float>(std::sin(radians) * distance + target.x);
  eye.y = 2;
  eye.z = static_cast<float>(std::cos(radians) * distance + target.z);
}

void Camera::clearFlags() { yawLeft = yawRight = up = down = zoomIn = zoomOut = false; }

void Camera::reset() { *this = Camera(); }

}  // namespace basalt
