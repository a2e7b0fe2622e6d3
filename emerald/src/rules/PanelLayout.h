// Where the status panel's digit pictures go: numbers right-aligned from the
// left edge of their last digit, counts behind a times sign, times as
// minutes, a separator and two-digit seconds. Screen units, y up.
#pragma once

#include <vector>

namespace emerald {

enum PanelPicture { kColon = 10, kTimes = 11 };  // 0..9 are the digits

struct PanelQuad {
  int picture;
  float x0, y0, x1, y1;
};

constexpr float kDigitWidth = 0.4107143f;  // of the height
constexpr float kSignWidth = 0.48214287f;

// The score the panel shows: the banked score and the running level's points.
int shownScore(int banked, int pending);

void numberQuads(int n, float x, float top, float h, std::vector<PanelQuad>& out);
void countQuads(int n, float x, float top, float h, std::vector<PanelQuad>& out);
void timeQuads(int seconds, float x, float top, float h, std::vector<PanelQuad>& out);

}  // namespace emerald
