// A burst of 1000 particles anchored at a ball. Each particle lives for a
// handful of frames and dies for good: the burst shows every particle once.
#pragma once

#include <vector>

#include "Vector3.h"

namespace basalt {

struct Particle {
  bool alive = false;
  float life = 0;
  float fade = 0;
  Vector3 position;
  Vector3 velocity;
};

class Explosion {
 public:
  static constexpr int kParticles = 1000;

  explicit Explosion(const Vector3& origin = {}) : origin_(origin) {}

  // Every particle alive at the origin with a random fade and velocity.
  void reset();
  // Speed of this frame: a larger divisor moves the particles less.
  void update(int frameMs, float frequency);
  // Moves every live particle one frame and ages it (after it was drawn).
  void step();
  // Sets the origin and puts every particle there.
  void moveTo(const Vector3& origin);

  const std::vector<Particle>& particles() const { return particles_; }
  int live() const { return live_; }
  bool over() const { return started_ && live_ == 0; }
  float speedDivisor() const { return speedDivisor_; }
  const Vector3& origin() const { return origin_; }

 private:
  Vector3 origin_;
  std::vector<Particle> particles_;
  int live_ = 0;
  bool started_ = false;
  float speedDivisor_ = 2.0f;
};

}  // namespace basalt
