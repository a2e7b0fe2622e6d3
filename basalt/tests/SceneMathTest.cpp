// What the scene draws, computed without a window: bursts, the lens flare,
// the frustum test, the texts of the HUD and the menu, the camera and the
// frame timer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Camera.h"
#include "Explosion.h"
#include "Flare.h"
#include "FrameTimer.h"
#include "Menu.h"
#include "GameSettings.h"
#include "Texts.h"

namespace basalt {
namespace {

TEST(Explosion, ResetRangesLifeAndFade) {
  // A fixed rand() seed makes the velocity ranges below exact.
  std::srand(3);
  Explosion e({1, 2, 3});
  e.reset();
  ASSERT_EQ(e.particles().size(), 1000u);
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Particle& p : e.particles()) {
    EXPECT_TRUE(p.alive);
    EXPECT_EQ(p.life, 1);
    EXPECT_GE(p.fade, 0.03f);
    EXPECT_LE(p.fade, 0.98f + 1e-6f);
    EXPECT_EQ(p.position.x, 1);
    // Every x velocity is a multiple of 10, drawn from -260 to 230; y runs from -250 to 240.
    EXPECT_EQ(std::fmod(p.velocity.x, 10.0f), 0);
    minX = std::min(minX, p.velocity.x);
    maxX = std::max(maxX, p.velocity.x);
    minY = std::min(minY, p.velocity.y);
    maxY = std::max(maxY, p.velocity.y);
  }
  EXPECT_EQ(minX, -260);
  EXPECT_EQ(maxX, 230);
  EXPECT_EQ(minY, -250);
  EXPECT_EQ(maxY, 240);

  // 16 ms at frequency 5: divisor 1.92; a particle moves velocity / 9600.
  e.update(16, 5);
  EXPECT_FLOAT_EQ(e.speedDivisor(), 1.92f);
  const Particle first = e.particles()[0];
  e.step();
  EXPECT_NEAR(e.particles()[0].position.x, 1 + first.velocity.x / 9600, 1e-5);
  EXPECT_FLOAT_EQ(e.particles()[0].life, 1 - first.fade);
  // Every fade is below 1, so life = 1 - fade is still positive after one step.
  EXPECT_EQ(e.live(), 1000) << "no fade ends a life in one frame";
  e.step();
  EXPECT_LT(e.live(), 1000) << "fades above one half end in two";
  // The count includes the two steps already taken, and the cap of 100 bounds the loop if over()
  // never turns true.
  int frames = 2;
  while (!e.over() && frames < 100) {
    e.step();
    ++frames;
  }
  EXPECT_EQ(frames, 34) << "the slowest fade, 0.03, lasts 34 frames";
  // After 33 steps the slowest particle has life 1 - 0.99 = 0.01, and step 34 takes it below 0.
  // Spent particles are removed, leaving the list empty.
  EXPECT_TRUE(e.particles().empty());
  // A 0 ms frame still gives a positive divisor, so nothing divides by zero.
  e.update(0, 5);
  EXPECT_GT(e.speedDivisor(), 0);
}

TEST(Explosion, MoveToCarriesTheParticles) {
  Explosion e;
  e.reset();
  e.moveTo({4, 5, 6});
  for (const Particle& p : e.particles()) EXPECT_EQ(p.position.y, 5);
}

TEST(Flare, ElementsAlongTheLine) {
  const Vector3 p(16, 8, -24), eye(4, 2, 29), target(4, 0, 4);
  // The test redoes the line: c0 is the distance from the light to the eye, i = eye + target × c0,
  // and D = i - p with length L and unit U.
  const auto at = flarePositions(p, eye, target);
  const float c0 = (eye - p).length();
  const Vector3 i = eye + target * c0;
  const Vector3 d = i - p;
  const float l = d.length();
  const Vector3 u = d / l;
  EXPECT_EQ(at[0].x, 16);
  // Element 2: k 0.1, g 0.9.
  EXPECT_NEAR(at[1].x, u.x * l * 0.1f + 16 * 0.9f, 1e-3);
  EXPECT_NEAR(at[1].z, u.z * l * 0.1f - 24 * 0.9f, 1e-3);
  // Element 14 stands at D x L, with no light term.
  EXPECT_NEAR(at[13].x, d.x, 1e-3);
  EXPECT_NEAR(at[13].y, d.y, 1e-3);
  // Element 11's g is 0.45, not 1 - k.
  EXPECT_NEAR(at[10].y, u.y * l * 0.65f + 8 * 0.45f, 1e-3);
  EXPECT_EQ(kFlareElements[0].texture, BIG_GLOW);
  EXPECT_EQ(kFlareElements[14].texture, HARD_GLOW);
  // Elements 2 to 10 keep k + g0 = 1, unlike element 11.
  for (int n = 1; n < 10; ++n)
    EXPECT_NEAR(kFlareElements[n].k + kFlareElements[n].g0, 1, 1e-6) << n;
}

// gluPerspective(45, 1, 0.1, 100) and gluLookAt, column-major.
void perspective(float m[16]) {
  // f = 1 / tan(22.5°) ≈ 2.414; with aspect 1, both m[0] and m[5] get f.
  const float f = 1 / std::tan(22.5f * 3.14159265f / 180), n = 0.1f, fa = 100;
  for (int k = 0; k < 16; ++k) m[k] = 0;
  m[0] = f;
  m[5] = f;
  // With near 0.1 and far 100: m[10] = 100.1 / -99.9 ≈ -1.002 and m[14] = 20 / -99.9 ≈ -0.2002.
  m[10] = (fa + n) / (n - fa);
  m[11] = -1;
  m[14] = 2 * fa * n / (n - fa);
}
// s = f × up and u = s × f. Up is fixed at +y, so the view direction must not be parallel to y, or
// s would be zero.
void lookAt(float m[16], Vector3 eye, Vector3 target) {
  const Vector3 f = (target - eye).normalized();
  const Vector3 up(0, 1, 0);
  Vector3 s(f.y * up.z - f.z * up.y, f.z * up.x - f.x * up.z, f.x * up.y - f.y * up.x);
  s = s.normalized();
  const Vector3 u(s.y * f.z - s.z * f.y, s.z * f.x - s.x * f.z, s.x * f.y - s.y * f.x);
  // Column-major: each group of four entries is one column, and the last column holds the
  // translation.
  const float r[16] = {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0,
                       -s.dot(eye), -u.dot(eye), f.dot(eye), 1};
  for (int k = 0; k < 16; ++k) m[k] = r[k];
}

TEST(Flare, FrustumTest) {
  float proj[16], model[16];
  perspective(proj);
  // The eye at (4, 2, 29) looks down -z towards (4, 0, 4).
  lookAt(model, {4, 2, 29}, {4, 0, 4});
  const Frustum f = extractFrustum(proj, model);
  EXPECT_TRUE(sphereInFrustum(f, {16, 8, -24}, 1)) << "the start-up light is in view";
  EXPECT_TRUE(sphereInFrustum(f, {4, 4, 4}, 1));
  EXPECT_FALSE(sphereInFrustum(f, {4, 2, 40}, 1)) << "behind the camera";
  EXPECT_FALSE(sphereInFrustum(f, {200, 2, 4}, 1)) << "far to the side";
  // z = -90 is 119 units ahead of the eye, past the far plane at 100.
  EXPECT_FALSE(sphereInFrustum(f, {4, 2, -90}, 1)) << "beyond the far plane";
  // The centre is 0.5 behind the eye, but the radius of 1 reaches past the near plane.
  EXPECT_TRUE(sphereInFrustum(f, {4, 2, 29.5f}, 1)) << "a sphere reaching into view";
}

TEST(Hud, OneTextOfFourAndRebuildsOnlyOnAChange) {
  struct Case {
    bool paused, won, lost;
    const char* text;
    float x;
  } cases[] = {{true, true, true, "Pause", 220},
               {false, true, true, "YOU WIN!", 200},
               {false, false, true, "GAME OVER", 180},
               {false, false, false, "Score: 35", 10}};
  for (const Case& c : cases) {
    const auto t = hudTexts(2, 35, c.paused, c.won, c.lost);
    EXPECT_EQ(t[0].text, c.text);
    EXPECT_EQ(t[0].x, c.x);
    EXPECT_EQ(t[0].white, !c.paused && !c.won && !c.lost);
  }
  const auto normal = hudTexts(2, 35, false, false, false);
  // Only normal play adds the second text, the level.
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[1].text, "Level: 2");
  EXPECT_EQ(normal[1].x, 420);
  EXPECT_EQ(normal[1].size, 35);

  HudState s;
  // update() returns true whenever any argument differs from the previous call, and it always
  // returns true on the first call.
  EXPECT_TRUE(s.update(1, 0, false, false, false)) << "the first frame builds the list";
  EXPECT_FALSE(s.update(1, 0, false, false, false));
  EXPECT_TRUE(s.update(1, 5, false, false, false));
  EXPECT_FALSE(s.update(1, 5, false, false, false));
  EXPECT_TRUE(s.update(1, 5, true, false, false));
  EXPECT_TRUE(s.update(1, 5, true, false, true));
  EXPECT_TRUE(s.update(2, 5, true, false, true));
  EXPECT_FALSE(s.update(2, 5, true, false, true));
}

TEST(MenuTexts, ListsAndPlaces) {
  EXPECT_EQ(menuListText(0).text, "Glintara 3D");
  EXPECT_EQ(menuListText(0).size, 46);
  EXPECT_EQ(menuListText(2).text, "Continue Game");
  EXPECT_EQ(menuListText(2).y, 260);
  EXPECT_EQ(menuListText(6).size, 60);
  EXPECT_EQ(menuListText(11).text, "Lighting");
  EXPECT_EQ(menuListText(11).y, 80);
  EXPECT_EQ(menuListText(16).text, "Position");
  EXPECT_EQ(menuListText(23).text, "->");
  EXPECT_EQ(menuListText(23).y, 20);
  EXPECT_EQ(menuListText(23).x, 40);
  // Entries 5, 12 and 17 are empty texts inside the fixed list.
  for (int n : {5, 12, 17}) EXPECT_TRUE(menuListText(n).text.empty());

  Settings s;
  Menu m(s);
  // The marker list is 18 on the main screen and 21 in the colour sub-mode.
  EXPECT_EQ(menuMarkerList(m), 18);
  EXPECT_TRUE(menuValueTexts(m, s).empty());
  InputEvent e;
  e.type = InputEvent::KEY_DOWN;
  for (int k : {KEY_DOWN, KEY_DOWN, KEY_RETURN}) {
    e.key = k;
    m.handle(e);
  }
  // On Settings there are five value texts; the main screen has none.
  auto v = menuValueTexts(m, s);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0].text, "0.20");
  EXPECT_EQ(v[0].x, 430);
  EXPECT_EQ(v[1].text, "Hz");
  EXPECT_EQ(v[1].x, 564);
  EXPECT_EQ(v[3].text, "Off");
  EXPECT_EQ(v[3].y, 200);
  EXPECT_EQ(v[4].text, "On");
  // UP selects Lighting, RETURN opens it, DOWN selects Color and RETURN enters the colour
  // sub-mode.
  for (int k : {KEY_UP, KEY_RETURN, KEY_DOWN, KEY_RETURN}) {
    e.key = k;
    m.handle(e);
  }
  ASSERT_EQ(m.subMode(), Menu::COLOUR);
  EXPECT_EQ(menuMarkerList(m), 21);
  v = menuValueTexts(m, s);
  ASSERT_EQ(v.size(), 7u);
  EXPECT_EQ(v[1].text, "R");
  EXPECT_EQ(v[1].x, 180);
  EXPECT_EQ(v[1].y, 140);
  EXPECT_EQ(v[6].text, "0.00");
  EXPECT_EQ(v[6].y, 20);
}

TEST(CameraMotion, RatesAndZoomLimits) {
  Camera c;
  // A 0 ms update places the eye from the defaults without any motion.
  c.update(0, 5);
  EXPECT_FLOAT_EQ(c.eye.x, 4);
  EXPECT_FLOAT_EQ(c.eye.z, 29);
  c.yawRight = true;
  c.update(1000 / 60, 5);
  // 1000 / 60 is 16 in integer math. The yaw rate is 360° per 1000 × frequency ms, so 360 × 16 /
  // 5000 = 1.152°.
  EXPECT_NEAR(c.yaw, 360.0f * 16 / 1000 / 5, 1e-4);
  c.yawRight = false;
  c.zoomIn = true;
  for (int n = 0; n < 500; ++n) c.update(16, 5);
  // The limit is checked before each step, so zooming in stops less than one step (0.26) below 15.
  // Zooming out stops at 30 or more.
  EXPECT_LE(c.distance, 15);
  EXPECT_GT(c.distance, 15 - 0.26f);
  c.zoomIn = false;
  c.zoomOut = true;
  for (int n = 0; n < 500; ++n) c.update(16, 5);
  EXPECT_GE(c.distance, 30);
  c.up = true;
  c.update(100, 5);
  // Up raises the target to the camera height while the eye stays at y = 2.
  EXPECT_FLOAT_EQ(c.target.y, c.height);
  EXPECT_FLOAT_EQ(c.eye.y, 2);
}

// A global shared by the fake clock, so the test sets the time by assigning to it.
unsigned fakeNow = 0;
unsigned fakeClock() { return fakeNow; }

TEST(FrameTimerTest, MeasuresBetweenFrameStarts) {
  FrameTimer t;
  // With no clock set, elapsed() reads 0.
  EXPECT_EQ(t.elapsed(), 0);
  t.setClock(&fakeClock);
  fakeNow = 100;
  t.tick();
  EXPECT_EQ(t.frameMs(), 0) << "nothing before start";
  t.start();
  fakeNow = 117;
  EXPECT_EQ(t.elapsed(), 17);
  // tick() stores the 17 ms since start() as the frame time and restarts the count, so elapsed()
  // returns to 0.
  t.tick();
  EXPECT_EQ(t.frameMs(), 17);
  EXPECT_EQ(t.elapsed(), 0);
}

}  // namespace
}  // namespace basalt
