/*
 * Tests the launcher's aim, firing and bubble growth. Holding a direction sweeps the angle toward
 * ±60 without reaching it, and a frame that would overshoot leaves the angle where it was. Firing
 * turns the angle into a velocity, and the loaded bubble grows only once it has left the barrel.
 * Each test builds one bubble and a Lanzador that holds it; setBurbuja puts the bubble at (7,
 * -17.4) with radius 0.1.
 */
#include <gtest/gtest.h>

#include "Lanzador.h"

namespace {

TEST(Aiming, HoldingLeftStopsJustBelow60AndNeverReachesIt) {
  Burbuja b(0, 0, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Lanzador l(&b, 7, -15, 0, 5);
  for (int k = 0; k < 1000; ++k) l.CalcularPosicion(16, true);
  EXPECT_LT(l.angulo, 60.0f);
  EXPECT_GT(l.angulo, 58.0f);
  for (int k = 0; k < 2000; ++k) l.CalcularPosicion(16, false);
  EXPECT_GT(l.angulo, -60.0f);
  EXPECT_LT(l.angulo, -58.0f);
}

TEST(Aiming, ALongFrameNearTheLimitLeavesTheBarrelShortOfIt) {
  Burbuja b(0, 0, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Lanzador l(&b, 7, -15, 0, 5);
  // Both frames turn at 0.12 degrees per ms: (62 − 50) / 100 and (56 − 50) / 50.
  l.angulo = 50;
  l.CalcularPosicion(100, true);  // 62 is out of range
  EXPECT_EQ(50.0f, l.angulo);
  l.CalcularPosicion(50, true);  // 56 is fine
  EXPECT_FLOAT_EQ(56.0f, l.angulo);
}

TEST(Firing, VelocityFollowsTheAngleLeftIsPositive) {
  Burbuja b(0, 0, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Lanzador l(&b, 7, -15, 0, 5);
  l.setBurbuja(&b);
  EXPECT_FLOAT_EQ(7.0f, b.x);
  EXPECT_FLOAT_EQ(-17.4f, b.y);
  EXPECT_FLOAT_EQ(0.1f, b.radio);
  l.angulo = 30;
  l.lanzar();
  EXPECT_EQ(DISPARANDO, l.getEstado());
  // Angle 30 gives vx = −5·sin 30 = −2.5 and vy = 5·cos 30 ≈ 4.330, a speed of 5 aimed left.
  EXPECT_NEAR(-2.5f, b.vx, 1e-3);
  EXPECT_NEAR(4.330f, b.vy, 1e-3);
}

TEST(Growth, StartsOnlyOutsideTheBarrelAndStopsAtFullSize) {
  Burbuja b(0, 0, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Lanzador l(&b, 7, -15, 0, 5);
  l.setBurbuja(&b);
  l.lanzar();
  b.y = -17.4f + 2.9f;  // still in the barrel
  // No growth at 2.9 above the mouth, growth at 3.1. Each 30 ms call then adds 0.1, capped at
  // radius 1.
  l.crecer(30);
  EXPECT_FLOAT_EQ(0.1f, b.radio);
  b.y = -17.4f + 3.1f;
  l.crecer(30);
  EXPECT_FLOAT_EQ(0.2f, b.radio);
  for (int k = 0; k < 20; ++k) l.crecer(30);
  EXPECT_FLOAT_EQ(1.0f, b.radio);
}

}  // namespace
