// The level editor's state: bubbles dragged from the palette onto the grid
// with the mouse, erased with the right button, a level number typed after
// "l", and Return to validate and save it. Window pixels, y downwards, for a
// 1320 x 768 window. Messages go to `out` (standard output in the game).
#pragma once

#include <ostream>

#include "Bubble.h"
#include "Happening.h"
#include "LevelFile.h"

namespace emerald {

class LevelEditor {
 public:
  explicit LevelEditor(std::ostream& out) : out_(out) {}
  ~LevelEditor();
  LevelEditor(const LevelEditor&) = delete;
  LevelEditor& operator=(const LevelEditor&) = delete;

  // The cell under a pointer position (rows 1..11); false outside the board.
  static bool cellAt(int px, int py, int& row, int& col);
  // The palette colour (1..8) under the pointer, 0 outside the palette.
  static int paletteColour(int px, int py);
  static float boardX(int px) { return px * 54.0f / 1320 - 27; }
  static float boardY(int py) { return 23.5f - py * 31.5f / 768; }

  void keyL();
  void keyDigit(int d);
  // Saves when a number was started; false when nothing was saved.
  bool keyReturn();
  void leftDown(int px, int py);
  void motion(int px, int py);
  void leftUp(int px, int py);
  void rightUp(int px, int py);

  void clear();
  LevelGrid toGrid() const;
  void counts(int out[kColours]) const;
  const Bubble* cell(int r, int c) const { return insideGrid(r, c) ? grid_[r][c] : nullptr; }
  const Bubble* held() const { return held_; }
  int level() const { return level_; }

  // Bubbles placed and erased, saves made and refused, since last taken.
  Happenings happenings;

 private:
  std::ostream& out_;
  Bubble* grid_[kRows][kCols] = {};
  Bubble* held_ = nullptr;
  int level_ = -1;
};

}  // namespace emerald
