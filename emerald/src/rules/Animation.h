// Overlay animations: the messages drawn over the scene. The game waits for
// them to end before it changes state.
#pragma once

namespace emerald {

class Animation {
 public:
  virtual ~Animation() = default;
  virtual void draw() = 0;
  virtual void update(float ms) = 0;
  virtual bool isFinished() const = 0;
};

enum class Message { GetReady, Won, Lost };

// A message's timing and size: it grows in over 1.5 s and ends after 2.5 s.
// The drawing is the scene's (it derives from this).
class TimedMessage : public Animation {
 public:
  static constexpr float kGrowMs = 1500;
  static constexpr float kLifeMs = 2500;

  explicit TimedMessage(Message m) : message(m) {}
  void draw() override {}
  void update(float ms) override { elapsed += ms; }
  bool isFinished() const override { return elapsed > kLifeMs; }

  // Screen rectangle (-1..1, y up) of the picture of the given aspect.
  struct Rect {
    float left, bottom, right, top;
  };
  Rect rect(float aspect) const;

  Message message;
  float elapsed = 0;
};

}  // namespace emerald
