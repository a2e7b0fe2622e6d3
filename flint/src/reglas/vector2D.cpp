/*
 * Normalisation and rotation of Vector2D, each changing the vector in place.
 */
#include "vector2D.h"

#include <cmath>

void Vector2D::normalise() {
  const float largo = std::sqrt(x * x + y * y);
  if (largo == 0) return;
  x /= largo;
  y /= largo;
}

// The standard rotation matrix: (1, 0) turned by pi/2 gives (0, 1), then the offset is subtracted.
void Vector2D::rotate(float angulo, float offX, float offY) {
  const float c = std::cos(angulo), s = std::sin(angulo);
  const float nx = x * c - y * s;
  const float ny = x * s + y * c;
  x = nx - offX;
  y = ny - offY;
}
