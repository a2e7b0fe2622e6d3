// Which sound starts when an event is asked for: the decisions of the player
// without its audio, shared by the SDL_mixer player and the recording
// stand-in that tests use.
//
// - Sound off (F2, --mute): nothing starts.
// - Paused: nothing new starts but the pause and resume cues.
// - The same sound asked for again within kSameSoundGapMs of its last start
//   (a dozen bubbles bursting in one frame) starts once: copies started
//   together would only add up louder.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "SoundEvent.h"

namespace sound {

constexpr std::uint32_t kSameSoundGapMs = 30;

class Gate {
 public:
  explicit Gate(std::uint32_t sameSoundGapMs = kSameSoundGapMs) : gapMs_(sameSoundGapMs) {}

  // The sound to start for `event` (of `size` bubbles) at `nowMs`, or "" when
  // none starts. A sound that starts is remembered for the gap.
  std::string start(Event event, int size, std::uint32_t nowMs);

  bool on() const { return on_; }
  void setOn(bool on) { on_ = on; }
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

 private:
  std::uint32_t gapMs_;
  bool on_ = true;
  bool paused_ = false;
  std::map<std::string, std::uint32_t> lastStart_;
};

}  // namespace sound
