// The effects that decorate play without changing the rules: particle
// emitters (the shot's smoke trail, wall sparks, muzzle smoke), bursting
// bubbles that shrink and then explode, and bubbles that fall away. Their
// timing lives here; the scene draws them.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "Bubble.h"

namespace emerald {

struct Particles {
  float position[3];
  float direction[3];
  float side[3];  // unit, perpendicular to direction (zero for no direction)
  float age;      // ms since emission
};

class particleEmitter {
 public:
  explicit particleEmitter(float lifetimeMs) : lifetime(lifetimeMs) {}
  virtual ~particleEmitter() = default;
  virtual void drawParticle(const Particles& p, float pitch, float yaw, bool textured) = 0;

  void setPosition(float x, float y, float z);
  void emit(float dx, float dy, float dz);
  // Drops the particles that outlive `ms` more, ages the others and draws them.
  void updateAndDraw(float ms, float pitch, float yaw, bool textured);

  std::deque<Particles> particles;
  float position[3] = {0, 0, 0};
  float lifetime;
  unsigned texture = 0;
};

// Rotates v about the unit axis by `degrees` (Rodrigues' formula).
void rotateAbout(const float axis[3], const float v[3], float degrees, float out[3]);

// Muzzle smoke at age `age` of a 400 ms puff: nothing before 100 ms.
struct MuzzlePuff {
  bool visible;
  float e;     // 0..1 through the visible part
  float size;  // of each puff
  int count;   // puffs
  float spread;
};
MuzzlePuff muzzlePuff(float age, float lifetime);

// Integers from 0 to RAND_MAX, as rand() gives them.
using RandomSource = std::function<int()>;

// Where the puffs of one muzzle cloud go: the cloud turns by `turn`, then by
// `spin` (a random angle), then each puff turns by its own `turn` (the turns
// add up) and sits at its offset, which stays within the cloud's spread.
struct MuzzleCloud {
  struct Puff {
    float turn;  // degrees about z
    float dx, dy;
  };
  float turn, spin;
  std::vector<Puff> puffs;
};
MuzzleCloud muzzleCloud(const MuzzlePuff& m, const RandomSource& random);

// Bubbles of a burst: shrink for 150 ms, then 20 sprite frames until 1 s.
class BurstEffect {
 public:
  static constexpr float kDurationMs = 1000;
  ~BurstEffect() { clear(); }
  void add(std::vector<Bubble*> bubbles);  // joins a running burst at its phase
  bool active() const { return !bubbles_.empty(); }
  // Advances the clock; at the end frees the bubbles.
  void advance(float ms);
  bool shrinking() const { return clock_ <= kDurationMs * 0.15f; }
  float shrinkScale() const { return 1 - (clock_ / kDurationMs) * 0.75f / 0.15f; }
  int spriteFrame() const;
  const std::vector<Bubble*>& bubbles() const { return bubbles_; }
  float clock() const { return clock_; }
  void clear();

 private:
  std::vector<Bubble*> bubbles_;
  float clock_ = 0;
};

// Bubbles that lost their hold: fall under gravity to y = -4 with a drift
// and a spin. A new fall replaces the running one.
class FallEffect {
 public:
  static constexpr float kGravity = 0.00004f;
  static constexpr float kEndY = -4;
  static constexpr float kDrift = 0.02f;
  static constexpr float kSpin = 0.03f;

  ~FallEffect() { clear(); }
  // `angle` gives each bubble's drift direction (radians).
  void start(std::vector<Bubble*> bubbles, const std::function<float()>& angle);
  bool active() const { return falling_ > 0; }
  void advance(float ms);
  // Visits each bubble still falling with where it is drawn and its spin.
  void forEach(const std::function<void(const Bubble&, float x, float y, float z, float spin)>& fn) const;
  int falling() const { return falling_; }
  void clear();

 private:
  std::vector<Bubble*> bubbles_;
  std::vector<std::pair<float, float>> drift_;
  float clock_ = 0;
  int falling_ = 0;
};

}  // namespace emerald
