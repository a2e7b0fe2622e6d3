#include "GameClock.h"

namespace comforts {

// Unsigned arithmetic keeps working when SDL's 32-bit tick count wraps.
std::uint32_t GameClock::now(std::uint32_t realNow) const {
  return (depth_ > 0 ? stoppedAt_ : realNow) - lost_;
}

void GameClock::stop(std::uint32_t realNow) {
  if (depth_++ == 0) stoppedAt_ = realNow;
}

void GameClock::go(std::uint32_t realNow) {
  if (depth_ == 0) return;
  if (--depth_ == 0) lost_ += realNow - stoppedAt_;
}

}  // namespace comforts
