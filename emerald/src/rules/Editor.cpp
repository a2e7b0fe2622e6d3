/*
 * Edits a level by mouse. A left press on the palette picks up a bubble of that colour, motion
 * drags it, and a left release over a grid cell puts it there, replacing any bubble; a right
 * release erases. L and then digits set the level number, and Return saves the level under that
 * number through saveLevelFile, printing the outcome.
 */
#include "Editor.h"

#include <climits>
#include <cmath>
#include <string>

namespace emerald {

LevelEditor::~LevelEditor() {
  clear();
  delete held_;
}

void LevelEditor::clear() {
  for (auto& row : grid_)
    for (Bubble*& b : row) {
      delete b;
      b = nullptr;
    }
}

bool LevelEditor::cellAt(int px, int py, int& row, int& col) {
  if (!(py > 100 && py < 570)) return false;
  // Eleven rows share 470 px, so py = 150 gives row 2. Even rows take odd columns from 3; the rest
  // take even columns from 2 at 48 px each, so px = 500 gives column 2.
  row = static_cast<int>(std::floor((py - 100) * 11.0 / 470 + 1));
  if (row % 2 == 0 && px > 492 && px < 827) {
    col = 3 + 2 * static_cast<int>(std::floor((px - 492) * 7.0 / 359));
    return true;
  }
  if (px > 468 && px < 851) {
    col = 2 + 2 * static_cast<int>(std::floor((px - 468) / 48.0));
    return true;
  }
  return false;
}

int LevelEditor::paletteColour(int px, int py) {
  if (!(px > 997 && px < 1033 && py > 232 && py < 540)) return 0;
  // Eight bands of 38.5 px from py = 232: py = 300 gives colour 2; 0 means outside the palette.
  return static_cast<int>(std::floor((py - 232) * 8.0 / 308 + 1));
}

void LevelEditor::keyL() {
  // keyDigit and keyReturn ignore a level_ of -1; L starts a number at 0.
  level_ = 0;
  out_ << "Numero de level: " << level_ << std::endl;
}

void LevelEditor::keyDigit(int d) {
  if (level_ == -1 || d < 0 || d > 9) return;
  // A number past what an int holds takes no more digits.
  if (level_ > (INT_MAX - d) / 10) return;
  level_ = level_ * 10 + d;
  out_ << "Numero de level: " << level_ << std::endl;
}

bool LevelEditor::keyReturn() {
  // The number is kept after a save, so pressing Return again saves to the same file.
  if (level_ == -1) return false;
  if (saveLevelFile(levelFileName(level_), toGrid())) {
    out_ << "level" << level_ << ".xml guadado con exito" << std::endl;
    happenings.note(Happening::Saved);
    return true;
  }
  happenings.note(Happening::SaveRefused);
  out_ << "error: level invalido" << std::endl << "hay burbuja que no tienen una camino al techo" << std::endl;
  return false;
}

void LevelEditor::leftDown(int px, int py) {
  const int colour = paletteColour(px, py);
  if (colour == 0) return;
  delete held_;
  held_ = new Bubble{boardX(px), boardY(py), colour, 0, 0};
}

void LevelEditor::motion(int px, int py) {
  if (!held_) return;
  held_->x = boardX(px);
  held_->y = boardY(py);
}

void LevelEditor::leftUp(int px, int py) {
  if (!held_) return;
  int r, c;
  // A bubble dropped off the grid is discarded.
  if (!cellAt(px, py, r, c)) {
    delete held_;
  } else {
    delete grid_[r][c];
    held_->row = r;
    held_->col = c;
    held_->x = cellX(c);
    held_->y = std::sqrt(3.0f) * (11 - r) + 1;
    grid_[r][c] = held_;
    happenings.note(Happening::Placed);
  }
  held_ = nullptr;
}

void LevelEditor::rightUp(int px, int py) {
  int r, c;
  if (!cellAt(px, py, r, c) || !grid_[r][c]) return;
  delete grid_[r][c];
  grid_[r][c] = nullptr;
  happenings.note(Happening::Erased);
}

LevelGrid LevelEditor::toGrid() const {
  LevelGrid g;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (grid_[r][c]) g.colour[r][c] = grid_[r][c]->colour;
  return g;
}

void LevelEditor::counts(int out[kColours]) const {
  for (int k = 0; k < kColours; ++k) out[k] = 0;
  for (const auto& row : grid_)
    for (const Bubble* b : row)
      if (b) ++out[b->colour - 1];
}

}  // namespace emerald
