// Showing an edition's picture, drawn at its own size, in a window or screen
// of another size: the picture keeps its shape and is centred, with black bars
// where the shapes differ; mouse positions are mapped back to the picture.
#pragma once

namespace comforts {

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size& o) const { return w == o.w && h == o.h; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;  // x, y: top left, y down
  bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// The largest size of `picture`'s shape that fits in `space` (the picture's
// own size when it fits). A zero `space` (unknown) gives the picture's size.
Size fitWithin(Size picture, Size space);

// Where the picture is shown inside a window of `window` size.
Rect letterbox(Size window, Size picture);

// A window point (pixels, y down) as a point of the picture. Points in the bars
// are clamped to the picture's nearest edge and flagged `inBars`.
struct PicturePoint {
  int x = 0, y = 0;
  bool inBars = false;
  bool operator==(const PicturePoint& o) const { return x == o.x && y == o.y && inBars == o.inBars; }
};
PicturePoint windowToPicture(Size window, Size picture, int wx, int wy);

// The window point at the centre of picture pixel (px, py).
void pictureToWindow(Size window, Size picture, int px, int py, int* wx, int* wy);

// The window an edition asks for, given the desktop's size (zero when unknown)
// and whether the player chose full screen.
struct WindowPlan {
  Size size;              // the video mode to set
  bool fullScreen = false;
  bool scaled = false;    // size differs from the picture: draw off screen and scale
};
WindowPlan planWindow(Size picture, Size desktop, bool fullScreen);

}  // namespace comforts
