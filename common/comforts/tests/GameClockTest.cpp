#include "GameClock.h"

#include <gtest/gtest.h>

namespace comforts {
namespace {

TEST(GameClock, StandsStillWhileStoppedAndGoesOnWithoutAJump) {
  GameClock c;
  EXPECT_EQ(c.now(1000), 1000u);
  c.stop(1000);
  EXPECT_TRUE(c.stopped());
  EXPECT_EQ(c.now(1500), 1000u);
  EXPECT_EQ(c.now(9000), 1000u);
  c.go(9000);
  EXPECT_EQ(c.now(9000), 1000u);
  EXPECT_EQ(c.now(9016), 1016u);
  c.go(9100);  // an unmatched go changes nothing
  EXPECT_EQ(c.now(9100), 1100u);
}

TEST(GameClock, NestedStopsEndWithTheLast) {
  GameClock c;
  c.stop(100);   // help opens
  c.stop(200);   // the window switches
  c.go(300);
  EXPECT_EQ(c.now(400), 100u);
  c.go(500);     // help closes
  EXPECT_EQ(c.now(510), 110u);
}

TEST(GameClock, SurvivesTheTickCountWrapping) {
  GameClock c;
  const std::uint32_t nearEnd = 0xFFFFFF00u;
  c.stop(nearEnd);
  c.go(nearEnd + 0x200u);  // wraps to 0x100
  EXPECT_EQ(c.now(nearEnd + 0x210u), nearEnd + 0x10u);
}

}  // namespace
}  // namespace comforts
