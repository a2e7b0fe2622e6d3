// The level editor's mouse and key handling.
#include <gtest/gtest.h>

#include <sstream>

#include "Editor.h"
#include "TestSupport.h"

namespace emerald {
namespace {

TEST(Editor, CellUnderThePointerAtTheIntervalEdges) {
  struct {
    int px, py;
    bool inside;
    int row, col;
  } cases[] = {
      {600, 100, false, 0, 0}, {600, 101, true, 1, 6},  {600, 569, true, 11, 6}, {600, 570, false, 0, 0},
      {468, 110, false, 0, 0}, {469, 110, true, 1, 2},  {850, 110, true, 1, 16}, {851, 110, false, 0, 0},
      // Even rows: their own band, else the odd rows' formula (wrong parity).
      {493, 150, true, 2, 3},  {826, 150, true, 2, 15}, {480, 150, true, 2, 2},  {840, 150, true, 2, 16},
  };
  for (const auto& c : cases) {
    int r = 0, col = 0;
    // When cellAt returns false, r and col are not checked.
    EXPECT_EQ(c.inside, LevelEditor::cellAt(c.px, c.py, r, col)) << c.px << "," << c.py;
    if (!c.inside) continue;
    EXPECT_EQ(c.row, r) << c.px << "," << c.py;
    EXPECT_EQ(c.col, col) << c.px << "," << c.py;
  }
}

TEST(Editor, PaletteBandsGiveTheEightColours) {
  struct {
    int px, py, colour;
  } cases[] = {{1000, 233, 1}, {1000, 270, 1}, {1000, 271, 2}, {1000, 539, 8}, {1000, 232, 0},
               {1000, 540, 0}, {997, 300, 0},  {1033, 300, 0}, {1032, 300, 2}};
  for (const auto& c : cases) EXPECT_EQ(c.colour, LevelEditor::paletteColour(c.px, c.py)) << c.py;
}

TEST(Editor, LevelNumberIsTypedAfterL) {
  std::ostringstream out;
  LevelEditor e(out);
  // A digit before l is ignored, and Return before l returns false and prints nothing.
  e.keyDigit(4);
  EXPECT_FALSE(e.keyReturn()) << "Return before l does nothing";
  EXPECT_EQ("", out.str());
  e.keyL();
  e.keyDigit(1);
  e.keyDigit(2);
  EXPECT_EQ(12, e.level());
  // Every keyL and every digit afterwards prints the number so far.
  EXPECT_EQ("Numero de level: 0\nNumero de level: 1\nNumero de level: 12\n", out.str());
  // Only eight of the twelve extra 9s are taken. One more would make 12999999999, past the largest
  // int.
  for (int k = 0; k < 12; ++k) e.keyDigit(9);
  EXPECT_EQ(1299999999, e.level()) << "stops before an int overflows";
}

TEST(Editor, DraggingPlacesReplacesAndDeletes) {
  std::ostringstream out;
  LevelEditor e(out);
  // Pressing inside the palette picks up a red bubble, which then follows the pointer in board
  // coordinates.
  e.leftDown(1010, 240);  // red
  ASSERT_TRUE(e.held());
  e.motion(600, 110);
  EXPECT_NEAR(LevelEditor::boardX(600), e.held()->x, 1e-5);
  e.leftUp(600, 110);
  ASSERT_TRUE(e.cell(1, 6));
  EXPECT_EQ(1, e.cell(1, 6)->colour);
  // Cell (1, 6) sits at x = 6 - 9 = -3.
  EXPECT_FLOAT_EQ(-3, e.cell(1, 6)->x);
  EXPECT_NEAR(18.3205f, e.cell(1, 6)->y, 1e-3);
  EXPECT_EQ(nullptr, e.held());
  // Dropping onto a taken cell replaces its colour instead of refusing.
  e.leftDown(1010, 530);  // orange onto the same cell
  e.leftUp(600, 110);
  EXPECT_EQ(8, e.cell(1, 6)->colour);
  e.leftDown(1010, 300);
  // Releasing outside the board discards the held bubble.
  e.leftUp(100, 100);  // outside the board
  EXPECT_EQ(nullptr, e.held());
  // counts is indexed by colour minus one: orange (8) is at index 7, and red is back to 0 after
  // being replaced.
  int counts[kColours];
  e.counts(counts);
  EXPECT_EQ(1, counts[7]);
  EXPECT_EQ(0, counts[0]);
  // Releasing the right button over a cell deletes its bubble.
  e.rightUp(600, 110);
  EXPECT_EQ(nullptr, e.cell(1, 6));
}

TEST(Editor, ReturnSavesAValidLevelAndRefusesAFloatingOne) {
  ScratchDir dir;
  std::ostringstream out;
  LevelEditor e(out);
  e.leftDown(1010, 240);
  e.leftUp(600, 110);  // (1, 6)
  e.keyL();
  e.keyDigit(7);
  // The output is cleared so that only the save's message is compared.
  out.str("");
  EXPECT_TRUE(e.keyReturn());
  EXPECT_EQ("level7.xml guadado con exito\n", out.str());
  const std::string saved = ScratchDir::read("assets/level_data/level7.xml");
  EXPECT_NE(std::string::npos, saved.find("<bubble i=\"1\" j=\"6\" tipo=\"1\"/>"));
  e.leftDown(1010, 240);
  // Row 1 holds only the bubble at (1, 6), so a bubble dropped this far down is not linked to it.
  // Saving is refused and the earlier file is left as it was.
  e.leftUp(600, 400);  // far below: hangs from nothing
  out.str("");
  EXPECT_FALSE(e.keyReturn());
  EXPECT_EQ("error: level invalido\nhay burbuja que no tienen una camino al techo\n", out.str());
  EXPECT_EQ(saved, ScratchDir::read("assets/level_data/level7.xml"));
}

}  // namespace
}  // namespace emerald
