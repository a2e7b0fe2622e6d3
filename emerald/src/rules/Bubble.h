// A bubble and the geometry of the hexagonal grid it sits in.
#pragma once

namespace emerald {

struct Bubble {
  float x = 0;  // centre, board units
  float y = 0;
  int colour = 1;  // 1..8 ("tipo" in level files)
  int row = 0;     // grid cell, set when placed
  int col = 0;
};

constexpr int kRows = 13;
constexpr int kCols = 19;
constexpr int kColours = 8;
constexpr float kRowPitch = 1.73205f;  // sqrt(3): rows are this far apart

// Centre of cell (r, c) in board coordinates: row 1 at the top, row 11 at y = 1.
inline float cellX(int c) { return static_cast<float>(c - 9); }
inline float cellY(int r) { return (11 - r) * kRowPitch + 1; }

inline bool insideGrid(int r, int c) { return r >= 0 && r < kRows && c >= 0 && c < kCols; }
// Cells a bubble may occupy: odd rows use even columns and even rows odd ones.
inline bool usableParity(int r, int c) { return (r + c) % 2 == 1; }

// The six neighbours of a cell, in the order every search visits them.
constexpr int kNeighbourDr[6] = {-1, -1, 0, 0, 1, 1};
constexpr int kNeighbourDc[6] = {-1, 1, -2, 2, -1, 1};

// Marks every occupied cell that hangs from row 1 through occupied
// neighbours; `occupied(r, c)` is asked only inside the grid.
template <class Occupied>
void markHanging(Occupied occupied, bool marked[kRows][kCols]) {
  int stack[kRows * kCols][2];
  for (int c0 = 0; c0 < kCols; ++c0) {
    if (!occupied(1, c0) || marked[1][c0]) continue;
    marked[1][c0] = true;
    int top = 0;
    stack[top][0] = 1;
    stack[top++][1] = c0;
    while (top > 0) {
      --top;
      const int r0 = stack[top][0], cc0 = stack[top][1];
      for (int k = 0; k < 6; ++k) {
        const int r = r0 + kNeighbourDr[k], c = cc0 + kNeighbourDc[k];
        if (!insideGrid(r, c) || marked[r][c] || !occupied(r, c)) continue;
        marked[r][c] = true;
        stack[top][0] = r;
        stack[top++][1] = c;
      }
    }
  }
}

// The name of bubble colour 1..8 ("red", "yellow", "blue", "green", "black",
// "magenta", "grey", "orange"); empty for any other number.
inline const char* colourName(int colour) {
  static const char* const kNames[kColours] = {"red", "yellow", "blue", "green", "black", "magenta", "grey", "orange"};
  return colour >= 1 && colour <= kColours ? kNames[colour - 1] : "";
}

// Untextured colours by bubble colour 1..8 (index colour - 1).
extern const float kBubbleRgb[kColours][3];

}  // namespace emerald
