/*
 * Light preset switches, the spot lights' swing components and the choice of how finely to slice a
 * lit sphere.
 */
#include "Lights.h"

#include <algorithm>
#include <cmath>

namespace emerald {

// Light 0 is always on. Only presets 1 and 4 touch light 4.
void LightSwitches::applyPreset(int preset) {
  on[0] = true;
  on[1] = preset == 2;
  on[2] = preset == 2;
  on[3] = preset == 3;
  if (preset == 1) on[4] = true;
  if (preset == 4) on[4] = false;
}

void spotSwing(float lightAngle, float& a, float& b) {
  const float s = std::fabs(std::sin(lightAngle * 3.14f / 180));
  const float c = std::fabs(std::cos(lightAngle * 3.14f / 180));
  a = std::max(s, c);
  b = std::min(s, c);
}

int litSphereStep(float radiusPx) {
  for (int i = 0; i < kSphereSteps; ++i)
    if (2 * 3.14159265f * radiusPx / kSphereCounts[i] <= 4) return i;
  return kSphereSteps - 1;
}

}  // namespace emerald
