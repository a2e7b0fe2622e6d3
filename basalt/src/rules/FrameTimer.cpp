/*
 * start() records the clock, each tick() keeps the milliseconds since the previous tick, and
 * elapsed() gives those since the last one; unsigned subtraction survives the clock wrapping.
 */
#include "FrameTimer.h"

namespace basalt {

FrameTimer& FrameTimer::instance() {
  static FrameTimer timer;
  return timer;
}

void FrameTimer::start() {
  running_ = true;
  lastTicks_ = now();
}

void FrameTimer::tick() {
  if (!running_) return;
  const unsigned t = now();
  frameMs_ = static_cast<int>(t - lastTicks_);
  lastTicks_ = t;
}

int FrameTimer::elapsed() const {
  if (!running_) return 0;
  return static_cast<int>(now() - lastTicks_);
}

}  // namespace basalt
