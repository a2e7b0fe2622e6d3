// The lens flare's geometry: its 15 elements along a line from the light,
// and the view frustum test that decides whether it is drawn at all.
#pragma once

#include <array>

#include "Vector3.h"

namespace basalt {

enum FlareTexture { BIG_GLOW = 0, HALO = 1, HARD_GLOW = 2, STREAKS = 3 };

struct FlareElement {
  FlareTexture texture;
  float r, g, b, a;
  float size;  // half the side of its square
  float k;     // place along the line
  float g0;    // weight of the light's position (unused by the first and the 14th)
};

extern const FlareElement kFlareElements[15];

// Element positions for light P, eye E and target T.
std::array<Vector3, 15> flarePositions(const Vector3& light, const Vector3& eye,
                                       const Vector3& target);

// Six normalised planes (a, b, c, d) of the view volume, from OpenGL's
// column-major projection and modelview matrices.
struct Frustum {
  float plane[6][4];
};
Frustum extractFrustum(const float projection[16], const float modelview[16]);
bool sphereInFrustum(const Frustum& f, const Vector3& centre, float radius);

// Where each element's hiding test samples the depth buffer.
const Vector3 kFlareDepthOffset{-17, 0, -17};

}  // namespace basalt
