/*
 * Draws the emitters' particles and the burst and fall effects as camera-facing textured quads and
 * scaled bubbles. ParticleState wraps each particle drawing: it sets up alpha blending and
 * texturing, then puts the earlier enable flags back. frameRandom supplies the random turns,
 * either from rand() or, on a still frame, from a sequence that beginFrameRandom restarts, so each
 * still frame repeats the same picture. The three emitters are function-local statics whose
 * constructors read shared(), so initSharedGraphics must have run first.
 */
#include "Effects3d.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "Graphics.h"

namespace emerald {

namespace {
// The state every particle drawing sets and puts back.
class ParticleState {
 public:
  ParticleState(unsigned texture, bool textured)
      : texturing_(glIsEnabled(GL_TEXTURE_2D)), blending_(glIsEnabled(GL_BLEND)) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (textured)
      glEnable(GL_TEXTURE_2D);
    else
      glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With depth testing off, overlapping translucent quads blend rather than hide one another.
    // The destructor turns depth testing back on whatever it was before.
    glDisable(GL_DEPTH_TEST);
  }
  ~ParticleState() {
    if (!texturing_) glDisable(GL_TEXTURE_2D);
    if (!blending_) glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
  }

 private:
  bool texturing_, blending_;
};

// Applies the negated pitch, then the negated yaw, so a quad in the xy plane faces the viewer at
// those camera angles.
void faceCamera(float pitch, float yaw) {
  glRotatef(-pitch, 1, 0, 0);
  glRotatef(-yaw, 0, 1, 0);
}

bool stillFrame = false;
unsigned long long stillState = 0;

// The value is used directly as degrees, so any value gives an arbitrary turn.
float randf() { return static_cast<float>(frameRandom()); }
}  // namespace

void beginFrameRandom(bool still) {
  stillFrame = still;
  stillState = 0x9e3779b97f4a7c15ull;
}

int frameRandom() {
  // Outside a still frame this is plain rand().
  if (!stillFrame) return std::rand();
  // A 64-bit linear congruential step. Its top 31 bits are reduced modulo RAND_MAX+1 so the
  // results span rand()'s range.
  stillState = stillState * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<int>((stillState >> 33) % (static_cast<unsigned long long>(RAND_MAX) + 1));
}

SmokeEmitter::SmokeEmitter() : particleEmitter(200) { texture = shared().spark; }
SparkEmitter::SparkEmitter() : particleEmitter(100) { texture = shared().spark; }
CannonSmokeEmitter::CannonSmokeEmitter() : particleEmitter(400) { texture = shared().smoke; }

void SmokeEmitter::drawParticle(const Particles& p, float pitch, float yaw, bool textured) {
  ParticleState state(texture, textured);
  // Size grows with the square root of age: at a quarter of the lifetime s is 1, so the quad is
  // 0.25 wide and 1 tall. Only x and y of the position are used.
  const float f = p.age / lifetime, s = 2 * std::sqrt(f);
  glPushMatrix();
  glTranslatef(p.position[0], p.position[1], 0);
  glRotatef(randf(), 0, 0, 1);
  faceCamera(pitch, yaw);
  glScalef(s / 4, s, 1);
  glCallList(shared().unitQuad);
  glPopMatrix();
}

void SparkEmitter::drawParticle(const Particles& p, float pitch, float yaw, bool textured) {
  ParticleState state(texture, textured);
  const float f = p.age / lifetime;
  const float o[3] = {(p.direction[0] + p.side[0]) * f, (p.direction[1] + p.side[1]) * f,
                      (p.direction[2] + p.side[2]) * f};
  for (int j = 0; j < 8; ++j) {
    float r[3];
    // Turning the offset about the direction in 45-degree steps gives eight points around the
    // particle's path. At age 0 they all sit at its position, and they spread as it ages.
    rotateAbout(p.direction, o, j * 45.0f, r);
    glPushMatrix();
    glTranslatef(p.position[0] + r[0], p.position[1] + r[1], p.position[2] + r[2]);
    faceCamera(pitch, yaw);
    glCallList(shared().unitQuad);
    glPopMatrix();
  }
}

// The cloud rises along the barrel as it spreads: its lift follows the
// puff's own age through the visible part.
void CannonSmokeEmitter::drawParticle(const Particles& p, float pitch, float yaw, bool textured) {
  const MuzzlePuff m = muzzlePuff(p.age, lifetime);
  // Returns before ParticleState is made, so an invisible puff changes no GL state.
  if (!m.visible) return;
  ParticleState state(texture, textured);
  const MuzzleCloud cloud = muzzleCloud(m, frameRandom);
  const float c = m.e;
  glPushMatrix();
  // The lift is 1 + 8c²: at c 0.5 the cloud sits 3 units up.
  glTranslatef(0, 1 + 8 * c * c, 0);
  glRotatef(cloud.turn, 0, 0, 1);
  glRotatef(cloud.spin, 0, 0, 1);
  for (const MuzzleCloud::Puff& puff : cloud.puffs) {
    // This rotation is outside the push, so each puff's turn adds to all the earlier ones.
    glRotatef(puff.turn, 0, 0, 1);
    glPushMatrix();
    // Offset by the emitter's own position, not the particle's.
    glTranslatef(puff.dx + position[0], puff.dy + position[1], 0);
    faceCamera(pitch, yaw);
    glScalef(m.size, m.size, 1);
    glCallList(shared().unitQuad);
    glPopMatrix();
  }
  glPopMatrix();
}

SmokeEmitter& trailEmitter() {
  // Made on the first call and kept for the rest of the run.
  static SmokeEmitter e;
  return e;
}
SparkEmitter& sparkEmitter() {
  static SparkEmitter e;
  return e;
}
CannonSmokeEmitter& muzzleEmitter() {
  static CannonSmokeEmitter e;
  return e;
}

void drawBurst(BurstEffect& burst, float ms, float pitch, float yaw, bool textured) {
  if (!burst.active()) return;
  burst.advance(ms);
  // Advancing may end the effect, so it is checked again.
  if (!burst.active()) return;
  if (burst.shrinking()) {
    const float s = burst.shrinkScale();
    for (const Bubble* b : burst.bubbles()) {
      glPushMatrix();
      glTranslatef(b->x, b->y, 0);
      glScalef(s, s, s);
      drawBubble(b->colour, textured);
      glPopMatrix();
    }
    return;
  }
  ParticleState state(shared().explosionSheet, textured);
  const GLuint frame = shared().spriteFrame[burst.spriteFrame()];
  for (const Bubble* b : burst.bubbles()) {
    glPushMatrix();
    glTranslatef(b->x, b->y, 1);
    faceCamera(pitch, yaw);
    glScalef(1.5f, 1.5f, 1.5f);
    glCallList(frame);
    glPopMatrix();
  }
}

void drawFall(FallEffect& fall, float ms, bool textured) {
  if (!fall.active()) return;
  fall.advance(ms);
  // Advanced first, so forEach gives this frame's positions and spins.
  fall.forEach([&](const Bubble& b, float x, float y, float z, float spin) {
    glPushMatrix();
    glTranslatef(x, y, z);
    glRotatef(spin, 0, 1, 0);
    drawBubble(b.colour, textured);
    glPopMatrix();
  });
}

}  // namespace emerald
