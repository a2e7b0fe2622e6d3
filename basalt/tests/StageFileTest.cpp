// Stage files and the cave mesh file: structure by position, number
// conversions, broken files, and the shipped stages.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "StageFile.h"

namespace basalt {
namespace {

// Hands the string's bytes and length straight to readStageText, so these cases parse text in
// memory without touching a file.
std::vector<XMLBall> parse(const std::string& xml) { return readStageText(xml.data(), xml.size()); }

TEST(StageFile, ReadsByPositionNotByName) {
  const auto balls = parse(
      "<anything><first><b x='1' y='2.9' z='3.99' color='red'/><ball x='8' y='8' z='6' "
      "color='white'/></first><second><b x='5' y='5' z='5' color='green'/></second></anything>");
  // Element names are ignored: `b` and `ball` both count as balls, and the green ball in the
  // second container is never read.
  ASSERT_EQ(balls.size(), 2u) << "only the first container counts";
  EXPECT_EQ(balls[0].x, 1);
  // Fractions are truncated, not rounded: 2.9 becomes 2 and 3.99 becomes 3.
  EXPECT_EQ(balls[0].y, 2) << "y is truncated";
  EXPECT_EQ(balls[0].z, 3);
  EXPECT_EQ(balls[0].color, "red");
  EXPECT_EQ(balls[1].x, 8);
  EXPECT_EQ(balls[1].color, "white");
}

TEST(StageFile, NumbersAndColoursAsTheReadersTakeThem) {
  const auto balls = parse(
      "<s><c><b x='3.7' y='-1.5' z='2' color='Red'/><b/><b x='99999999999' y='1e30' z='nan' "
      "color='cyan'/></c></s>");
  ASSERT_EQ(balls.size(), 3u);
  EXPECT_EQ(balls[0].x, 3) << "x goes through atoi";
  EXPECT_EQ(balls[0].y, -1);
  // "Red" with a capital letter matches no name, so it gets code 0, the same as black.
  EXPECT_EQ(colourCode(balls[0].color), 0) << "names are case-sensitive; unknown is black";
  EXPECT_EQ(balls[1].x, 0) << "missing attributes read as 0";
  EXPECT_EQ(balls[1].color, "");
  // 99999999999 does not fit in an int, 1e30 is out of range and nan is not a number, so x, y and
  // z all read as 0.
  EXPECT_EQ(balls[2].x, 0) << "values no int holds become 0";
  EXPECT_EQ(balls[2].y, 0);
  EXPECT_EQ(balls[2].z, 0);
  EXPECT_EQ(colourCode("cyan"), 6);
  const char* names[] = {"black", "red", "green", "yellow", "blue", "violet", "cyan", "white"};
  // Each colour code is the name's index in this list, from black = 0 to white = 7.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(colourCode(names[c]), c);
}

TEST(StageFile, BrokenOrMissingFilesGiveAnEmptyStage) {
  // Four bad inputs: an empty string, an unclosed root, plain text, and a second element after the
  // root. Each must give an empty stage rather than a partial one.
  for (const char* bad : {"", "<s><c><b x='1' y='1' z='1' color='red'/></c>", "not xml at all",
                          "<s><c><b x='1' y='1' z='1' color='red'/></c></s><extra>"}) {
    EXPECT_TRUE(parse(bad).empty()) << bad;
  }
  // Files say on standard error which one was not read, and why.
  const struct {
    const char* path;
    const char* cause;
  } files[] = {{BASALT_FIXTURES "/missing.xml", "the file cannot be read"},
               {BASALT_FIXTURES "/truncated.xml", " at byte "}};
  for (const auto& f : files) {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(readStage(f.path).empty()) << f.path;
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Calling rfind at position 0 only matches a prefix, so this checks that the message begins
    // with the path and "stage not read".
    EXPECT_EQ(err.rfind(std::string(f.path) + ": stage not read: ", 0), 0u) << err;
    EXPECT_NE(err.find(f.cause), std::string::npos) << err;
  }
  ::testing::internal::CaptureStderr();
  // A good file must give balls and also print nothing to standard error.
  EXPECT_FALSE(readStage(BASALT_DATA "/Stages/stage1.xml").empty());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a good file reads quietly";
  // Text before the container: the first child is not an element.
  EXPECT_TRUE(parse("<s>hello<c><b x='1' y='1' z='1'/></c></s>").empty());
}

TEST(StageFile, ShippedStagesFitTheBoxAndStageTwoIsHarder) {
  std::vector<XMLBall> stages[2] = {readStage(BASALT_DATA "/Stages/stage1.xml"),
                                    readStage(BASALT_DATA "/Stages/stage2.xml")};
  std::set<int> colours[2];
  for (int s = 0; s < 2; ++s) {
    ASSERT_FALSE(stages[s].empty());
    std::set<std::tuple<int, int, int>> cells;
    for (const XMLBall& b : stages[s]) {
      // Shipped balls lie in the box: x and y from 1 to 8, z from 1 to 6.
      EXPECT_TRUE(b.x >= 1 && b.x <= 8 && b.y >= 1 && b.y <= 8 && b.z >= 1 && b.z <= 6);
      // insert returns false in .second when the cell is already taken, which catches two records
      // for one cell.
      EXPECT_TRUE(cells.insert({b.x, b.y, b.z}).second) << "one record a cell";
      bool known = false;
      for (const char* n : kColourNames) known |= b.color == n;
      EXPECT_TRUE(known) << b.color;
      colours[s].insert(colourCode(b.color));
    }
  }
  // Stage two must have both more balls and more distinct colours than stage one.
  EXPECT_GT(stages[1].size(), stages[0].size());
  EXPECT_GT(colours[1].size(), colours[0].size());
  // Every shipped ball hangs by the drop rule: from the ceiling, from a
  // neighbour in its own layer or from the cell above.
  for (int s = 0; s < 2; ++s) {
    std::set<std::tuple<int, int, int>> cells;
    for (const XMLBall& b : stages[s]) cells.insert({b.x, b.y, b.z});
    for (const XMLBall& b : stages[s]) {
      // A ball with z == 1 hangs from the ceiling. Otherwise it needs a neighbour in x or y in its
      // own layer, or a ball at z - 1. For example, (3,3,2) is held by (3,3,1).
      const bool held = b.z == 1 || cells.count({b.x - 1, b.y, b.z}) ||
                        cells.count({b.x + 1, b.y, b.z}) || cells.count({b.x, b.y - 1, b.z}) ||
                        cells.count({b.x, b.y + 1, b.z}) || cells.count({b.x, b.y, b.z - 1});
      EXPECT_TRUE(held) << "stage " << s + 1 << ": " << b.x << " " << b.y << " " << b.z;
    }
  }
}

TEST(StageMesh, TenLinesMakeTwoQuads) {
  const auto r = parseStageMesh(
      "N 0 0 1\nV 0 0 0\nV 1 0 0\nV 1 1 0\nV 0 1 0\n"
      "n 0 1 0\nV 0 2 0\nV 1 2 0\nV 1 2 1\nV 0 2 1\n");
  ASSERT_EQ(r.size(), 10u);
  int vertices = 0;
  for (size_t n = 0; n < r.size(); ++n) {
    // Each group of five lines is one normal and four vertices. Line n gets corner -1 when n % 5
    // is 0, otherwise n % 5 - 1. For example, n = 7 gives corner 1.
    EXPECT_EQ(r[n].corner, n % 5 == 0 ? -1 : static_cast<int>(n % 5) - 1);
    EXPECT_EQ(r[n].vertex, n % 5 != 0);
    vertices += r[n].vertex;
  }
  EXPECT_EQ(vertices, 8);
  // Record 5 is the lowercase "n" line, and its numbers are still stored: y is 1.
  EXPECT_FLOAT_EQ(r[5].y, 1);
  EXPECT_FLOAT_EQ(r[8].z, 1);
  // Record 2 has corner 1, whose texture coordinate is (1, 1).
  EXPECT_FLOAT_EQ(kCornerUV[r[2].corner][0], 1);
  EXPECT_FLOAT_EQ(kCornerUV[r[2].corner][1], 1);
}

TEST(StageMesh, TheCounterCountsEveryLineWhateverItHolds) {
  // A blank third line still takes a corner; a short line keeps zeros.
  const auto r = parseStageMesh("N 0 0 1\nV 1 2 3\n\nV 4\nV 5 6 7\nX\n");
  ASSERT_EQ(r.size(), 6u);
  // The blank line at index 2 still takes corner 1 by its position, but it is not a vertex.
  EXPECT_EQ(r[2].corner, 1);
  EXPECT_FALSE(r[2].vertex);
  EXPECT_EQ(r[3].corner, 2);
  // "V 4" fills x with 4 and leaves y at zero.
  EXPECT_FLOAT_EQ(r[3].x, 4);
  EXPECT_FLOAT_EQ(r[3].y, 0);
  // "X" at index 5 gets corner -1 from its position alone.
  EXPECT_EQ(r[5].corner, -1);
  std::vector<MeshRecord> none;
  // A missing file makes readStageMesh return false and leaves the output vector empty.
  EXPECT_FALSE(readStageMesh(BASALT_FIXTURES "/no-such-stage.txt", none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace basalt
