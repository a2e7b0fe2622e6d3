/*
 * Holds the five bounding planes and finds the one the shot is about to reach, measuring distance
 * along the normalized velocity.
 */
#include "Stage.h"

#include <cmath>

namespace basalt {

const Plane Stage::kPlanes[5] = {
    {{0, 8, 0}, {0, -1, 0}},
    {{8, 0, 0}, {-1, 0, 0}},
    {{0, 0, 0}, {1, 0, 0}},
    {{0, 0, 8}, {0, 0, -1}},
    {{0, 0, 0}, {0, 0, 1}},
};

int Stage::wallHit(Ray ray) {
  const Vector3 d = ray.velocity.normalized();
  int hit = -1;
  for (int i = 0; i < 5; ++i) {
    const Plane& p = kPlanes[i];
    const float denominator = d.dot(p.normal);
    // A path parallel to the plane never meets it; a zero velocity stays zero after normalizing,
    // so it skips every plane.
    if (std::fabs(denominator) < 1e-8f) continue;
    const float t = (p.point - ray.position).dot(p.normal) / denominator;
    if (t < 0) continue;
    // Planes behind the ball are skipped; later indices overwrite earlier ones, so a ball near
    // both the ceiling and WALL_Z8 gets 3.
    if (t <= 0.5f) hit = i;
  }
  return hit;
}

}  // namespace basalt
