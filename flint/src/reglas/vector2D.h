// 2-D vector of the ball's flight and the cannon's aim.
#pragma once

class Vector2D {
 public:
  float x = 0, y = 0;

  Vector2D() = default;
  Vector2D(float X, float Y) : x(X), y(Y) {}
  ~Vector2D() = default;

  Vector2D operator+(const Vector2D& o) const { return Vector2D(x + o.x, y + o.y); }
  // Divides by the length; a zero vector stays zero.
  void normalise();
  // Mirror about the vertical axis: a rebound from a side wall.
  void Yreflection() { x = -x; }
  // Rotates by `angulo` radians about the origin, then subtracts the offset.
  void rotate(float angulo, float offX, float offY);
};
