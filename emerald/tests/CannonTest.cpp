// The cannon: aiming, firing and its refusals, auto-fire, the reserve
// bubble's path and the wall mirror.
#include <gtest/gtest.h>

#include <cmath>

#include "Board.h"
#include "TestSupport.h"

namespace emerald {
namespace {

// Every test starts from one bubble at row 1, column 2. This keeps the board non-empty while a
// shot up the middle flies to the ceiling untouched.
struct CannonTest : ::testing::Test {
  Recorder rec;
  Board board{&rec, false};
  void SetUp() override {
    LevelGrid g;
    g.colour[1][2] = 4;  // far to the left: shots up the middle meet nothing
    board.loadGrid(g);
  }
};

TEST_F(CannonTest, AimTurnsAtATenthOfADegreePerMsAndStopsAt89) {
  struct {
    int input;
    float ms;
    float angle;
  } cases[] = {{1, 500, 50}, {1, 1000, 89}, {-1, 300, -30}, {-1, 2000, -89}, {0, 1000, 0}, {2, 200, 40}};
  for (const auto& c : cases) {
    // The angle is reset because one board is shared by all cases.
    board.aimAngle = 0;
    board.turnInput = c.input;
    board.update(c.ms);
    EXPECT_NEAR(c.angle, board.aimAngle, 1e-3) << c.input << " " << c.ms;
  }
  // Both arrows held cancel out; releasing Right leaves Left turning.
  board.aimAngle = 0;
  // steer adds to turnInput. +1 and then -1 sum to 0, and one more -1 leaves -1, which over 100 ms
  // turns the cannon to -10 degrees.
  board.turnInput = 0;
  board.steer(1);
  board.steer(-1);
  board.update(100);
  EXPECT_FLOAT_EQ(0, board.aimAngle);
  board.steer(-1);
  board.update(100);
  EXPECT_NEAR(-10, board.aimAngle, 1e-4);
}

TEST_F(CannonTest, FireIsRefusedUntilReadyAndWhileAShotFlies) {
  board.fire();
  EXPECT_EQ(0, board.shotInFlight) << "not ready";
  board.setReady();
  // Idle time builds up only once the cannon is ready, here 1000 ms.
  board.update(1000);
  EXPECT_FLOAT_EQ(1000, board.autoFireMs);
  // A successful fire empties the cannon, counts one shot toward the next descent and restarts the
  // idle clock.
  board.fire();
  EXPECT_EQ(1, board.shotInFlight);
  EXPECT_EQ(1, rec.fires);
  EXPECT_EQ(1, board.shotsSinceDrop);
  EXPECT_EQ(nullptr, board.loadedBubble());
  EXPECT_FLOAT_EQ(0, board.autoFireMs);
  // A fire while the shot is in flight is ignored: the fire count and the shot count stay as they
  // were.
  board.update(16);
  board.fire();
  EXPECT_EQ(1, rec.fires);
  EXPECT_EQ(1, board.shotsSinceDrop);
  EXPECT_FLOAT_EQ(0, board.autoFireMs) << "idle time does not run while a shot flies";
}

TEST_F(CannonTest, AReadyCannonLeftIdleFiresAfterFiveSeconds) {
  // The idle clock does not run before setReady. After it, exactly 5000 ms does not fire but one
  // more ms does, so the limit is strictly greater than 5000.
  board.update(3000);
  EXPECT_FLOAT_EQ(0, board.autoFireMs) << "not ready yet";
  board.setReady();
  board.update(5000);
  EXPECT_EQ(0, rec.fires);
  board.update(1);
  EXPECT_EQ(1, rec.fires);
  EXPECT_FLOAT_EQ(0, board.autoFireMs);
}

TEST_F(CannonTest, ShotAt45DegreesMirrorsOffTheWall) {
  board.aimAngle = 45;
  board.setReady();
  board.fire();
  // At 45 degrees each axis gets 0.03 × cos 45, about 0.0212 per ms, so the shot's speed is 0.03
  // units per ms.
  EXPECT_NEAR(0.0212f, board.shotVelX, 1e-4);
  EXPECT_NEAR(0.0212f, board.shotVelY, 1e-4);
  for (int k = 0; k < 20; ++k) board.update(16);  // 320 ms: x = 6.8
  EXPECT_TRUE(rec.rebounds.empty());
  board.update(16);  // 336 ms: x = 7.13, mirrored to 6.87
  ASSERT_EQ(1u, rec.rebounds.size());
  // The unmirrored x at 336 ms is 7.128. Folded back at the wall at 7 it becomes 14 - 7.128 =
  // 6.872.
  EXPECT_NEAR(14 - 336 * 0.0212132f, board.flyingBubble()->x, 1e-3);
  EXPECT_LT(board.shotVelX, 0);
}

TEST_F(CannonTest, StraightUpNeverTouchesAWall) {
  board.setReady();
  board.fire();
  while (board.shotInFlight) board.update(16);
  EXPECT_TRUE(rec.rebounds.empty());
  // A shot at x 0 snaps into column 10, the same cell the snapping rule gives in the board tests.
  EXPECT_TRUE(board.cell(1, 10));
}

TEST_F(CannonTest, ReserveStartsOnceTheShotIsAboveYOne) {
  struct {
    int drops;
    float waitMs;  // before the reserve moves
  } cases[] = {{0, 166.7f}, {3, 0}};
  for (const auto& c : cases) {
    Board b(nullptr, false);
    LevelGrid g;
    g.colour[1][2] = 4;
    b.loadGrid(g);
    b.drops = c.drops;
    b.setReady();
    b.fire();
    float t = 0;
    // This steps 1 ms at a time until the reserve leaves -8. The loop counts one step past the
    // start, hence t - 1 and the 1.5 ms tolerance. The 1000 ms cap stops a reserve that never
    // moves.
    while (b.nextBubble()->x == -8.0f && t < 1000) {
      b.update(1);
      t += 1;
    }
    EXPECT_NEAR(c.waitMs, t - 1, 1.5f) << c.drops;
    // It reaches the cannon 400 ms later and a new reserve starts.
    for (int k = 0; k < 400; ++k) b.update(1);
    ASSERT_TRUE(b.loadedBubble()) << c.drops;
    EXPECT_FLOAT_EQ(-4, b.loadedBubble()->y);
    EXPECT_NEAR(-8, b.nextBubble()->x, 0.1f);
  }
}

TEST_F(CannonTest, DigitKeysRecolourOnlyTheLoadedBubble) {
  // The reserve's colour is read first, to show that setLoadedColour leaves it alone.
  const int reserve = board.nextBubble()->colour;
  board.setLoadedColour(6);
  EXPECT_EQ(6, board.loadedBubble()->colour);
  EXPECT_EQ(reserve, board.nextBubble()->colour);
}

}  // namespace
}  // namespace emerald
