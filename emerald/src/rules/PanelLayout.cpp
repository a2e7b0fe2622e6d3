/*
 * Lays out the status panel's numbers as PanelQuad lists for the caller to draw; every function
 * appends to out, so calls accumulate.
 */
#include "PanelLayout.h"

#include <climits>

namespace emerald {

// Stops at the largest int, as the board's own score and points do.
int shownScore(int banked, int pending) {
  // Adding in long long keeps the sum exact before it is clamped to the int range.
  const long long sum = static_cast<long long>(banked) + pending;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

void numberQuads(int n, float x, float top, float h, std::vector<PanelQuad>& out) {
  if (n < 0) n = 0;  // scores and counts never go below 0
  // A do-while, so 0 still emits one digit. With h 0.1, 305 gives 5 at x, 0 at x-0.041 and 3 at
  // x-0.082.
  do {
    out.push_back({n % 10, x, top - h, x + kDigitWidth * h, top});
    x -= kDigitWidth * h;
    n /= 10;
  } while (n != 0);
}

void countQuads(int n, float x, float top, float h, std::vector<PanelQuad>& out) {
  const float w = kSignWidth * h;
  const float left = n < 10 ? x - w : x - 2 * w;
  out.push_back({kTimes, left, top - h, left + w, top});
  numberQuads(n, x, top, h, out);
}

void timeQuads(int s, float x, float top, float h, std::vector<PanelQuad>& out) {
  if (s < 0) s = 0;
  const float d = kSignWidth;
  numberQuads(s % 60, x, top, h, out);
  // Seconds under ten get a leading 0: 65 s draws 5, 0, the colon, then 1 as the minutes.
  if (s % 60 < 10) numberQuads(0, x - d * h, top, h, out);
  out.push_back({kColon, x + 0.27f * d * h - 2 * d * h, top - h, x + 0.27f * d * h - d * h, top});
  numberQuads(s / 60, x - 2.4f * d * h, top, h, out);
}

}  // namespace emerald
