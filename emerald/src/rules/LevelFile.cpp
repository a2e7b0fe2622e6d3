/*
 * Converts between level grids and their XML. parseLevel checks each entry and writes out only on
 * success, and levelXml emits the occupied cells row by row. saveLevelFile refuses a grid in which
 * some occupied cell is left unmarked by markHanging, and otherwise writes the file through
 * winpath.
 */
#include "LevelFile.h"

#include <tinyxml2.h>

#include "WinPath.h"

namespace emerald {

int LevelGrid::count() const {
  int n = 0;
  for (const auto& row : colour)
    for (int c : row)
      if (c != 0) ++n;
  return n;
}

std::string levelFileName(int n) { return "assets/level_data/level" + std::to_string(n) + ".xml"; }

LevelRead parseLevel(const std::string& xml, LevelGrid& out, std::string& reason) {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    reason = std::string("not readable XML (") + doc.ErrorName() + ")";
    return LevelRead::Malformed;
  }
  const tinyxml2::XMLElement* table = doc.FirstChildElement("bubbleTable");
  if (!table) {
    reason = "no bubbleTable element";
    return LevelRead::Malformed;
  }
  LevelGrid g;
  int entry = 0;
  const tinyxml2::XMLNode* first = table->FirstChildElement();
  // The walk covers all sibling nodes from the first element onwards, so a comment or text node
  // after it reads as i = 0 and fails the row check.
  for (const tinyxml2::XMLNode* n = first; n; n = n->NextSibling()) {
    ++entry;
    // Every node after the first bubble is taken as one; what is not an
    // element has no attributes, all of which count as 0.
    const tinyxml2::XMLElement* e = n->ToElement();
    const int i = e ? e->IntAttribute("i", 0) : 0;
    const int j = e ? e->IntAttribute("j", 0) : 0;
    const int tipo = e ? e->IntAttribute("tipo", 0) : 0;
    const std::string where = "bubble " + std::to_string(entry) + " (i=" + std::to_string(i) +
                              " j=" + std::to_string(j) + " tipo=" + std::to_string(tipo) + ")";
    if (i < 1 || i > 12) {
      reason = where + ": row i is not 1..12";
      return LevelRead::Invalid;
    }
    if (j < 0 || j > 18 || !usableParity(i, j)) {
      reason = where + ": column j is not a cell of that row (0..18, even in odd rows, odd in even rows)";
      return LevelRead::Invalid;
    }
    if (tipo < 1 || tipo > kColours) {
      reason = where + ": colour tipo is not 1..8";
      return LevelRead::Invalid;
    }
    g.colour[i][j] = tipo;
  }
  // Cells are counted, not entries, so duplicate entries count once.
  if (g.count() == 0) {
    reason = "no bubble";
    return LevelRead::Invalid;
  }
  // out is assigned only here, so every failure above leaves it untouched.
  out = g;
  return LevelRead::Ok;
}

LevelRead readLevelFile(const std::string& name, LevelGrid& out, std::string& reason) {
  std::string text;
  if (!winpath::readAll(name, text)) {
    reason = "cannot be read";
    return LevelRead::Missing;
  }
  return parseLevel(text, out, reason);
}

std::string levelXml(const LevelGrid& grid) {
  tinyxml2::XMLDocument doc;
  tinyxml2::XMLElement* table = doc.NewElement("bubbleTable");
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (grid.colour[r][c] == 0) continue;
      tinyxml2::XMLElement* b = doc.NewElement("bubble");
      b->SetAttribute("i", r);
      b->SetAttribute("j", c);
      b->SetAttribute("tipo", grid.colour[r][c]);
      table->InsertEndChild(b);
    }
  doc.InsertEndChild(table);
  tinyxml2::XMLPrinter printer;
  doc.Print(&printer);
  return printer.CStr();
}

bool validateLevel(const LevelGrid& grid) {
  bool marked[kRows][kCols] = {};
  // Any occupied cell that markHanging leaves unmarked makes the level fail validation.
  markHanging([&grid](int r, int c) { return grid.colour[r][c] != 0; }, marked);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (grid.colour[r][c] && !marked[r][c]) return false;
  return true;
}

bool saveLevelFile(const std::string& name, const LevelGrid& grid, std::string* error) {
  if (!validateLevel(grid)) {
    if (error) *error = "a bubble does not hang from the top row";
    return false;
  }
  // Validation comes before any file work, so a refused grid writes nothing.
  return winpath::writeAtomically(name, levelXml(grid), error);
}

}  // namespace emerald
