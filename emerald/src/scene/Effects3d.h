// The particle emitters as the scene draws them, and the drawing of the
// burst and fall effects.
#pragma once

#include "Effects.h"

namespace emerald {

class SmokeEmitter : public particleEmitter {
 public:
  SmokeEmitter();
  void drawParticle(const Particles& p, float pitch, float yaw, bool textured) override;
};

class SparkEmitter : public particleEmitter {
 public:
  SparkEmitter();
  void drawParticle(const Particles& p, float pitch, float yaw, bool textured) override;
};

class CannonSmokeEmitter : public particleEmitter {
 public:
  CannonSmokeEmitter();
  void drawParticle(const Particles& p, float pitch, float yaw, bool textured) override;
};

// A still frame (the game standing still under the key help) draws the
// smoke's random turns from a sequence that starts again every frame, so the
// picture does not flicker; other frames use rand() as always.
void beginFrameRandom(bool still);
int frameRandom();

// The three emitters of the run (made on first use, after the GL context).
SmokeEmitter& trailEmitter();
SparkEmitter& sparkEmitter();
CannonSmokeEmitter& muzzleEmitter();

void drawBurst(BurstEffect& burst, float ms, float pitch, float yaw, bool textured);
void drawFall(FallEffect& fall, float ms, bool textured);

}  // namespace emerald
