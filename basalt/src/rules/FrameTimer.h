// Measures the time between the starts of frames. The clock is handed in
// (SDL's millisecond clock in the game, a fake one in tests).
#pragma once

namespace basalt {

class FrameTimer {
 public:
  using Clock = unsigned (*)();
  static FrameTimer& instance();

  void setClock(Clock clock) { clock_ = clock; }
  void start();
  void tick();
  // Milliseconds since the current frame started; 0 when not running.
  int elapsed() const;
  int frameMs() const { return frameMs_; }
  bool running() const { return running_; }

 private:
  unsigned now() const { return clock_ ? clock_() : 0; }
  Clock clock_ = nullptr;
  unsigned lastTicks_ = 0;
  int frameMs_ = 0;
  bool running_ = false;
};

}  // namespace basalt
