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

}  // namespace emerald
