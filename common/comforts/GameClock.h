// Game time that stands still while the help overlay shows (and while the
// window is being switched), so that nothing jumps when play goes on.
#pragma once

#include <cstdint>

namespace comforts {

class GameClock {
 public:
  // Game milliseconds at real time `realNow` (SDL_GetTicks): the real time
  // less every stop so far; during a stop, the moment it began.
  std::uint32_t now(std::uint32_t realNow) const;

  // Stops may nest (help open while the window switches): time runs again
  // when the last one ends.
  void stop(std::uint32_t realNow);
  void go(std::uint32_t realNow);
  bool stopped() const { return depth_ > 0; }

 private:
  std::uint32_t lost_ = 0;       // milliseconds spent stopped, before the current stop
  std::uint32_t stoppedAt_ = 0;  // real time when the current stop began
  int depth_ = 0;
};

}  // namespace comforts
