/*
 * Works out the lens flare's geometry. flarePositions spreads the 15 table elements along the line
 * from the light P to the point eye + target * |eye - P|, each placed by its k and g0.
 * extractFrustum multiplies the GL projection and modelview matrices and takes six normalised clip
 * planes from the product, which sphereInFrustum then tests a sphere against.
 */
#include "Flare.h"

#include <cmath>

namespace basalt {

const FlareElement kFlareElements[15] = {
    {BIG_GLOW, 0.6f, 0.6f, 0.8f, 1.0f, 1.0f, 0, 0},
    {HARD_GLOW, 0.9f, 0.6f, 0.4f, 0.5f, 0.3f, 0.1f, 0.9f},
    {HALO, 0.8f, 0.5f, 0.6f, 0.5f, 0.8f, 0.15f, 0.85f},
    {HALO, 0.9f, 0.2f, 0.1f, 0.5f, 0.4f, 0.215f, 0.785f},
    {HALO, 0.7f, 0.7f, 0.4f, 0.5f, 0.8f, 0.285f, 0.715f},
    {HARD_GLOW, 0.9f, 0.9f, 0.2f, 0.5f, 0.4f, 0.2755f, 0.7245f},
    {HALO, 0.7f, 0.7f, 0.4f, 0.5f, 0.8f, 0.385f, 0.615f},
    {HARD_GLOW, 0.9f, 0.9f, 0.2f, 0.5f, 0.4f, 0.3755f, 0.6245f},
    {HARD_GLOW, 0.93f, 0.82f, 0.73f, 0.5f, 0.5f, 0.4775f, 0.5225f},
    {HALO, 0.7f, 0.6f, 0.5f, 0.5f, 0.7f, 0.49f, 0.51f},
    {HARD_GLOW, 0.7f, 0.8f, 0.3f, 0.5f, 0.9f, 0.65f, 0.45f},
    {HARD_GLOW, 0.4f, 0.3f, 0.2f, 0.5f, 0.7f, 0.63f, 0.47f},
    {HARD_GLOW, 0.8f, 0.5f, 0.1f, 0.5f, 0.3f, 0.7825f, 0.3775f},
    {HALO, 0.5f, 0.5f, 0.7f, 0.5f, 0.9f, 1.0f, 0},
    {HARD_GLOW, 0.4f, 0.1f, 0.9f, 0.5f, 1.0f, 0.975f, 0.225f},
};

std::array<Vector3, 15> flarePositions(const Vector3& p, const Vector3& eye,
                                       const Vector3& target) {
  // c0 is the distance from the light to the eye; it scales the target to find the line's far
  // point.
  const float c0 = (eye - p).length();
  // The target point itself serves as the direction.
  const Vector3 i = eye + target * c0;
  Vector3 d = i - p;
  const float l = d.length();
  d = d.normalized();
  std::array<Vector3, 15> out;
  // Element 0 sits on the light, and element 13 at d * l, the offset from the light to the far
  // point, with no light term; every other one at fraction k of that line plus g0 times the
  // light's position.
  for (int n = 0; n < 15; ++n) {
    const FlareElement& e = kFlareElements[n];
    if (n == 0)
      out[n] = p;
    else if (n == 13)
      out[n] = d * l;
    else
      out[n] = d * (l * e.k) + p * e.g0;
  }
  return out;
}

Frustum extractFrustum(const float proj[16], const float model[16]) {
  // clip = projection * modelview, both column-major.
  float m[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      // m[c * 4 + r] sums row r of the projection times column c of the modelview, so m is their
      // product in the same column-major layout.
      for (int k = 0; k < 4; ++k) s += proj[k * 4 + r] * model[c * 4 + k];
      m[c * 4 + r] = s;
    }
  auto row = [&](int r, int col) { return m[col * 4 + r]; };
  Frustum f;
  for (int n = 0; n < 6; ++n) {
    const int axis = n / 2;
    const float sign = n % 2 == 0 ? 1.0f : -1.0f;
    float len = 0;
    for (int c = 0; c < 4; ++c) {
      // Planes come in pairs from row 3 plus and minus rows 0, 1 and 2: n = 0 and 1 bound x, 2 and
      // 3 bound y, 4 and 5 bound z.
      f.plane[n][c] = row(3, c) + sign * row(axis, c);
      if (c < 3) len += f.plane[n][c] * f.plane[n][c];
    }
    // Dividing by the length of (a, b, c) turns the plane value into a distance; a zero-length
    // normal leaves the plane as it is.
    len = std::sqrt(len);
    if (len > 0)
      for (float& v : f.plane[n]) v /= len;
  }
  return f;
}

bool sphereInFrustum(const Frustum& f, const Vector3& c, float radius) {
  for (const auto& p : f.plane)
    if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] <= -radius) return false;
  return true;
}

}  // namespace basalt
