#include "Gate.h"

namespace sound {

std::string Gate::start(Event event, int size, std::uint32_t nowMs) {
  if (!on_) return "";
  const bool cue = event == Event::Pause || event == Event::Resume;
  if (paused_ && !cue) return "";
  std::string name = soundName(event, size);
  const auto it = lastStart_.find(name);
  // Unsigned difference: correct across the 49-day wrap of a millisecond clock.
  if (it != lastStart_.end() && nowMs - it->second < gapMs_) return "";
  lastStart_[name] = nowMs;
  return name;
}

}  // namespace sound
