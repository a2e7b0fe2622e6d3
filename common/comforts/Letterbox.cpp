#include "Letterbox.h"

#include <algorithm>
#include <cmath>

namespace comforts {

Size fitWithin(Size picture, Size space) {
  if (space.w <= 0 || space.h <= 0 || picture.w <= 0 || picture.h <= 0) return picture;
  if (picture.w <= space.w && picture.h <= space.h) return picture;
  return {letterbox(space, picture).w, letterbox(space, picture).h};
}

Rect letterbox(Size window, Size picture) {
  if (picture.w <= 0 || picture.h <= 0 || window.w <= 0 || window.h <= 0) return {0, 0, window.w, window.h};
  // Compare w * ph with h * pw in integers: which side the bars go to must not
  // depend on rounding.
  const long long a = static_cast<long long>(window.w) * picture.h;
  const long long b = static_cast<long long>(window.h) * picture.w;
  Rect r;
  if (a > b) {  // the window is wider: bars at the sides
    r.h = window.h;
    r.w = static_cast<int>((static_cast<long long>(window.h) * picture.w + picture.h / 2) / picture.h);
  } else {  // taller (or the same shape): bars above and below
    r.w = window.w;
    r.h = static_cast<int>((static_cast<long long>(window.w) * picture.h + picture.w / 2) / picture.w);
  }
  r.w = std::max(1, std::min(r.w, window.w));
  r.h = std::max(1, std::min(r.h, window.h));
  r.x = (window.w - r.w) / 2;
  r.y = (window.h - r.h) / 2;
  return r;
}

PicturePoint windowToPicture(Size window, Size picture, int wx, int wy) {
  if (window == picture) {
    PicturePoint p{wx, wy, false};
    p.inBars = wx < 0 || wy < 0 || wx >= picture.w || wy >= picture.h;
    p.x = std::clamp(wx, 0, std::max(0, picture.w - 1));
    p.y = std::clamp(wy, 0, std::max(0, picture.h - 1));
    return p;
  }
  const Rect r = letterbox(window, picture);
  PicturePoint p;
  p.inBars = wx < r.x || wy < r.y || wx >= r.x + r.w || wy >= r.y + r.h;
  // The picture pixel whose area holds the window pixel's centre.
  const double fx = (wx - r.x + 0.5) * picture.w / r.w;
  const double fy = (wy - r.y + 0.5) * picture.h / r.h;
  p.x = std::clamp(static_cast<int>(std::floor(fx)), 0, picture.w - 1);
  p.y = std::clamp(static_cast<int>(std::floor(fy)), 0, picture.h - 1);
  return p;
}

void pictureToWindow(Size window, Size picture, int px, int py, int* wx, int* wy) {
  if (window == picture) {
    *wx = px;
    *wy = py;
    return;
  }
  const Rect r = letterbox(window, picture);
  *wx = r.x + static_cast<int>(std::floor((px + 0.5) * r.w / picture.w));
  *wy = r.y + static_cast<int>(std::floor((py + 0.5) * r.h / picture.h));
}

WindowPlan planWindow(Size picture, Size desktop, bool fullScreen) {
  WindowPlan plan;
  const bool desktopKnown = desktop.w > 0 && desktop.h > 0;
  if (fullScreen && desktopKnown) {
    plan.size = desktop;
    plan.fullScreen = true;
  } else {
    // Without the desktop's size a full screen of the picture's own size is
    // the best that can be asked for.
    plan.size = fitWithin(picture, desktop);
    plan.fullScreen = fullScreen;
  }
  plan.scaled = plan.size != picture;
  return plan;
}

}  // namespace comforts
