// Effect timing, the status panel's layout, lights and picture helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Animation.h"
#include "Effects.h"
#include "Image.h"
#include "Lights.h"
#include "PanelLayout.h"

namespace emerald {
namespace {

TEST(Effects, MessageGrowsForOneAndAHalfSecondsAndEndsAfterTwoAndAHalf) {
  TimedMessage m(Message::Won);
  auto r = m.rect(4);
  // At age 0 the rect has its left at -0.25, its top at 0.5 and a height of 0.125.
  EXPECT_FLOAT_EQ(-0.25f, r.left);
  EXPECT_FLOAT_EQ(0.5f, r.top);
  EXPECT_FLOAT_EQ(0.5f - 0.125f, r.bottom);
  m.update(1500);
  r = m.rect(4);
  // By 1500 ms the width has reached 0.8 and the top has moved from 0.5 to 0.63. The next 700 ms
  // leave the size unchanged.
  EXPECT_FLOAT_EQ(0.8f, r.right - r.left);
  EXPECT_FLOAT_EQ(0.63f, r.top);
  m.update(700);
  EXPECT_FLOAT_EQ(0.8f, m.rect(4).right - m.rect(4).left);
  m.update(300);
  // The message ends strictly after 2500 ms.
  EXPECT_FALSE(m.isFinished()) << "2.5 s exactly";
  m.update(1);
  EXPECT_TRUE(m.isFinished());
}

// This subclass only counts drawParticle calls, so the test can see how many particles were drawn
// in each update.
struct Counting : particleEmitter {
  explicit Counting(float life) : particleEmitter(life) {}
  int drawn = 0;
  void drawParticle(const Particles&, float, float, bool) override { ++drawn; }
};

TEST(Effects, ParticlesExpireByAge) {
  Counting sparks(100);
  sparks.setPosition(7, 3, 0);
  sparks.emit(1, 0, 0);
  ASSERT_EQ(1u, sparks.particles.size());
  const Particles& p = sparks.particles.front();
  EXPECT_FLOAT_EQ(7, p.position[0]);
  EXPECT_FLOAT_EQ(1, p.side[1]);  // perpendicular, unit
  // Traced: the first ring is 60 ms old and then 100 ms, which is not past its 100 ms life. At 116
  // ms it is gone, while the second ring is 56 ms old. At 176 ms the second ring is 116 ms old and
  // gone too. The draws add up to 1 + 2 + 1 = 4, so expired particles are not drawn.
  sparks.updateAndDraw(60, 0, 0, true);
  sparks.emit(-1, 0, 0);  // a second rebound: its own ring
  sparks.updateAndDraw(40, 0, 0, true);
  EXPECT_EQ(2u, sparks.particles.size()) << "100 ms old is not past its life";
  sparks.updateAndDraw(16, 0, 0, true);
  EXPECT_EQ(1u, sparks.particles.size());
  sparks.updateAndDraw(60, 0, 0, true);
  EXPECT_TRUE(sparks.particles.empty());
  EXPECT_EQ(4, sparks.drawn);
  Counting smoke(200);
  smoke.emit(0, 0, 0);
  // A zero direction leaves the side vector at zero rather than normalising it.
  EXPECT_FLOAT_EQ(0, smoke.particles.front().side[0]) << "no direction, no side";
}

TEST(Effects, SparksRingAroundTheirDirection) {
  const float axis[3] = {1, 0, 0}, o[3] = {1, 1, 0};
  float out[3];
  // The angle is in degrees: a 90-degree turn about the x axis carries (1, 1, 0) to (1, 0, 1).
  rotateAbout(axis, o, 90, out);
  EXPECT_NEAR(1, out[0], 1e-5);
  EXPECT_NEAR(0, out[1], 1e-5);
  EXPECT_NEAR(1, out[2], 1e-5);
}

TEST(Effects, MuzzleSmokeShowsAfter100MsAndSpreads) {
  // At 100 ms nothing shows. At 101 ms there are 8 puffs of size about 3, and at 400 ms, the end
  // of a 400 ms life, there are 24 puffs of size 0 spread to 4.
  EXPECT_FALSE(muzzlePuff(100, 400).visible);
  const MuzzlePuff start = muzzlePuff(101, 400), end = muzzlePuff(400, 400);
  EXPECT_TRUE(start.visible);
  EXPECT_EQ(8, start.count);
  EXPECT_NEAR(3, start.size, 0.2f);
  EXPECT_EQ(24, end.count);
  EXPECT_FLOAT_EQ(0, end.size);
  EXPECT_FLOAT_EQ(4, end.spread);
}

// The puffs stay within the cloud's spread and their turns within 45 degrees
// of the cloud's whirl, whatever rand()'s largest value is.
TEST(Effects, MuzzleCloudStaysWithinItsSpread) {
  struct {
    const char* name;
    RandomSource random;
    float offset;  // of each puff, as a share of the spread
  } cases[] = {{"largest", [] { return RAND_MAX; }, 1}, {"smallest", [] { return 0; }, 0}};
  for (const auto& c : cases) {
    for (float age : {101.0f, 250.0f, 400.0f}) {
      const MuzzlePuff m = muzzlePuff(age, 400);
      const MuzzleCloud cloud = muzzleCloud(m, c.random);
      // The expected whirl is rebuilt here from the puff's e value, so the cloud's turn can be
      // checked against it.
      const float whirl = 144000 * m.e;
      EXPECT_NEAR(whirl + 45 * c.offset, cloud.turn, 0.05f) << c.name << " at " << age;
      // Each puff in the count is built, no more and no fewer.
      ASSERT_EQ(static_cast<size_t>(m.count), cloud.puffs.size());
      for (const MuzzleCloud::Puff& p : cloud.puffs) {
        EXPECT_NEAR(whirl + 45 * c.offset, p.turn, 0.05f) << c.name << " at " << age;
        EXPECT_NEAR(m.spread * c.offset, p.dx, 1e-4f) << c.name << " at " << age;
        EXPECT_NEAR(m.spread * c.offset, p.dy, 1e-4f) << c.name << " at " << age;
      }
    }
  }
}

TEST(Effects, BurstShrinksThenPlaysItsFramesAndFrees) {
  BurstEffect burst;
  burst.add({new Bubble{1, 2, 3, 0, 0}, new Bubble{3, 2, 3, 0, 0}});
  // The scale shrinks linearly from 1 to 0.25 over 150 ms, so 75 ms gives 1 - 0.75 × 0.5 = 0.625.
  burst.advance(75);
  EXPECT_TRUE(burst.shrinking());
  EXPECT_FLOAT_EQ(0.625f, burst.shrinkScale());
  burst.advance(75);
  EXPECT_FLOAT_EQ(0.25f, burst.shrinkScale());
  burst.advance(1);
  EXPECT_FALSE(burst.shrinking());
  EXPECT_EQ(0, burst.spriteFrame());
  burst.add({new Bubble{5, 2, 3, 0, 0}});  // joins at the same phase
  // The burst's clock counts from the shrink's start: 151 + 424 = 575 ms. The frames 0 to 19 run
  // from 150 to 1000 ms, so 575 ms is halfway, at frame 10.
  burst.advance(424);                       // 0.575 s: halfway
  EXPECT_EQ(10, burst.spriteFrame());
  burst.advance(424);
  EXPECT_EQ(19, burst.spriteFrame());
  EXPECT_EQ(3u, burst.bubbles().size());
  // Once past the end, the effect turns inactive and its clock resets to 0, with the late bubble
  // ending together with the others.
  burst.advance(10);
  EXPECT_FALSE(burst.active());
  EXPECT_FLOAT_EQ(0, burst.clock());
}

TEST(Effects, FallingBubblesEndAtMinusFourAndANewFallReplacesThem) {
  FallEffect fall;
  // A random source of 0 keeps z at 0. x still drifts 0.02 per ms and the spin grows 0.03 per ms.
  fall.start({new Bubble{0, 10, 1, 0, 0}, new Bubble{2, 0, 1, 0, 0}}, [] { return 0.0f; });
  EXPECT_EQ(2, fall.falling());
  fall.advance(16);
  int seen = 0;
  fall.forEach([&](const Bubble& b, float x, float, float z, float spin) {
    EXPECT_FLOAT_EQ(b.x + 16 * 0.02f, x);
    EXPECT_FLOAT_EQ(0, z);
    EXPECT_FLOAT_EQ(16 * 0.03f, spin);
    ++seen;
  });
  EXPECT_EQ(2, seen);
  // y falls as 0.00004 t^2: the lower bubble (4 units) first, after 316 ms.
  float t = 16;
  while (fall.falling() == 2) {
    fall.advance(16);
    t += 16;
  }
  // The bubble starting at y 10 needs 14 units, about 592 ms, so the 0-height bubble leaves first.
  EXPECT_NEAR(316, t, 16);
  // Starting a new fall replaces the current one, so only the new bubble is counted.
  fall.start({new Bubble{0, 5, 1, 0, 0}}, [] { return 1.5f; });  // frees the first
  EXPECT_EQ(1, fall.falling());
  while (fall.active()) fall.advance(16);
  EXPECT_EQ(0, fall.falling());
}

TEST(Effects, LightPresetsLeaveTheWhiteSpotWhereTheyShould) {
  struct {
    int from, to;
    bool light4;
  } cases[] = {{1, 2, true}, {4, 2, false}, {1, 3, true}, {4, 3, false}, {4, 1, true}, {1, 4, false}};
  for (const auto& c : cases) {
    LightSwitches l;
    l.applyPreset(c.from);
    l.applyPreset(c.to);
    EXPECT_EQ(c.light4, l.on[4]) << c.from << "->" << c.to;
    EXPECT_TRUE(l.on[0]);
    EXPECT_EQ(c.to == 2, l.on[1]);
    EXPECT_EQ(c.to == 2, l.on[2]);
    EXPECT_EQ(c.to == 3, l.on[3]);
  }
  float a, b;
  // The cases fix a = 1 and b = 0 at 90 degrees, and a equal to b at 45 degrees.
  spotSwing(90, a, b);
  EXPECT_NEAR(1, a, 1e-3);
  EXPECT_NEAR(0, b, 2e-3);
  spotSwing(45, a, b);
  EXPECT_NEAR(a, b, 2e-3);
}

// Spheres under a spot light keep their vertices at most 4 pixels apart around
// the outline, up to the finest sphere.
TEST(Effects, LitSpheresKeepTheirVerticesFourPixelsApart) {
  struct {
    float radiusPx;
    int slices;
  } cases[] = {{0, 16},     {16, 32},  {20.4f, 40},  // the board zoomed out
               {24.4f, 40},                        // the board as the game starts
               {33, 64},    {61, 100}, {1e9f, 100}};
  for (const auto& c : cases) {
    // litSphereStep picks an index into kSphereCounts. The spacing check caps the radius at 63.6
    // px, because 100 slices give 2π × 63.6 / 100 ≈ 4.0 px, and no finer sphere exists for larger
    // radii.
    const int k = litSphereStep(c.radiusPx);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, kSphereSteps);
    EXPECT_EQ(c.slices, kSphereCounts[k]) << c.radiusPx << " px";
    EXPECT_LE(2 * 3.14159265f * std::min(c.radiusPx, 63.6f) / kSphereCounts[k], 4.0f) << c.radiusPx << " px";
  }
  EXPECT_EQ(100, kSphereCounts[kSphereSteps - 1]);
}

TEST(Effects, PanelDigitsAreRightAligned) {
  const float h = 0.1f, w = kDigitWidth * h;
  struct {
    int n;
    std::vector<int> pictures;
  } cases[] = {{0, {0}}, {7, {7}}, {1234, {4, 3, 2, 1}}};
  for (const auto& c : cases) {
    std::vector<PanelQuad> q;
    // Digits come least significant first. Each steps left one kDigitWidth × h from the right edge
    // x, and every y0 is y - h = -0.44.
    numberQuads(c.n, -0.63f, -0.34f, h, q);
    ASSERT_EQ(c.pictures.size(), q.size()) << c.n;
    for (size_t i = 0; i < q.size(); ++i) {
      EXPECT_EQ(c.pictures[i], q[i].picture);
      EXPECT_FLOAT_EQ(-0.63f - i * w, q[i].x0) << c.n;
      EXPECT_FLOAT_EQ(-0.44f, q[i].y0);
    }
  }
  std::vector<PanelQuad> seven, twelve;
  // The count starts with the times sign. A two-digit count pushes the sign left by one more sign
  // width.
  countQuads(7, 0.65f, 0.4f, h, seven);
  countQuads(12, 0.65f, 0.4f, h, twelve);
  EXPECT_EQ(kTimes, seven[0].picture);
  EXPECT_FLOAT_EQ(0.65f - kSignWidth * h, seven[0].x0);
  EXPECT_FLOAT_EQ(0.65f - 2 * kSignWidth * h, twelve[0].x0);
}

// Both values saturate at the largest int on their own; the panel's sum must
// too, or a large drop shows a wrapped (and clamped to 0) score.
TEST(Effects, PanelScoreIsTheBankedScoreAndTheLevelsPointsAtMostTheLargestInt) {
  struct {
    int banked, pending, shown;
  } cases[] = {{0, 0, 0},
               {1200, 30, 1230},
               {INT_MAX - 5, 5, INT_MAX},
               {INT_MAX - 5, 6, INT_MAX},
               {INT_MAX, INT_MAX, INT_MAX},
               {1500000000, 1500000000, INT_MAX}};
  // shownScore adds the two values without wrapping. Any sum past the largest int shows as that
  // int.
  for (const auto& c : cases) EXPECT_EQ(c.shown, shownScore(c.banked, c.pending)) << c.banked << " + " << c.pending;
  std::vector<PanelQuad> q;
  numberQuads(shownScore(INT_MAX, 70), -0.63f, -0.34f, 0.1f, q);
  std::string digits;
  // The quads are read in reverse to rebuild the digits most significant first.
  for (auto it = q.rbegin(); it != q.rend(); ++it) digits += static_cast<char>('0' + it->picture);
  EXPECT_EQ("2147483647", digits);
}

TEST(Effects, PanelTimeIsMinutesAndTwoDigitSeconds) {
  std::vector<PanelQuad> q;
  // 65 s is 1:05, built right to left. The seconds step by one sign width, and the minutes digit
  // starts 2.4 sign widths from the right edge.
  timeQuads(65, -0.7f, 0.6f, 0.1f, q);
  // 5, a leading 0, the separator, 1.
  ASSERT_EQ(4u, q.size());
  EXPECT_EQ(5, q[0].picture);
  EXPECT_EQ(0, q[1].picture);
  EXPECT_FLOAT_EQ(-0.7f - kSignWidth * 0.1f, q[1].x0);
  EXPECT_EQ(kColon, q[2].picture);
  EXPECT_EQ(1, q[3].picture);
  EXPECT_FLOAT_EQ(-0.7f - 2.4f * kSignWidth * 0.1f, q[3].x0);
  q.clear();
  timeQuads(754, -0.7f, 0.6f, 0.1f, q);  // 12:34
  ASSERT_EQ(5u, q.size());
  EXPECT_EQ(4, q[0].picture);
  EXPECT_EQ(3, q[1].picture);
  EXPECT_EQ(kColon, q[2].picture);
  EXPECT_EQ(2, q[3].picture);
  EXPECT_EQ(1, q[4].picture);
}

TEST(Effects, PicturesFlipAndKeepWholeAspects) {
  for (int h : {3, 4}) {
    std::vector<unsigned char> px;
    for (int r = 0; r < h; ++r)
      for (int k = 0; k < 8; ++k) px.push_back(static_cast<unsigned char>(r));
    // One odd and one even height are flipped. With 3 rows the middle row stays in place, and a
    // null buffer returns false.
    ASSERT_TRUE(flipRows(px.data(), 8, h));
    for (int r = 0; r < h; ++r) EXPECT_EQ(h - 1 - r, px[r * 8 + 3]) << h;
  }
  EXPECT_FALSE(flipRows(nullptr, 8, 2));
  // The cases show width over height kept as a whole number of at least 1: 640 × 480 gives 1, 512
  // × 128 gives 4, and a taller picture or zero height gives 1.
  EXPECT_FLOAT_EQ(1, textureAspect(640, 480));
  EXPECT_FLOAT_EQ(4, textureAspect(512, 128));
  EXPECT_FLOAT_EQ(1, textureAspect(100, 400));
  EXPECT_FLOAT_EQ(1, textureAspect(100, 0));
}

}  // namespace
}  // namespace emerald
