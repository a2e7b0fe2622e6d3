// Reads the triangle models of the cannon and its wheel: "v", "vt" and "vn"
// lines and "f" lines of exactly three "position/texture/normal" corners
// (1-based). Indices are resolved once the whole file is read, so the order
// of the lines does not matter. A face with a bad index or another number of
// corners is skipped and reported; other keywords are ignored.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace emerald {

struct ObjCorner {
  float position[3];
  float uv[2];
  float normal[3];  // unit length
};

struct ObjMesh {
  std::vector<std::array<ObjCorner, 3>> triangles;
};

// Problems (one line each, with the line number) go to `problems`.
ObjMesh parseObj(std::istream& in, std::vector<std::string>& problems);

}  // namespace emerald
