/*
 * Settings singleton; the frequency step is clamped at kMinFrequency, and reset assigns a freshly
 * constructed Settings.
 */
#include "Settings.h"

namespace basalt {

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
