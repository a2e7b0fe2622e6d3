/*
 * Settings singleton, clamped frequency step, reset to defaults, and the light's run-wide move
 * stamp.
 */
#include "GameSettings.h"

namespace basalt {

void LightState::markMoved() {
  // Shared by every LightState, so no two moves get the same stamp; the first move gets 1.
  static unsigned moves = 0;
  moved_ = ++moves;
}

Settings& Settings::instance() {
  static Settings settings;
  return settings;
}

void Settings::changeFrequency(float delta) {
  frequency += delta;
  if (frequency < kMinFrequency) frequency = kMinFrequency;
}

void Settings::reset() { *this = Settings(); }

}  // namespace basalt
