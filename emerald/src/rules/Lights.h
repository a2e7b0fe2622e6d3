// Which of the scene's five lights each preset switches on, and the swing of
// the red and blue spots.
#pragma once

namespace emerald {

struct LightSwitches {
  bool on[5] = {false, false, false, false, false};
  // Preset 1..4; presets 2 and 3 leave light 4 as it was.
  void applyPreset(int preset);
};

// The spots' direction components for the light angle (degrees): a is the
// larger of |sin| and |cos|, b the smaller.
void spotSwing(float lightAngle, float& a, float& b);

// Slices of the smooth, filled spheres, coarsest first (their stacks as far
// apart as their slices). The finest, 100 x 100, is what flat shading and the
// wire frame show.
constexpr int kSphereCounts[] = {16, 24, 32, 40, 48, 64, 100};
constexpr int kSphereSteps = sizeof(kSphereCounts) / sizeof(kSphereCounts[0]);

// Index into kSphereCounts for a smooth, filled sphere `radiusPx` pixels in
// radius on screen while a spot light shines. The lights are worked out at its
// vertices, so a spot's edge across a bubble runs along them: with vertices at
// most 4 pixels apart around it the edges and shading look as they do on the
// finest sphere (compared on screenshots under light presets 2 and 3). Without
// a spot the shading is smooth and the outline alone decides (the scene uses
// the coarsest count whose outline holds).
int litSphereStep(float radiusPx);

}  // namespace emerald
