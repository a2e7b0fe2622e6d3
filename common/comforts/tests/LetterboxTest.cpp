/*
 * Checks the letterbox geometry used to show a fixed-size picture in a window of another size.
 * This covers the centred rectangle that keeps the picture's shape, the mapping from window points
 * to picture pixels and back, and the window size planned for a desktop. The expected numbers are
 * worked by hand from the scale that fits both sides.
 */
#include "Letterbox.h"

#include <gtest/gtest.h>

namespace comforts {
namespace {

TEST(Letterbox, PictureKeepsItsShapeCentredInTheWindow) {
  struct Case {
    const char* what;
    Size window, picture;
    Rect shown;
  };
  // Worked numbers: a 640x480 picture in 1280x720 scales by 720/480 = 1.5 to 960 wide, leaving
  // (1280-960)/2 = 160 at each side. A 1320x768 picture in 1024x768 scales to 768*1024/1320 ≈ 596
  // high with 86 on top. With a 1001 window the leftover 361 splits as 180 on the left and 181 on
  // the right.
  const Case cases[] = {
      {"same size", {640, 480}, {640, 480}, {0, 0, 640, 480}},
      {"wider: bars at the sides", {1280, 720}, {640, 480}, {160, 0, 960, 720}},
      {"taller: bars above and below", {1024, 768}, {1320, 768}, {0, 86, 1024, 596}},
      {"smaller, same shape", {512, 384}, {1024, 768}, {0, 0, 512, 384}},
      {"odd bar split", {1001, 480}, {640, 480}, {180, 0, 640, 480}},
  };
  for (const Case& c : cases) EXPECT_EQ(letterbox(c.window, c.picture), c.shown) << c.what;
}

TEST(Letterbox, WindowPointsMapToPicturePoints) {
  struct Case {
    const char* what;
    Size window, picture;
    int wx, wy;
    PicturePoint p;
  };
  // Points outside the picture clamp to the nearest edge pixel and set the outside flag. The
  // expected values map the window pixel's centre. For example, in the smaller case (256 + 0.5) *
  // 2 gives 513, and the last pixel of the larger case gives (1119.5 - 160) / 1.5 ≈ 639.7, so 639.
  const Case cases[] = {
      {"same size", {640, 480}, {640, 480}, 123, 45, {123, 45, false}},
      {"same size, outside", {640, 480}, {640, 480}, 700, -3, {639, 0, true}},
      {"larger: picture's centre", {1280, 720}, {640, 480}, 640, 360, {320, 240, false}},
      {"larger: first pixel", {1280, 720}, {640, 480}, 160, 0, {0, 0, false}},
      {"larger: last pixel", {1280, 720}, {640, 480}, 1119, 719, {639, 479, false}},
      {"larger: left bar", {1280, 720}, {640, 480}, 50, 300, {0, 200, true}},
      {"larger: right bar", {1280, 720}, {640, 480}, 1120, 300, {639, 200, true}},
      {"bars above and below: top bar", {1024, 768}, {1320, 768}, 512, 10, {660, 0, true}},
      {"bars above and below: inside", {1024, 768}, {1320, 768}, 512, 86, {660, 0, false}},
      {"bars above and below: bottom bar", {1024, 768}, {1320, 768}, 0, 700, {0, 767, true}},
      {"smaller", {512, 384}, {1024, 768}, 256, 192, {513, 385, false}},
      {"smaller: last pixel", {512, 384}, {1024, 768}, 511, 383, {1023, 767, false}},
  };
  // On failure the call is repeated only to print the x and y it returned.
  for (const Case& c : cases)
    EXPECT_EQ(windowToPicture(c.window, c.picture, c.wx, c.wy), c.p)
        << c.what << ": got " << windowToPicture(c.window, c.picture, c.wx, c.wy).x << ","
        << windowToPicture(c.window, c.picture, c.wx, c.wy).y;
}

// Every sampled picture pixel, taken to the window and back, must return as itself and inside the
// picture. The strides of 37 and 41 sample the grid without testing every pixel.
TEST(Letterbox, PictureToWindowAndBackIsTheSamePixel) {
  const Size windows[] = {{1280, 720}, {1024, 768}, {1920, 1080}, {800, 600}, {640, 480}};
  const Size pictures[] = {{640, 480}, {1320, 768}, {1240, 700}};
  for (Size w : windows)
    for (Size p : pictures)
      for (int y = 0; y < p.h; y += 37)
        for (int x = 0; x < p.w; x += 41) {
          // A narrower window scales the picture down, so several picture pixels share one window
          // pixel and the round trip cannot hold.
          if (w.w < p.w) continue;  // a smaller window cannot show every pixel
          int wx, wy;
          pictureToWindow(w, p, x, y, &wx, &wy);
          const PicturePoint back = windowToPicture(w, p, wx, wy);
          ASSERT_EQ(back, (PicturePoint{x, y, false})) << w.w << "x" << w.h << " " << p.w << "x" << p.h;
        }
}

// A picture that fits the desktop keeps its size. Otherwise it is scaled down to fit with its
// shape kept: 1320x768 in 1280x720 becomes 1320*720/768 ≈ 1238 by 720. Full screen takes the
// desktop size and is scaled unless that equals the picture. An unknown 0x0 desktop keeps the
// picture's size unscaled, even in full screen.
TEST(Letterbox, WindowPlans) {
  struct Case {
    const char* what;
    Size picture, desktop;
    bool full;
    Size size;
    bool fullScreen, scaled;
  };
  const Case cases[] = {
      {"fits", {640, 480}, {1920, 1080}, false, {640, 480}, false, false},
      {"exactly fits", {1320, 768}, {1320, 768}, false, {1320, 768}, false, false},
      {"too tall for the desktop", {1320, 768}, {1280, 720}, false, {1238, 720}, false, true},
      {"too wide for the desktop", {1240, 700}, {1024, 768}, false, {1024, 578}, false, true},
      {"full screen", {640, 480}, {1280, 720}, true, {1280, 720}, true, true},
      {"full screen of the picture's size", {1024, 768}, {1024, 768}, true, {1024, 768}, true, false},
      {"desktop unknown", {800, 600}, {0, 0}, false, {800, 600}, false, false},
      {"desktop unknown, full screen", {800, 600}, {0, 0}, true, {800, 600}, true, false},
  };
  for (const Case& c : cases) {
    const WindowPlan p = planWindow(c.picture, c.desktop, c.full);
    EXPECT_EQ(p.size, c.size) << c.what << ": " << p.size.w << "x" << p.size.h;
    EXPECT_EQ(p.fullScreen, c.fullScreen) << c.what;
    EXPECT_EQ(p.scaled, c.scaled) << c.what;
  }
}

}  // namespace
}  // namespace comforts
