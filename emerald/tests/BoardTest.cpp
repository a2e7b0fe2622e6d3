// The board's rules: contact and snap, bursts, drops, scoring, the ceiling's
// descent, winning and losing, and the guards against a shot that would land
// on a taken or outside cell.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Board.h"
#include "TestSupport.h"

namespace emerald {
namespace {

struct BoardTest : ::testing::Test {
  Recorder rec;
  Board board{&rec, false};
  void put(std::initializer_list<std::array<int, 3>> cells) {
    for (const auto& c : cells) board.setCell(c[0], c[1], c[2]);
  }
  bool shoot(float x, float y, int colour) {
    board.setFlying(x, y, colour);
    return board.attachShot();
  }
  int colourAt(int r, int c) const { return board.cell(r, c) ? board.cell(r, c)->colour : 0; }
};

TEST_F(BoardTest, BurstScoresTenEachAndTwentyTimesTwoToTheFallen) {
  // Three reds: nothing else hangs from them.
  put({{1, 8, 1}, {1, 10, 1}, {1, 14, 2}});
  ASSERT_TRUE(shoot(0, 16.7f, 1));
  EXPECT_EQ(50, board.pendingPoints);
  EXPECT_EQ(3u, rec.burstCount);
  EXPECT_EQ(1, board.bubbleCount);
  EXPECT_EQ(0, board.colourCounts[0]);
}

TEST_F(BoardTest, BurstThatDropsThreeScores190) {
  // Three blues hang only from the reds that burst.
  put({{1, 8, 1}, {1, 10, 1}, {2, 7, 2}, {3, 6, 2}, {3, 8, 2}, {1, 14, 3}});
  ASSERT_TRUE(shoot(0, 16.7f, 1));
  EXPECT_EQ(190, board.pendingPoints);
  EXPECT_EQ(3u, rec.fallCount);
  EXPECT_EQ(1, board.bubbleCount);
  EXPECT_EQ(0, board.colourCounts[1]);
  EXPECT_EQ(1, board.colourCounts[2]);
}

TEST_F(BoardTest, TwoOfAColourDoNotBurstNorDoesAGroupBehindAnotherColour) {
  // The red at (1, 8) touches the shot's red only through the blue (1, 10).
  put({{1, 8, 1}, {1, 10, 2}, {1, 12, 1}});
  ASSERT_TRUE(shoot(2.0f, 16.7f, 1));
  EXPECT_EQ(1, colourAt(2, 11));
  EXPECT_EQ(4, board.bubbleCount);
  EXPECT_EQ(0, board.pendingPoints);
  EXPECT_EQ(0u, rec.burstCount);
}

TEST_F(BoardTest, ShotAboveTheTopRowSnapsToTheNearestOddX) {
  struct {
    float x;
    int col;
  } cases[] = {{0, 10}, {-0.01f, 8}, {7, 16}, {-7, 2}, {3.2f, 12}};
  for (const auto& c : cases) {
    Board b(nullptr, false);
    b.setCell(5, 5, 0);
    b.setFlying(c.x, 18.33f, 1);
    ASSERT_TRUE(b.attachShot()) << c.x;
    ASSERT_TRUE(b.cell(1, c.col)) << c.x;
    EXPECT_FLOAT_EQ(c.col - 9.0f, b.cell(1, c.col)->x);
  }
  Board below(nullptr, false);
  below.setFlying(0, 18.32f, 1);
  EXPECT_FALSE(below.attachShot()) << "no contact below the ceiling line";
}

TEST_F(BoardTest, SideContactWithTheNeighbourTakenDropsHalfACellDown) {
  put({{1, 8, 1}, {1, 10, 2}});
  // Nearest to (1, 10), touching it from the left where (1, 8) sits.
  ASSERT_TRUE(shoot(0.1f, 17.6f, 3));
  EXPECT_EQ(3, colourAt(2, 9));
  // With the side free the shot takes it.
  Board b(nullptr, false);
  b.setCell(1, 10, 2);
  b.setFlying(-0.2f, 18.0f, 3);
  ASSERT_TRUE(b.attachShot());
  EXPECT_TRUE(b.cell(1, 8));
}

TEST_F(BoardTest, ArrivingFromAboveTheTopRowDoesNotStick) {
  put({{1, 8, 1}});
  EXPECT_FALSE(shoot(-0.5f, 19.8f, 2));
  EXPECT_EQ(1, board.shotInFlight);
}

TEST_F(BoardTest, TargetOutsideThePlayingAreaTakesTheNearestFreeNeighbour) {
  // Straight below a bubble at the right edge: the rule's cell is column 17.
  put({{1, 16, 1}});
  ASSERT_TRUE(shoot(7, 16.5f, 2));
  EXPECT_EQ(2, colourAt(2, 15));
  EXPECT_EQ(2, board.bubbleCount);
  EXPECT_EQ(nullptr, board.cell(2, 17));
}

TEST_F(BoardTest, TakenTargetNeverOverwritesABubble) {
  // Row 12 is never a contact, so its bubble can sit on the rule's cell.
  put({{11, 10, 1}, {12, 9, 2}});
  ASSERT_TRUE(shoot(0.2f, -0.7f, 3));
  EXPECT_EQ(2, colourAt(12, 9));
  EXPECT_EQ(3, colourAt(12, 11));
  EXPECT_EQ(3, board.bubbleCount);
  EXPECT_EQ(1, rec.lost);
}

TEST_F(BoardTest, WinningBanksThePointsWithTheTimeBonus) {
  struct {
    float ms;
    int score;
  } cases[] = {{4900, 50 + 50000}, {5000, 50 + 50000}, {6000, 50 + 4000}, {9999.5f, 50}, {12000, 50}};
  for (const auto& c : cases) {
    Recorder r;
    Board b(&r, false);
    b.setCell(1, 8, 1);
    b.setCell(1, 10, 1);
    b.elapsedMs = c.ms;
    b.setFlying(0, 16.7f, 1);
    ASSERT_TRUE(b.attachShot());
    EXPECT_EQ(c.score, b.score) << c.ms;
    EXPECT_EQ(0, b.pendingPoints);
    EXPECT_EQ(2, b.level);
    EXPECT_EQ(1, r.won);
  }
}

TEST_F(BoardTest, TheTenthShotLowersTheCeiling) {
  put({{1, 2, 5}});
  board.setReady();
  for (int shot = 1; shot <= 10; ++shot) {
    board.setLoaded(shot % 2 + 1);
    board.fire();
    for (int k = 0; k < 400 && board.shotInFlight; ++k) board.update(16);
    ASSERT_EQ(0, board.shotInFlight);
    EXPECT_EQ(shot < 10 ? 0 : 1, board.drops) << shot;
    EXPECT_EQ(shot < 10 ? shot : 0, board.shotsSinceDrop);
    EXPECT_EQ(shot >= 8 && shot < 10, board.warningShake());
  }
  EXPECT_FLOAT_EQ(kRowPitch, board.ceilingOffset());
  EXPECT_EQ(0, rec.lost);
}

// The losing row is the one drawn just below the play area: row 12 before any
// descent, one row higher for each. A shot lands under a column of bubbles
// (two colours, so nothing bursts) hanging down to `lastRow`.
TEST_F(BoardTest, AShotLandingOnTheRowBelowThePlayAreaLoses) {
  struct {
    int drops, shotsSinceDrop, lastRow;
    bool lost;
  } cases[] = {
      {0, 0, 11, true},  {0, 0, 10, false}, {1, 0, 10, true}, {1, 0, 9, false},
      {3, 0, 8, true},   {3, 0, 7, false},
      // The tenth shot's descent comes before the check.
      {2, 10, 8, true},  {2, 9, 8, false},
  };
  for (const auto& c : cases) {
    Recorder r;
    Board b(&r, false);
    int col = 10;
    for (int row = 1; row <= c.lastRow; ++row) {
      col = row % 2 ? 10 : 9;
      b.setCell(row, col, row % 2 + 1);
    }
    b.drops = c.drops;
    b.shotsSinceDrop = c.shotsSinceDrop;
    b.setFlying(cellX(col) + 0.2f, cellY(c.lastRow) - 1.7f, 3);
    ASSERT_TRUE(b.attachShot());
    const std::string what = "drops " + std::to_string(c.drops) + ", shots " + std::to_string(c.shotsSinceDrop) +
                             ", landing on row " + std::to_string(c.lastRow + 1);
    ASSERT_TRUE(b.cell(c.lastRow + 1, col + 1)) << what;
    EXPECT_EQ(c.lost ? 1 : 0, r.lost) << what;
  }
}

TEST_F(BoardTest, LosingBanksThePointsAndStartsOverAtLevelOne) {
  put({{11, 10, 1}});
  board.level = 3;
  board.score = 100;
  board.pendingPoints = 70;
  ASSERT_TRUE(shoot(0.2f, -0.7f, 2));
  EXPECT_EQ(1, rec.lost);
  EXPECT_EQ(170, board.score);
  EXPECT_EQ(0, board.pendingPoints);
  EXPECT_EQ(1, board.level);
  // A new level 1 starts from 0.
  LevelGrid g;
  g.colour[1][8] = 1;
  board.loadGrid(g);
  EXPECT_EQ(0, board.score);
}

TEST_F(BoardTest, HugeDropSaturatesTheScore) {
  // 40 bubbles hang from one red pair: 20 x 2^40 is far past an int.
  put({{1, 8, 1}, {1, 10, 1}, {2, 7, 2}, {1, 14, 3}});
  for (int r = 3; r <= 11; ++r)
    for (int c = (r % 2 ? 2 : 3); c <= 9; c += 2) board.setCell(r, c, 2);
  ASSERT_TRUE(shoot(0, 16.7f, 1));
  EXPECT_GT(rec.fallCount, 30u);
  EXPECT_EQ(INT_MAX, board.pendingPoints);
}

TEST_F(BoardTest, ChooseColourFollowsTheBoardAndSurvivesAnEmptyOne) {
  for (int k = 0; k < 50; ++k) {
    const int c = board.chooseColour();
    EXPECT_GE(c, 1);
    EXPECT_LE(c, 8);
  }
  put({{1, 8, 3}, {1, 10, 6}, {1, 12, 6}});
  for (int k = 0; k < 50; ++k) {
    const int c = board.chooseColour();
    EXPECT_TRUE(c == 3 || c == 6) << c;
  }
}

TEST_F(BoardTest, AStalledFrameCannotCarryTheShotThroughTheBoard) {
  put({{1, 10, 1}, {2, 9, 2}, {3, 10, 1}, {4, 9, 2}, {5, 10, 1}, {6, 9, 2}});
  board.setLoaded(3);
  board.setReady();
  board.fire();
  board.update(1000);
  EXPECT_EQ(0, board.shotInFlight);
  EXPECT_EQ(3, colourAt(7, 10));
  EXPECT_EQ(7, board.bubbleCount);
}

TEST_F(BoardTest, LevelFilesLoadFromTheWorkingFolder) {
  ScratchDir dir;
  dir.write("assets/level_data/level1.xml", kOneShotLevel);
  board.score = 5;
  board.pendingPoints = 9;
  ASSERT_TRUE(board.loadLevel());
  EXPECT_EQ(2, board.bubbleCount);
  EXPECT_EQ(0, board.score);
  EXPECT_EQ(0, board.pendingPoints);
  ASSERT_TRUE(board.loadedBubble());
  EXPECT_EQ(1, board.loadedBubble()->colour);
  ASSERT_TRUE(board.nextBubble());
  EXPECT_FLOAT_EQ(-8, board.nextBubble()->x);
  // A missing level leaves the board and sets the level back to 1.
  board.level = 2;
  EXPECT_FALSE(board.loadLevel());
  EXPECT_EQ(1, board.level);
  EXPECT_EQ(2, board.bubbleCount);
}

}  // namespace
}  // namespace emerald
