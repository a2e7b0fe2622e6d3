// Level files: "assets/level_data/level<N>.xml", a "bubbleTable" element
// holding one "bubble" element per bubble with its row "i", column "j" and
// colour "tipo". Read and written with tinyxml2.
#pragma once

#include <string>

#include "Bubble.h"

namespace emerald {

// Colours by cell, 0 for an empty one.
struct LevelGrid {
  int colour[kRows][kCols] = {};
  int count() const;
};

std::string levelFileName(int n);

enum class LevelRead { Ok, Missing, Malformed, Invalid };

// Reads a level. A missing or non-numeric attribute counts as 0 and a later
// entry for a cell takes it; a bubble outside rows 1..12, columns 0..18 (of
// the row's parity) or colours 1..8, or a table with no bubble, makes the
// file Invalid. On anything but Ok, `out` is untouched and `reason` says why.
LevelRead parseLevel(const std::string& xml, LevelGrid& out, std::string& reason);
LevelRead readLevelFile(const std::string& name, LevelGrid& out, std::string& reason);

// The file's text: no declaration, one "bubble" per occupied cell in
// row-major order, tinyxml2's indented output.
std::string levelXml(const LevelGrid& grid);

// Every bubble hangs from row 1 through its neighbours (an empty grid does).
bool validateLevel(const LevelGrid& grid);

// Validates and writes the level so that the old file stays whole until the
// new one is complete. False when invalid (nothing written) or when the
// write fails (`error` says why).
bool saveLevelFile(const std::string& name, const LevelGrid& grid, std::string* error = nullptr);

}  // namespace emerald
