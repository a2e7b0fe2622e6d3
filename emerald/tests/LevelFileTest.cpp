// Level files: the reader's tolerance and its bounds, the writer's exact
// output, validation, and saving without ever leaving half a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Board.h"
#include "LevelFile.h"
#include "TestSupport.h"

namespace emerald {
namespace {

// Joins the name onto the EMERALD_FIXTURES folder and returns the file's whole text; a file that
// cannot be opened reads as an empty string, so a missing fixture fails the comparison rather than
// the test run.
std::string fixture(const std::string& name) { return ScratchDir::read(std::string(EMERALD_FIXTURES "/") + name); }

// Each case parses one document, then checks one cell's colour and the total count. For example,
// two entries for cell (1, 8) with tipo 3 then 5 leave colour 5 and a count of 1. A bubble with no
// j lands in column 0, so it and (1, 2) give a count of 2.
TEST(LevelFile, ReaderTakesWhatTheFormatAllows) {
  struct {
    const char* what;
    const char* xml;
    // These index g.colour directly, so every case must name a cell inside the grid.
    int r, c, colour;  // a cell to check
    int bubbles;
  } cases[] = {
      {"one bubble", "<bubbleTable><bubble i='1' j='8' tipo='3'/></bubbleTable>", 1, 8, 3, 1},
      {"any element name, after the first child element",
       "<bubbleTable><b i='1' j='8' tipo='3'/><x i='1' j='10' tipo='2'/></bubbleTable>", 1, 10, 2, 2},
      {"a later entry takes the cell",
       "<bubbleTable><bubble i='1' j='8' tipo='3'/><bubble i='1' j='8' tipo='5'/></bubbleTable>", 1, 8, 5, 1},
      {"a missing column counts as 0",
       "<bubbleTable><bubble i='1' tipo='4'/><bubble i='1' j='2' tipo='4'/></bubbleTable>", 1, 0, 4, 2},
      {"a non-numeric column counts as 0", "<bubbleTable><bubble i='3' j='many' tipo='6'/></bubbleTable>", 3, 0, 6, 1},
      {"row 2 without row 1", "<?xml version='1.0'?><bubbleTable><bubble i='2' j='9' tipo='1'/></bubbleTable>", 2, 9, 1,
       1},
      {"only the first table", "<bubbleTable><bubble i='1' j='8' tipo='3'/></bubbleTable><bubbleTable/>", 1, 8, 3, 1},
  };
  for (const auto& c : cases) {
    LevelGrid g;
    std::string reason;
    // ASSERT ends the test at the first case that fails to parse, since the cell and count checks
    // would then read a grid the reader never filled.
    ASSERT_EQ(LevelRead::Ok, parseLevel(c.xml, g, reason)) << c.what << ": " << reason;
    EXPECT_EQ(c.colour, g.colour[c.r][c.c]) << c.what;
    EXPECT_EQ(c.bubbles, g.count()) << c.what;
  }
}

// Each case pairs an input with the result kind and a piece of text the reason must contain.
// Broken XML or a root other than bubbleTable is Malformed. Well-formed content with a bad row,
// column, tipo or bubble count is Invalid. Column 9 is refused on row 1 here but read on row 2 in
// the test above, so which columns are allowed depends on the row.
TEST(LevelFile, ReaderRejectsWhatWouldCorruptTheBoard) {
  struct {
    const char* xml;
    LevelRead result;
    const char* reason;
  } cases[] = {
      {"<bubbleTable><bubble i='0' j='8' tipo='3'/></bubbleTable>", LevelRead::Invalid, "row i"},
      {"<bubbleTable><bubble i='13' j='8' tipo='3'/></bubbleTable>", LevelRead::Invalid, "row i"},
      {"<bubbleTable><bubble i='1' j='19' tipo='3'/></bubbleTable>", LevelRead::Invalid, "column j"},
      {"<bubbleTable><bubble i='1' j='-2' tipo='3'/></bubbleTable>", LevelRead::Invalid, "column j"},
      {"<bubbleTable><bubble i='1' j='9' tipo='3'/></bubbleTable>", LevelRead::Invalid, "column j"},
      {"<bubbleTable><bubble i='1' j='8' tipo='9'/></bubbleTable>", LevelRead::Invalid, "tipo"},
      {"<bubbleTable><bubble i='1' j='8'/></bubbleTable>", LevelRead::Invalid, "tipo"},
      {"<bubbleTable><bubble i='1' j='8' tipo='2'/><!-- c --></bubbleTable>", LevelRead::Invalid, "bubble 2"},
      {"<bubbleTable/>", LevelRead::Invalid, "no bubble"},
      {"<bubbleTable>text only</bubbleTable>", LevelRead::Invalid, "no bubble"},
      {"<level><bubble i='1' j='8' tipo='2'/></level>", LevelRead::Malformed, "bubbleTable"},
      {"<bubbleTable><bubble i='1'", LevelRead::Malformed, "XML"},
      {"", LevelRead::Malformed, "XML"},
  };
  for (const auto& c : cases) {
    LevelGrid g;
    // A sentinel colour in a cell no case names. The check below proves a rejected read leaves the
    // grid as it was, even when earlier entries were good, as in the "bubble 2" case.
    g.colour[5][5] = 7;
    std::string reason;
    EXPECT_EQ(c.result, parseLevel(c.xml, g, reason)) << c.xml;
    EXPECT_NE(std::string::npos, reason.find(c.reason)) << c.xml << " -> " << reason;
    EXPECT_EQ(7, g.colour[5][5]) << "untouched: " << c.xml;
  }
}

// loadLevel finds assets/level_data/level1.xml relative to the working folder, which ScratchDir
// has switched to. Row 40 is out of range, so the read is rejected. The one bubble set beforehand
// must still be the board's only bubble, and stderr must carry exactly one line naming the file
// and the reason.
TEST(LevelFile, RejectedFileLeavesTheBoardAndEndsTheGameWithAMessage) {
  ScratchDir dir;
  dir.write("assets/level_data/level1.xml", "<bubbleTable><bubble i='40' j='8' tipo='3'/></bubbleTable>");
  Board b(nullptr, false);
  b.setCell(1, 8, 2);
  b.level = 1;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(b.loadLevel());
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ("", out);
  EXPECT_NE(std::string::npos, err.find("assets/level_data/level1.xml")) << err;
  EXPECT_NE(std::string::npos, err.find("row i")) << err;
  EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n'));
  EXPECT_EQ(1, b.bubbleCount);
  // A missing file is the normal end of the levels: no message.
  b.level = 7;
  testing::internal::CaptureStderr();
  // Only level1.xml exists in the scratch folder, so level 7 has no file; this failure must print
  // nothing.
  EXPECT_FALSE(b.loadLevel());
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST(LevelFile, WriterOutputIsExact) {
  LevelGrid g;
  g.colour[2][9] = 8;  // row-major order whatever the order of placing
  g.colour[1][10] = 1;
  g.colour[1][8] = 3;
  EXPECT_EQ(fixture("three_bubbles.xml"), levelXml(g));
  // An empty grid writes a self-closing table, which the reader refuses with "no bubble", so an
  // empty level can be written but not read back.
  EXPECT_EQ("<bubbleTable/>\n", levelXml(LevelGrid()));
}

TEST(LevelFile, WrittenLevelsReadBack) {
  LevelGrid g;
  g.colour[1][2] = 1;
  g.colour[1][16] = 8;
  g.colour[2][3] = 4;
  g.colour[11][16] = 5;
  g.colour[12][15] = 2;
  LevelGrid back;
  std::string reason;
  ASSERT_EQ(LevelRead::Ok, parseLevel(levelXml(g), back, reason)) << reason;
  // memcmp compares the two grids byte for byte, so every cell, empty or set, must come back as
  // written. The cells placed reach row 12, the highest row the reader accepts.
  EXPECT_EQ(0, std::memcmp(&g, &back, sizeof g));
}

// (1, 8), (2, 9) and (3, 10) form a chain of neighbours down from row 1, which is valid. (5, 10)
// has nothing in row 4 to hang from, so it fails. A lone bubble in row 2 fails too, so row 1 is
// the only anchor.
TEST(LevelFile, ValidationWantsEveryBubbleHangingFromRowOne) {
  LevelGrid g;
  EXPECT_TRUE(validateLevel(g)) << "empty";
  g.colour[1][8] = 1;
  g.colour[2][9] = 2;
  g.colour[3][10] = 3;
  EXPECT_TRUE(validateLevel(g));
  g.colour[5][10] = 3;
  EXPECT_FALSE(validateLevel(g)) << "floating";
  LevelGrid row2;
  row2.colour[2][9] = 1;
  EXPECT_FALSE(validateLevel(row2));
}

TEST(LevelFile, SavingReplacesTheFileWholeOrNotAtAll) {
  ScratchDir dir;
  LevelGrid g;
  g.colour[1][8] = 3;
  ASSERT_TRUE(saveLevelFile("assets/level_data/level4.xml", g));
  const std::string saved = ScratchDir::read("assets/level_data/level4.xml");
  EXPECT_EQ(levelXml(g), saved);
  // Invalid: nothing written.
  LevelGrid floating;
  floating.colour[4][9] = 1;
  // The refused save must leave the earlier file exactly as it was.
  EXPECT_FALSE(saveLevelFile("assets/level_data/level4.xml", floating));
  EXPECT_EQ(saved, ScratchDir::read("assets/level_data/level4.xml"));
  // A folder that cannot be written: a failure, reported as one.
  std::filesystem::remove_all("assets/level_data");
  // A plain file now stands where the folder should be, so the save cannot create its file. The
  // optional third argument must receive a non-empty message.
  dir.write("assets/level_data", "a file where the folder should be");
  std::string err;
  EXPECT_FALSE(saveLevelFile("assets/level_data/level4.xml", g, &err));
  EXPECT_FALSE(err.empty());
}

// Each shipped level must parse and validate, and must equal the writer's output for its own grid.
// It must have at least as many bubbles as the level before and leave row 12 empty. previous
// starts at 0, so level 1 only has to parse.
TEST(LevelFile, ShippedLevelsAreValidAndGrowHarder) {
  int previous = 0;
  for (int n = 1; n <= 5; ++n) {
    LevelGrid g;
    std::string reason;
    const std::string text = ScratchDir::read(std::string(EMERALD_DATA "/") + levelFileName(n));
    ASSERT_EQ(LevelRead::Ok, parseLevel(text, g, reason)) << n << ": " << reason;
    EXPECT_TRUE(validateLevel(g)) << n;
    EXPECT_EQ(text, levelXml(g)) << n << " is in the writer's form";
    EXPECT_GE(g.count(), previous) << n;
    previous = g.count();
    for (int c = 0; c < kCols; ++c) EXPECT_EQ(0, g.colour[12][c]) << n;
  }
}

}  // namespace
}  // namespace emerald
