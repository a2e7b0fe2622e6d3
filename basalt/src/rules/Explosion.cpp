/*
 * Runs one particle burst. reset() makes kParticles live particles at the origin, update() sets
 * the frame's speed divisor, and step() moves and ages them, freeing the vector once none is left.
 * moveTo() drags any particles along with the origin.
 */
#include "Explosion.h"

#include <algorithm>
#include <cstdlib>

namespace basalt {

void Explosion::reset() {
  particles_.assign(kParticles, Particle{});
  for (Particle& p : particles_) {
    p.alive = true;
    p.life = 1;
    p.position = origin_;
    // The fade lies in 0.03..0.98, so with life 1 a particle dies after 2 to 34 steps.
    p.fade = (std::rand() % 20) / 20.0f + 0.03f;
    p.velocity.x = static_cast<float>(((std::rand() % 50) - 26) * 10);
    p.velocity.y = static_cast<float>(((std::rand() % 50) - 25) * 10);
    p.velocity.z = static_cast<float>(((std::rand() % 50) - 25) * 10);
  }
  live_ = kParticles;
  started_ = true;
}

void Explosion::update(int frameMs, float frequency) {
  // A frame measured as 0 ms would divide by zero in step().
  speedDivisor_ = std::max(frameMs, 1) / 1000.0f * 600 / frequency;
}

void Explosion::step() {
  if (live_ == 0) return;
  const float k = speedDivisor_ * 5000;
  for (Particle& p : particles_) {
    if (!p.alive) continue;
    p.position += p.velocity / k;
    p.life -= p.fade;
    if (p.life < 0) {
      p = Particle{};
      --live_;
    }
  }
  // A finished burst keeps no memory.
  if (live_ == 0) std::vector<Particle>().swap(particles_);
}

void Explosion::moveTo(const Vector3& origin) {
  origin_ = origin;
  for (Particle& p : particles_) p.position = origin;
}

}  // namespace basalt
