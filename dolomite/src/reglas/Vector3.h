// Points, directions and colours of the board: three floats.
#pragma once

#include <cmath>

namespace dolomite {

struct Vector3 {
  float x = 0, y = 0, z = 0;
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float distancia(Vector3 a, Vector3 b) {
  const Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Colours are matched for exact equality: every ball of one colour carries
// the very same three numbers.
struct Color {
  float r = 0, g = 0, b = 0;
};

inline bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Color a, Color b) { return !(a == b); }

}  // namespace dolomite
