// The board's rules: where a shot attaches, what bursts, what drops, the
// stages, the loss and the win, and who owns which ball.
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"

namespace basalt {
namespace {

using test::gameWith;
using test::touch;

enum { BLACK, RED, GREEN, YELLOW, BLUE, VIOLET, CYAN, WHITE };

// A red column hanging from the ceiling at (3, 3), layers 0..2.
test::Stage column() { return {{4, 4, 1, "red"}, {4, 4, 2, "red"}, {4, 4, 3, "red"}}; }

TEST(Attach, OffsetFollowsTheLargestDifference) {
  struct Case {
    const char* what;
    Vector3 shotOffset;  // from the hit ball's centre
    Cell expected;
  } cases[] = {
      {"from below", {0.1f, -0.9f, 0.2f}, {3, 3, 3}},
      {"from the lower x side", {-0.9f, -0.1f, 0.2f}, {2, 3, 2}},
      {"from the higher x side", {0.9f, -0.1f, 0.2f}, {4, 3, 2}},
      {"from the lower z side", {0.2f, -0.1f, -0.9f}, {3, 2, 2}},
      {"from the higher z side", {0.2f, -0.1f, 0.9f}, {3, 4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = gameWith(column());
    Ball* hit = g->ball(3, 3, 2);
    touch(*g, hit, BLUE, hit->ray.position + c.shotOffset);
    const Ball* stuck = g->ball(c.expected.i, c.expected.j, c.expected.k);
    ASSERT_NE(stuck, nullptr);
    EXPECT_EQ(stuck->colour, BLUE);
    EXPECT_FLOAT_EQ(stuck->ray.position.x, c.expected.i + 0.5f);
    EXPECT_FLOAT_EQ(stuck->ray.position.y, 8 - c.expected.k - 0.5f);
    EXPECT_FLOAT_EQ(stuck->ray.position.z, c.expected.j + 0.5f);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->ballsInGrid(), 4);
    EXPECT_TRUE(g->readyToFire);
    EXPECT_FALSE(g->shotInFlight);
  }
}

TEST(Burst, SameColourContactBurstsAPairAndTheShotLeavesPlay) {
  auto g = gameWith({{1, 1, 1, "red"}, {8, 8, 1, "green"}});
  touch(*g, g->ball(0, 0, 0), RED, {0.5f, 6.6f, 0.5f});
  EXPECT_EQ(g->ball(0, 0, 0), nullptr);
  EXPECT_EQ(g->score, 5);
  ASSERT_EQ(g->fallingBalls().size(), 1u);  // the board ball, not the shot
  EXPECT_EQ(g->fallingBalls()[0]->colour, RED);
  EXPECT_TRUE(g->fallingBalls()[0]->falling);
}

TEST(Burst, ReachesThroughADiagonalNeighbourAndTheShotFalls) {
  // The shot (green) attaches under (3, 3, 0); a green ball hangs at
  // (4, 4, 1), diagonal to the attach cell, below two blue balls.
  auto g = gameWith({{4, 4, 1, "red"}, {5, 5, 1, "blue"}, {5, 5, 2, "green"}, {5, 5, 3, "green"}});
  Ball* hit = g->ball(3, 3, 0);
  touch(*g, hit, GREEN, hit->ray.position + Vector3(0, -0.95f, 0));
  EXPECT_EQ(g->ball(4, 4, 1), nullptr);
  EXPECT_EQ(g->ball(4, 4, 2), nullptr);
  EXPECT_EQ(g->ball(3, 3, 1), nullptr) << "the shot falls with the group";
  EXPECT_EQ(g->score, 10);
  EXPECT_EQ(g->fallingBalls().size(), 3u);
  EXPECT_NE(g->ball(3, 3, 0), nullptr);
  EXPECT_NE(g->ball(4, 4, 0), nullptr);
}

TEST(Burst, AnotherColourNextToNoMatchStaysInTheGrid) {
  auto g = gameWith(column());
  Ball* hit = g->ball(3, 3, 2);
  touch(*g, hit, YELLOW, hit->ray.position + Vector3(0, -0.9f, 0));
  EXPECT_NE(g->ball(3, 3, 3), nullptr);
  EXPECT_TRUE(g->fallingBalls().empty());
}

TEST(Burst, SkipsABallThatIsAlreadyExploding) {
  auto g = gameWith({{1, 1, 1, "red"}, {2, 1, 1, "red"}, {3, 1, 1, "red"}});
  g->ball(1, 0, 0)->exploding = true;
  touch(*g, g->ball(0, 0, 0), RED, {0.5f, 6.6f, 0.5f});
  EXPECT_EQ(g->ball(0, 0, 0), nullptr);
  EXPECT_NE(g->ball(1, 0, 0), nullptr) << "the exploding ball is not collected";
  EXPECT_NE(g->ball(2, 0, 0), nullptr) << "nor what only it connects";
  EXPECT_EQ(g->score, 5);
}

TEST(Drop, SeesOnlyItsOwnLayerAndTheCellAbove) {
  auto g = gameWith({
      {1, 1, 1, "white"},                       // the ball the shot touches
      {4, 4, 1, "blue"}, {5, 5, 2, "blue"},     // only a diagonal neighbour: drops
      {7, 7, 2, "green"}, {7, 7, 3, "green"},   // hangs from nothing: both drop, top first
      {2, 7, 3, "cyan"}, {3, 7, 3, "cyan"},     // side by side: hold each other up
      {7, 1, 1, "yellow"},                      // layer 0 never drops
      {8, 3, 1, "red"}, {8, 3, 2, "violet"},    // held from above
  });
  // A white shot bursts only the white ball; the pass runs after it.
  touch(*g, g->ball(0, 0, 0), WHITE, {0.5f, 6.6f, 0.5f});
  EXPECT_EQ(g->ball(4, 4, 1), nullptr);
  EXPECT_EQ(g->ball(6, 6, 1), nullptr);
  EXPECT_EQ(g->ball(6, 6, 2), nullptr);
  EXPECT_NE(g->ball(1, 6, 2), nullptr);
  EXPECT_NE(g->ball(2, 6, 2), nullptr);
  EXPECT_NE(g->ball(6, 0, 0), nullptr);
  EXPECT_NE(g->ball(7, 2, 0), nullptr);
  EXPECT_NE(g->ball(7, 2, 1), nullptr);
  EXPECT_NE(g->ball(3, 3, 0), nullptr);
  EXPECT_EQ(g->score, 5 + 3 * 5);
}

TEST(Loss, AnAttachBelowLayerFiveEndsTheGameAndReloadsStageOne) {
  test::Stage tall;
  for (int z = 1; z <= 6; ++z) tall.push_back({4, 4, z, "red"});
  tall.push_back({1, 1, 1, "green"});
  auto g = gameWith(tall, {{1, 1, 1, "white"}});
  g->score = 40;
  g->level = 2;
  Ball* hit = g->ball(3, 3, 5);
  touch(*g, hit, BLUE, hit->ray.position + Vector3(0, -0.95f, 0));
  EXPECT_TRUE(g->gameOver);
  EXPECT_EQ(g->level, 1);
  EXPECT_EQ(g->score, 40);
  EXPECT_EQ(g->ballsInGrid(), 7) << "a fresh stage 1";
  ASSERT_NE(g->currentBall(), nullptr);
  ASSERT_NE(g->nextBall(), nullptr);
}

TEST(Stages, ClearingStageOneLoadsStageTwoWhereALastDropClearsNothing) {
  auto g = gameWith({{1, 1, 1, "red"}}, {{2, 2, 1, "blue"}, {2, 2, 2, "cyan"}});
  EXPECT_EQ(g->level, 1);
  touch(*g, g->ball(0, 0, 0), RED, {0.5f, 6.6f, 0.5f});
  EXPECT_EQ(g->level, 2);
  EXPECT_EQ(g->score, 5);
  ASSERT_NE(g->nextBall(), nullptr);
  EXPECT_TRUE(g->nextBall()->colour == BLUE || g->nextBall()->colour == CYAN);
  EXPECT_FALSE(g->gameWon);

  touch(*g, g->ball(1, 1, 0), BLUE, {1.5f, 6.6f, 1.5f});
  // The cyan ball lost its support in the drop pass; the grid was not empty
  // when the next ball was chosen, so the stage goes on.
  EXPECT_EQ(g->ballsInGrid(), 0);
  EXPECT_FALSE(g->gameWon);
  EXPECT_EQ(g->score, 15);
  // The next rest finds the board empty: the game is won.
  Ball* shot = g->currentBall();
  ASSERT_NE(shot, nullptr);
  shot->moveTo({5.2f, 7.6f, 2.9f});
  g->stickToCeiling();
  EXPECT_EQ(g->ball(5, 2, 0), shot);
  EXPECT_FALSE(g->gameWon) << "the stuck shot is on the board";
}

TEST(Stages, TheFinalWinLeavesTheLauncherEmptyAndStartsTheFireworks) {
  auto g = gameWith({{1, 1, 1, "red"}}, {{1, 1, 1, "blue"}});
  touch(*g, g->ball(0, 0, 0), RED, {0.5f, 6.6f, 0.5f});
  touch(*g, g->ball(0, 0, 0), BLUE, {0.5f, 6.6f, 0.5f});
  EXPECT_TRUE(g->gameWon);
  EXPECT_EQ(g->currentBall(), nullptr);
  EXPECT_EQ(g->nextBall(), nullptr);
  ASSERT_EQ(g->fireworkBalls().size(), static_cast<size_t>(Game::kFireworks));
  for (const auto& b : g->fireworkBalls()) {
    EXPECT_TRUE(b->exploding);
    for (float v : {b->ray.position.x, b->ray.position.y, b->ray.position.z}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 15);
      EXPECT_EQ(v, static_cast<int>(v));
    }
  }
  // Firing now does nothing.
  g->shotInFlight = true;
  g->update(16, 5);
  EXPECT_FALSE(g->shotInFlight);
  EXPECT_EQ(g->ballsInGrid(), 0);
}

TEST(Stages, AnEmptyStageTwoEndsInAWinInsteadOfAHang) {
  auto g = gameWith({{1, 1, 1, "red"}}, {});
  touch(*g, g->ball(0, 0, 0), RED, {0.5f, 6.6f, 0.5f});
  EXPECT_EQ(g->level, 2);
  ASSERT_NE(g->nextBall(), nullptr);
  Ball* shot = g->currentBall();
  shot->moveTo({4.5f, 7.6f, 4.5f});
  g->stickToCeiling();
  // The stuck shot made the board non-empty; one more contact clears it.
  touch(*g, g->ball(4, 4, 0), g->ball(4, 4, 0)->colour, {4.5f, 6.6f, 4.5f});
  EXPECT_TRUE(g->gameWon);
}

TEST(Colours, TheNextBallAlwaysHasAColourOnTheBoard) {
  auto g = gameWith({{1, 1, 1, "green"}, {2, 1, 1, "cyan"}, {3, 1, 1, "green"}});
  std::set<int> seen;
  for (int n = 0; n < 300; ++n) {
    g->advanceBall();
    ASSERT_NE(g->nextBall(), nullptr);
    seen.insert(g->nextBall()->colour);
  }
  EXPECT_EQ(seen, (std::set<int>{GREEN, CYAN}));
}

// A shot touching two balls at once is handed the first in grid order,
// whose attach cell can be the other's: the ball there stays, the shot
// leaves play. The same under the ceiling.
TEST(TakenCell, TheBallThereStaysAndTheShotLeavesPlay) {
  struct Case {
    const char* what;
    Vector3 shotAt;
    bool ceiling;
  } cases[] = {
      {"attach beside the hit ball", {4.4f, 7.5f, 3.5f}, false},
      {"stick under the ceiling", {4.6f, 7.6f, 3.4f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = gameWith({{4, 4, 1, "red"}, {5, 4, 1, "blue"}, {1, 8, 1, "green"}});
    Ball* taken = g->ball(4, 3, 0);
    Ball* shot = g->currentBall();
    Ball* next = g->nextBall();
    shot->colour = GREEN;
    shot->moveTo(c.shotAt);
    if (c.ceiling) {
      g->stickToCeiling();
    } else {
      Ball* hit = g->findContact();
      ASSERT_EQ(hit, g->ball(3, 3, 0)) << "the first of the two in grid order";
      g->resolveContact(hit);
    }
    EXPECT_EQ(g->ball(4, 3, 0), taken);
    EXPECT_EQ(taken->colour, BLUE);
    EXPECT_EQ(g->ballsInGrid(), 3);
    EXPECT_TRUE(g->fallingBalls().empty());
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->currentBall(), next) << "the next ball comes up";
  }
}

TEST(OutOfGrid, AnAttachBeyondTheSideLetsTheShotLeavePlay) {
  auto g = gameWith({{1, 4, 1, "red"}, {8, 8, 1, "blue"}});
  Ball* hit = g->ball(0, 3, 0);
  Ball* shot = g->currentBall();
  touch(*g, hit, GREEN, hit->ray.position + Vector3(-0.9f, -0.1f, 0));
  EXPECT_EQ(g->ballsInGrid(), 2);
  EXPECT_NE(g->currentBall(), shot);
  EXPECT_TRUE(g->fallingBalls().empty());
}

TEST(OutOfGrid, RecordsOutsideTheBoxAreSkippedWithOneLine) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  auto g = gameWith({{0, 1, 1, "red"},
                     {9, 1, 1, "red"},
                     {1, 0, 1, "red"},
                     {1, 9, 1, "red"},
                     {1, 1, 0, "red"},
                     {1, 1, 7, "red"},
                     {8, 8, 6, "green"},
                     {8, 8, 6, "cyan"}});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("6 ball(s)"), std::string::npos) << err;
  EXPECT_EQ(g->ballsInGrid(), 1);
  ASSERT_NE(g->ball(7, 7, 5), nullptr);
  EXPECT_EQ(g->ball(7, 7, 5)->colour, CYAN) << "a later record for a cell replaces the earlier";
}

TEST(Effects, FallingBallsExplodeBelowTheBoardAndLeaveWhenTheBurstIsOver) {
  auto g = gameWith({{1, 1, 1, "red"}, {8, 8, 1, "blue"}});
  touch(*g, g->ball(0, 0, 0), RED, {0.5f, 6.6f, 0.5f});
  ASSERT_EQ(g->fallingBalls().size(), 1u);
  const Ball* b = g->fallingBalls()[0].get();
  // 20 units a second at frequency 5: 4 units a second, 0.064 a 16 ms frame.
  g->animate(16, 5);
  EXPECT_NEAR(b->ray.position.y, 7.5f - 0.064f, 1e-4);
  int frames = 1;
  while (!b->exploding && frames < 1000) {
    g->animate(16, 5);
    ++frames;
  }
  EXPECT_LT(b->ray.position.y, 2.0f);
  EXPECT_FALSE(b->falling);
  EXPECT_EQ(b->explosion.live(), Explosion::kParticles);
  // Paused games still move their effects; the burst ends within 40 frames.
  g->paused = true;
  for (int n = 0; n < 40 && !g->fallingBalls().empty(); ++n) g->animate(16, 5);
  EXPECT_TRUE(g->fallingBalls().empty());
}

}  // namespace
}  // namespace basalt
