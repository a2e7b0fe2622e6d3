/*
 * Tests the level editor's layout and its click handling: the printed place coordinates, the
 * upward shift of odd columns, toggling a place, border clicks that hit two places, the
 * overlapping palette boxes and the save-and-quit box.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "Editor.h"

namespace garnet {
namespace {

// Column 9 is odd, so its places sit 25 above the even ones: 265 + 9 * 48 = 697 and 105 - 25 = 80,
// then 54 more for each row.
TEST(Editor, PrintsTheRightmostPlaceOfEveryRow) {
  Editor e;
  ::testing::internal::CaptureStdout();
  e.iniciar();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "697-80\n697-134\n697-188\n697-242\n697-296\n697-350\n697-404\n697-458\n");
  EXPECT_EQ(e.editorPosiciones[0][0].x, 265);
  EXPECT_EQ(e.editorPosiciones[0][0].y, 105);
  EXPECT_EQ(e.editorPosiciones[2][3].x, 265 + 144);
  // Row 2, column 3: x steps 48 per column, y steps 54 per row, and the odd column takes 25 off.
  EXPECT_EQ(e.editorPosiciones[2][3].y, 105 + 108 - 25);
  EXPECT_EQ(e.colorElegido, 0);
  for (auto& fila : e.editorColores)
    for (int c : fila) EXPECT_EQ(c, -1);
}

// A click inside a single place fills it with the chosen colour and touches nothing else.
TEST(Editor, AClickInsideOneBoxTogglesThatPlaceOnly) {
  Editor e;
  e.clic(265 + 20, 105 + 20);  // inside (0, 0)
  EXPECT_EQ(e.editorColores[0][0], 0);
  int llenas = 0;
  for (auto& fila : e.editorColores)
    for (int c : fila) llenas += c >= 0;
  EXPECT_EQ(llenas, 1);

  // Another colour on a filled place empties it; the next click fills it anew.
  e.colorElegido = 3;
  e.clic(285, 125);
  EXPECT_EQ(e.editorColores[0][0], -1);
  e.clic(285, 125);
  EXPECT_EQ(e.editorColores[0][0], 3);
}

// A place's box is 48 by 54 and includes both edges, so neighbouring boxes share a border and one
// click there toggles two places. The last column ends at 697 + 48 = 745, the last even row at 483
// + 54 = 537 and the last odd row at 458 + 54 = 512.
TEST(Editor, AClickOnASharedBorderTogglesBothPlaces) {
  struct Caso {
    const char* que;
    int x, y;
    std::initializer_list<std::pair<int, int>> lugares;
  } casos[] = {
      {"vertical border of (1,0) and (1,1)", 313, 170, {{1, 0}, {1, 1}}},
      {"horizontal border of (0,0) and (1,0)", 270, 159, {{0, 0}, {1, 0}}},
      {"last column reaches 745", 745, 90, {{0, 9}}},
      {"last row, even column, reaches 537", 270, 537, {{7, 0}}},
      {"last row, odd column, reaches 512", 320, 512, {{7, 1}}},
      {"left of the grid", 264, 120, {}},
      {"below the odd columns' last row", 320, 513, {}},
  };
  for (const Caso& c : casos) {
    Editor e;
    e.colorElegido = 4;
    e.clic(c.x, c.y);
    int llenas = 0;
    for (auto& fila : e.editorColores)
      for (int v : fila) llenas += v >= 0;
    EXPECT_EQ(llenas, static_cast<int>(c.lugares.size())) << c.que;
    for (const auto& l : c.lugares) EXPECT_EQ(e.editorColores[l.first][l.second], 4) << c.que;
  }
}

// Palette boxes overlap and the later box wins: at y 140 the boxes of colours 0 and 1 meet and 1
// is chosen. Their widths differ, with blue ending at 70 and green at 75.
TEST(Editor, PaletteBoxesLaterMatchWins) {
  struct Caso {
    int x, y, color;
  } casos[] = {
      {30, 120, 0}, {30, 150, 1}, {30, 180, 2}, {30, 210, 3}, {30, 240, 4}, {30, 270, 5},
      {30, 140, 1},   // border of red and blue: the later one
      {72, 180, 2},   // green reaches 75
      {72, 150, -1},  // blue stops at 70
      {85, 210, 3}, {85, 240, -1}, {85, 270, 5},
      {22, 120, -1},  // left of the palette
      {30, 291, -1},
  };
  for (const Caso& c : casos) {
    Editor e;
    // Starting from -1, a click outside every box is expected to leave -1.
    e.colorElegido = -1;
    e.clic(c.x, c.y);
    EXPECT_EQ(e.colorElegido, c.color) << c.x << "," << c.y;
  }
}

// The save box runs from (540, 548) to the screen's far corner with both ends included; clic
// returns true inside it and false just outside.
TEST(Editor, SaveAndQuitBox) {
  Editor e;
  EXPECT_TRUE(e.clic(540, 548));
  EXPECT_TRUE(e.clic(800, 600));
  EXPECT_TRUE(e.clic(600, 560));
  EXPECT_FALSE(e.clic(539, 560));
  EXPECT_FALSE(e.clic(600, 547));
}

}  // namespace
}  // namespace garnet
