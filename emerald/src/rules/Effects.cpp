/*
 * Timing and geometry for effects that only decorate play: the growing message rectangle,
 * particles that age and expire, the muzzle smoke's schedule and random layout, and the burst and
 * fall effects. The burst and fall effects take the bubbles they are handed and delete them when
 * they finish or are cleared. Each frame the scene calls advance or updateAndDraw and then reads
 * the state to draw.
 */
#include "Effects.h"

#include <cmath>
#include <cstdlib>

#include "Animation.h"

namespace emerald {

TimedMessage::Rect TimedMessage::rect(float aspect) const {
  const float t = elapsed < kGrowMs ? elapsed : kGrowMs;
  const float k = std::sin(t * 1.570796325f / kGrowMs);
  const float w = 0.5f + 0.3f * k;
  const float h = w / (aspect > 0 ? aspect : 1);
  const float top = 0.5f + 0.13f * k;
  return {-w / 2, top - h, w / 2, top};
}

void particleEmitter::setPosition(float x, float y, float z) {
  position[0] = x;
  position[1] = y;
  position[2] = z;
}

void particleEmitter::emit(float dx, float dy, float dz) {
  Particles p{{position[0], position[1], position[2]}, {dx, dy, dz}, {0, 0, 0}, 0};
  // The side vector lies in the xy plane as (-dy, dx), which is perpendicular to the direction. A
  // purely vertical direction takes (dz, 0, -dx) instead, and a zero direction leaves it zero
  // because n is then 0. For example, direction (3, 4, 0) gives side (-0.8, 0.6, 0).
  if (dx != 0 || dy != 0) {
    p.side[0] = -dy;
    p.side[1] = dx;
  } else {
    p.side[0] = dz;
    p.side[2] = -dx;
  }
  const float n = std::sqrt(p.side[0] * p.side[0] + p.side[1] * p.side[1] + p.side[2] * p.side[2]);
  if (n > 0)
    for (float& s : p.side) s /= n;
  particles.push_back(p);
}

void particleEmitter::updateAndDraw(float ms, float pitch, float yaw, bool textured) {
  while (!particles.empty() && lifetime < particles.front().age + ms) particles.pop_front();
  for (Particles& p : particles) {
    p.age += ms;
    drawParticle(p, pitch, yaw, textured);
  }
}

void rotateAbout(const float k[3], const float v[3], float degrees, float out[3]) {
  const float a = degrees * 3.141592f / 180;
  const float c = std::cos(a), s = std::sin(a);
  // kxv is axis × v and kv is axis · v. The formula expects a unit axis.
  const float kxv[3] = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
  const float kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
  for (int i = 0; i < 3; ++i) out[i] = v[i] * c + kxv[i] * s + k[i] * kv * (1 - c);
}

MuzzlePuff muzzlePuff(float age, float lifetime) {
  MuzzlePuff m{false, 0, 0, 0, 0};
  if (age <= 100) return m;
  m.visible = true;
  // e runs from 0 just after 100 ms to 1 at the lifetime. With lifetime 400 and age 250: e = 0.5,
  // r ≈ 0.707, size ≈ 0.88, count = 16, spread ≈ 2.83.
  m.e = (age - 100) / (lifetime - 100);
  const float r = std::sqrt(m.e);
  m.size = (1 - r) * 3;
  m.count = static_cast<int>(std::floor(16 * m.e + 8));
  m.spread = 4 * r;
  return m;
}

MuzzleCloud muzzleCloud(const MuzzlePuff& m, const RandomSource& random) {
  // 0..1: the cloud was laid out where rand() stopped at 32767; here it
  // reaches RAND_MAX, and a fixed 32767 would throw the puffs far away.
  auto unit = [&] { return static_cast<float>(static_cast<double>(random()) / RAND_MAX); };
  MuzzleCloud cloud;
  // Random numbers are drawn in this order: the cloud's turn, its spin, then each puff's turn and
  // offsets. Reordering the calls lays out a different cloud for the same random sequence.
  cloud.turn = 144000 * m.e + unit() * 45;
  cloud.spin = static_cast<float>(random());
  for (int k = 0; k < m.count; ++k) {
    MuzzleCloud::Puff p;
    p.turn = 144000 * m.e + unit() * 45;
    p.dy = unit() * m.spread;  // drawn before the x offset
    p.dx = unit() * m.spread;
    cloud.puffs.push_back(p);
  }
  return cloud;
}

void BurstEffect::add(std::vector<Bubble*> bubbles) {
  bubbles_.insert(bubbles_.end(), bubbles.begin(), bubbles.end());
}

void BurstEffect::clear() {
  for (Bubble* b : bubbles_) delete b;
  bubbles_.clear();
  clock_ = 0;
}

// The clock only runs while bubbles are held. Past 1000 ms, clear deletes them and sets the clock
// back to 0.
void BurstEffect::advance(float ms) {
  if (bubbles_.empty()) return;
  clock_ += ms;
  if (clock_ > kDurationMs) clear();
}

int BurstEffect::spriteFrame() const {
  // The frame wraps into 0..19, so during the shrink it is negative before wrapping. At clock 0,
  // floor(-3.53) = -4 gives 16; at 500 ms the result is 8; at 1000 ms it is 20, which gives 0.
  const int f = static_cast<int>(std::floor(((clock_ / kDurationMs) - 0.15f) * 20 / 0.85f));
  return ((f % 20) + 20) % 20;
}

void FallEffect::clear() {
  for (Bubble* b : bubbles_) delete b;
  bubbles_.clear();
  drift_.clear();
  falling_ = 0;
  clock_ = 0;
}

void FallEffect::start(std::vector<Bubble*> bubbles, const std::function<float()>& angle) {
  clear();  // the bubbles of a fall still running are freed, not drawn
  bubbles_ = std::move(bubbles);
  falling_ = static_cast<int>(bubbles_.size());
  for (size_t i = 0; i < bubbles_.size(); ++i) {
    const float a = angle();
    drift_.push_back({std::cos(a) * kDrift, std::sin(a) * kDrift});
  }
}

void FallEffect::advance(float ms) {
  if (falling_ == 0) return;
  clock_ += ms;
  for (Bubble*& b : bubbles_) {
    if (!b) continue;
    // The drop is kGravity times (clock + ms)² − clock², taken with the clock already advanced, so
    // the total fall grows with the square of time. A single 100 ms step from rest drops (20000 +
    // 10000) × 0.00004 = 1.2.
    b->y -= (2 * clock_ * ms + ms * ms) * kGravity;
    if (b->y <= kEndY) {
      delete b;
      b = nullptr;
      --falling_;
    }
  }
  // Finished bubbles stay as null entries so that drift_ stays indexed in step with bubbles_ until
  // the whole fall is cleared.
  if (falling_ == 0) clear();
}

void FallEffect::forEach(const std::function<void(const Bubble&, float, float, float, float)>& fn) const {
  for (size_t i = 0; i < bubbles_.size(); ++i) {
    const Bubble* b = bubbles_[i];
    if (!b) continue;
    // Drift is applied only when drawing: x and z move by clock times the bubble's drift pair, and
    // the spin grows by kSpin per ms.
    fn(*b, b->x + clock_ * drift_[i].first, b->y, clock_ * drift_[i].second, clock_ * kSpin);
  }
}

}  // namespace emerald
