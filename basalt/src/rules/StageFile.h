// Stage files (XML lists of balls) and the "stage.txt" mesh of the cave
// around the board. Both are read from paths relative to the working folder.
//
// A stage file is a root element holding one container element, which holds
// one empty element per ball; only the structure counts, not the names:
//
//   <stage><balls><ball x="1" y="1" z="1" color="red"/></balls></stage>
//
// x is the column along world x (1..8), y the column along world z (1..8),
// z the layer counted down from the ceiling (1..6).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace basalt {

struct XMLBall {
  int x = 0, y = 0, z = 0;
  std::string color;
};

// Colour names in code order; any other name is code 0 ("black").
extern const char* const kColourNames[8];
int colourCode(const std::string& name);

// The records of a stage file in document order; empty when the file is
// missing or not well-formed, which standard error then reports with the
// file's name and the cause.
std::vector<XMLBall> readStage(const std::string& path);
// The same from bytes in memory, silent; `why`, when given, receives the
// cause of a parse failure.
std::vector<XMLBall> readStageText(const char* data, std::size_t size, std::string* why = nullptr);

// "Stages/stage1.xml" for stage 1, "Stages/stage2.xml" otherwise.
std::string stagePath(int stage);

// One line of "stage.txt": a vertex ("V x y z") or a normal (any other
// letter). Lines come in groups of five, a normal and a quad's four
// vertices; the vertices get the texture corners (0, 1), (1, 1), (1, 0),
// (0, 0) by their place in the group, whatever the lines hold.
struct MeshRecord {
  bool vertex = false;
  float x = 0, y = 0, z = 0;
  int corner = -1;  // 0..3, or -1 on the group's first line
};

extern const float kCornerUV[4][2];

std::vector<MeshRecord> parseStageMesh(const std::string& text);
// False when the file cannot be opened (no records then; standard error
// says so).
bool readStageMesh(const std::string& path, std::vector<MeshRecord>& records);

}  // namespace basalt
