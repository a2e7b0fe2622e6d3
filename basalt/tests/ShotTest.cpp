// The launcher and the flight: aim steps and ranges, launch speed, the
// planes, rebounds, sticking under the ceiling and the aim markers.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "Stage.h"

namespace basalt {
namespace {

using test::gameWith;

TEST(WallHit, EachPlaneAndTheLastHitRule) {
  struct Case {
    const char* what;
    Vector3 position, velocity;
    int expected;
  } cases[] = {
      {"ceiling", {4, 7.6f, 4}, {0, 1, 0}, Stage::CEILING},
      {"ceiling farther than a radius", {4, 7.4f, 4}, {0, 1, 0}, -1},
      {"wall x = 8", {7.6f, 4, 4}, {1, 0.01f, 0}, Stage::WALL_X8},
      {"wall x = 0", {0.4f, 4, 4}, {-1, 0.01f, 0}, Stage::WALL_X0},
      {"wall z = 8", {4, 4, 7.6f}, {0, 0.01f, 1}, Stage::WALL_Z8},
      {"wall z = 0", {4, 4, 0.4f}, {0, 0.01f, -1}, Stage::WALL_Z0},
      {"a wall the ball moves away from", {7.8f, 4, 4}, {-1, 0.1f, 0}, -1},
      {"ceiling and wall: the wall wins", {7.7f, 7.7f, 4}, {1, 1, 0}, Stage::WALL_X8},
      {"two walls: the later wins", {7.7f, 4, 7.7f}, {1, 0.01f, 1}, Stage::WALL_Z8},
      {"parallel to every wall", {4, 4, 4}, {0, 1, 0}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stage::wallHit({c.position, c.velocity}), c.expected) << c.what;
  }
}

TEST(Aim, StepsHalfADegreeWithinTheRanges) {
  auto g = gameWith({{1, 1, 1, "red"}});
  g->aimLeft = true;
  for (int n = 0; n < 200; ++n) g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleX, 45);
  g->aimLeft = false;
  g->aimAngleX = 0;
  g->aimRight = true;
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleX, 359.5f);
  for (int n = 0; n < 200; ++n) g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleX, 315);
  // Both held: left first, then right.
  g->aimLeft = true;
  g->aimAngleX = 45;
  g->update(16, 5);
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleX, 44.5f);
  g->aimAngleX = 0;
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleX, 0);
  g->aimLeft = g->aimRight = false;
  // Up tilts z the way right tilts x; down the way left does.
  g->aimUp = true;
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleZ, 359.5f);
  g->aimUp = false;
  g->aimDown = true;
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleZ, 360);
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleZ, 0.5f);
  // Paused: nothing moves.
  g->paused = true;
  g->update(16, 5);
  EXPECT_FLOAT_EQ(g->aimAngleZ, 0.5f);
}

TEST(Shot, StraightUpSticksUnderTheCeilingAtTheFloorCell) {
  auto g = gameWith({{1, 1, 1, "red"}});
  Ball* shot = g->currentBall();
  EXPECT_FLOAT_EQ(shot->ray.position.x, 4);
  EXPECT_FLOAT_EQ(shot->ray.position.y, 0.5f);
  g->shotInFlight = true;
  int frames = 0;
  while (g->shotInFlight && frames++ < 1000) g->update(16, 5);
  EXPECT_EQ(g->ball(4, 4, 0), shot);
  EXPECT_FLOAT_EQ(shot->ray.position.y, 7.5f);
  EXPECT_TRUE(g->readyToFire);
  // 7 units at 0.064 a frame.
  EXPECT_NEAR(frames, 110, 2);
  EXPECT_NE(g->currentBall(), shot);
  EXPECT_FLOAT_EQ(g->currentBall()->ray.position.y, 0.5f);
}

TEST(Shot, TheLaunchFrameFixesTheSpeedForTheWholeFlight) {
  for (int ms : {16, 40}) {
    auto g = gameWith({{1, 1, 1, "red"}});
    g->shotInFlight = true;
    g->update(ms, 5);
    const float s = ms / 1000.0f * 20 / 5;
    EXPECT_FLOAT_EQ(g->currentBall()->ray.velocity.y, s);
    EXPECT_NEAR(g->currentBall()->ray.position.y, 0.5f + s, 1e-5);
    g->update(16, 5);
    EXPECT_NEAR(g->currentBall()->ray.position.y, 0.5f + 2 * s, 1e-5);
    // Firing again in flight changes nothing.
    g->shotInFlight = true;
    g->update(16, 5);
    EXPECT_NEAR(g->currentBall()->ray.position.y, 0.5f + 3 * s, 1e-5);
  }
}

TEST(Shot, ReboundsOffTheWallsAndStaysInTheBox) {
  auto g = gameWith({{8, 8, 1, "red"}});
  g->aimAngleX = 45;  // leftwards: towards x = 0
  g->aimAngleZ = 45;  // towards z = 8
  g->shotInFlight = true;
  g->update(16, 5);
  Ball* shot = g->currentBall();
  EXPECT_LT(shot->ray.velocity.x, 0);
  EXPECT_GT(shot->ray.velocity.z, 0);
  bool reboundX = false, reboundZ = false;
  while (g->shotInFlight) {
    g->update(16, 5);
    if (!g->shotInFlight) break;
    reboundX |= shot->ray.velocity.x > 0;
    reboundZ |= shot->ray.velocity.z < 0;
    ASSERT_GT(shot->ray.position.x, 0.2f);  // t runs along the slanted path
    ASSERT_LT(shot->ray.position.z, 7.8f);
  }
  EXPECT_TRUE(reboundX);
  EXPECT_TRUE(reboundZ);
}

TEST(Shot, AFastShotStopsOnTheFirstBallInsteadOfPassingIt) {
  // At the lowest frequency a 50 ms launch frame moves 10 units a frame.
  auto g = gameWith({{5, 5, 4, "red"}, {5, 5, 3, "red"}, {5, 5, 2, "red"}, {5, 5, 1, "red"}});
  Ball* shot = g->currentBall();
  shot->colour = 2;
  g->shotInFlight = true;
  g->update(50, 0.1f);
  EXPECT_FALSE(g->shotInFlight);
  // It meets the lowest ball (4, 4, 3) at equal distances on all three
  // axes, which attaches on the z side.
  EXPECT_EQ(g->ball(4, 3, 3), shot);
}

TEST(Shot, AFrameOfZeroMillisecondsStillLaunches) {
  auto g = gameWith({{1, 1, 1, "red"}});
  g->shotInFlight = true;
  g->update(0, 5);
  EXPECT_GT(g->currentBall()->ray.velocity.y, 0);
}

TEST(Markers, FollowTheLineOfTheShot) {
  auto g = gameWith({{1, 1, 1, "red"}});
  g->update(16, 5);
  for (int n = 0; n < 8; ++n) {
    const Marker& m = g->markers()[n];
    EXPECT_FLOAT_EQ(m.position.x, 4.11f);
    EXPECT_FLOAT_EQ(m.position.y, 0.5f + 0.5f * n);
    EXPECT_FLOAT_EQ(m.position.z, 4.01f);
    EXPECT_EQ(m.rotationX, 0);
    EXPECT_EQ(m.rotationZ, 0);
  }
  g->aimAngleX = 45;
  g->aimAngleZ = 315;
  g->update(16, 5);
  const Marker& last = g->markers()[7];
  EXPECT_NEAR(last.position.x, 4.11f - 3.5f, 1e-4);  // x falls 1 per unit of height
  EXPECT_NEAR(last.position.z, 4.01f - 3.5f, 1e-4);
  EXPECT_EQ(last.rotationX, 315);
  EXPECT_EQ(last.rotationZ, 45);
}

}  // namespace
}  // namespace basalt
