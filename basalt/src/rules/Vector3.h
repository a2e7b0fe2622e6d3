// Points and directions in world units (y up), and a ball's ray.
#pragma once

#include <cmath>

namespace basalt {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  Vector3() = default;
  Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
  Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
  Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  float dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
  float length() const { return std::sqrt(dot(*this)); }
  // Unit vector; the zero vector stays zero.
  Vector3 normalized() const {
    const float l = length();
    return l > 0 ? *this / l : *this;
  }
};

// Position and velocity (units per frame) of a ball.
struct Ray {
  Vector3 position;
  Vector3 velocity;
};

}  // namespace basalt
