// Pixel work on 32-bit pictures in memory, for the editions' 2-D screens
// (plain SDL surfaces): scaling a picture into the screen with bars, dimming
// it under the help overlay, and laying glyphs and marks over it.
#pragma once

#include <cstdint>

#include "Letterbox.h"
#include "MarkShapes.h"
#include "OverlayFont.h"

namespace comforts {

// A 32-bit picture: each channel 8 bits at the given shifts.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int w = 0, h = 0;
  int pitch = 0;  // in pixels
  int rShift = 16, gShift = 8, bShift = 0;

  std::uint32_t* row(int y) const { return pixels + static_cast<long>(y) * pitch; }
};

struct Rgb {
  std::uint8_t r, g, b;
};

// `src` scaled into `dst` with bilinear filtering, centred with its shape kept;
// the bars are black. Both pictures use the same channel layout.
void scaleLetterboxed(const PixelView& src, const PixelView& dst);

// Every pixel times factor/256 (the picture behind the help overlay).
void dim(const PixelView& v, int factor);

// A line of text with its top-left corner at (x, y).
void drawText(const PixelView& v, const GlyphAtlas& atlas, int x, int y, const std::string& utf8, Rgb colour);

// A rasterised mark over the picture: the outline dark, the fill white.
void drawMark(const PixelView& v, const MarkRaster& mark);

}  // namespace comforts
