/*
 * Software drawing on 32-bit pixels described by a PixelView. scaleLetterboxed asks letterbox for
 * the target rectangle, clears everything outside it to zero, and fills the inside by bilinear
 * sampling of the source. dim scales every pixel. drawText and drawMark blend a colour over
 * pixels, weighted by 8-bit alpha, through blendChannelwise, which uses the view's channel shifts.
 * scaleLetterboxed and dim instead treat the pixel as four byte lanes whatever the shifts. The
 * drawing functions clip each pixel to the view.
 */
#include "SoftPixels.h"

#include <algorithm>
#include <vector>

namespace comforts {

namespace {

// Each of the three colour channels moves from its value toward the colour by alpha/255, rounded.
// For example, from 0 to 255 at alpha 128 gives (0 + 32640 + 127) / 255 = 128.
inline std::uint32_t blendChannelwise(std::uint32_t under, const PixelView& v, Rgb c, int alpha) {
  auto mix = [&](int shift, int to) {
    const int from = static_cast<int>((under >> shift) & 0xFF);
    return static_cast<std::uint32_t>((from * (255 - alpha) + to * alpha + 127) / 255) << shift;
  };
  // Bits outside the three channels, such as a fourth byte, keep their value.
  const std::uint32_t keep = under & ~((0xFFu << v.rShift) | (0xFFu << v.gShift) | (0xFFu << v.bShift));
  return keep | mix(v.rShift, c.r) | mix(v.gShift, c.g) | mix(v.bShift, c.b);
}

}  // namespace

void scaleLetterboxed(const PixelView& src, const PixelView& dst) {
  const Rect r = letterbox({dst.w, dst.h}, {src.w, src.h});
  for (int y = 0; y < dst.h; ++y) {
    std::uint32_t* out = dst.row(y);
    // Rows above and below the picture are cleared in full; rows inside it clear only the left and
    // right bars.
    if (y < r.y || y >= r.y + r.h) {
      std::fill(out, out + dst.w, 0u);
      continue;
    }
    std::fill(out, out + r.x, 0u);
    std::fill(out + r.x + r.w, out + dst.w, 0u);
  }
  // The bars are drawn even when there is nothing to scale.
  if (r.w <= 0 || r.h <= 0 || src.w <= 0 || src.h <= 0) return;

  // Source positions of each destination column in 16.16 fixed point,
  // sampling at pixel centres.
  std::vector<int> x0(r.w), fx(r.w);
  // The centre of target column x maps to source position (x + 0.5) * src.w / r.w - 0.5, in 16.16.
  // For src.w 320 and r.w 640, x 0 gives -16384, which is clamped to 0. x 1 gives 16384, so x0 is
  // 0 and fx is 64, a quarter of the way to the next pixel.
  for (int x = 0; x < r.w; ++x) {
    long sx = ((2L * x + 1) * src.w * 65536L) / (2L * r.w) - 32768;
    sx = std::clamp(sx, 0L, (src.w - 1) * 65536L);
    x0[x] = static_cast<int>(sx >> 16);
    // Only the top 8 bits of the fraction are kept, giving a weight of 0 to 255 for lerp.
    fx[x] = static_cast<int>((sx >> 8) & 0xFF);
  }
  for (int y = 0; y < r.h; ++y) {
    long sy = ((2L * y + 1) * src.h * 65536L) / (2L * r.h) - 32768;
    sy = std::clamp(sy, 0L, (src.h - 1) * 65536L);
    const int y0 = static_cast<int>(sy >> 16);
    // At the last row or column the neighbour is the pixel itself, so edges repeat rather than
    // read past the picture.
    const int y1 = std::min(y0 + 1, src.h - 1);
    const std::uint32_t fy = static_cast<std::uint32_t>((sy >> 8) & 0xFF);
    const std::uint32_t* a = src.row(y0);
    const std::uint32_t* b = src.row(y1);
    std::uint32_t* out = dst.row(r.y + y) + r.x;
    for (int x = 0; x < r.w; ++x) {
      const int i0 = x0[x], i1 = std::min(i0 + 1, src.w - 1);
      const std::uint32_t f = static_cast<std::uint32_t>(fx[x]);
      // Two channels at a time (0x00FF00FF lanes).
      auto lerp = [](std::uint32_t p, std::uint32_t q, std::uint32_t t) {
        const std::uint32_t lo = ((p & 0x00FF00FFu) * (256 - t) + (q & 0x00FF00FFu) * t) >> 8;
        const std::uint32_t hi = (((p >> 8) & 0x00FF00FFu) * (256 - t) + ((q >> 8) & 0x00FF00FFu) * t) >> 8;
        return (lo & 0x00FF00FFu) | ((hi & 0x00FF00FFu) << 8);
      };
      out[x] = lerp(lerp(a[i0], a[i1], f), lerp(b[i0], b[i1], f), fy);
    }
  }
}

void dim(const PixelView& v, int factor) {
  // 256 leaves pixels as they are, 128 halves every byte, and 0 makes them black.
  const std::uint32_t f = static_cast<std::uint32_t>(std::clamp(factor, 0, 256));
  for (int y = 0; y < v.h; ++y) {
    std::uint32_t* p = v.row(y);
    for (int x = 0; x < v.w; ++x) {
      const std::uint32_t lo = ((p[x] & 0x00FF00FFu) * f) >> 8;
      const std::uint32_t hi = (((p[x] >> 8) & 0x00FF00FFu) * f) >> 8;
      p[x] = (lo & 0x00FF00FFu) | ((hi & 0x00FF00FFu) << 8);
    }
  }
}

void drawText(const PixelView& v, const GlyphAtlas& atlas, int x, int y, const std::string& utf8, Rgb colour) {
  int pen = x;
  // The baseline sits one ascender below y, so (x, y) is the top of the line. Glyph tops count
  // upwards from the baseline.
  const int baseline = y + atlas.ascender;
  for (char32_t c : decodeUtf8(utf8)) {
    const Glyph* g = atlas.find(c);
    // A character with no glyph and no '?' fallback is skipped without moving the pen.
    if (!g) continue;
    const int gx = pen + g->left, gy = baseline - g->top;
    for (int j = 0; j < g->h; ++j) {
      const int py = gy + j;
      if (py < 0 || py >= v.h) continue;
      // The glyph's row j in the atlas, which is width bytes per row.
      const std::uint8_t* src = &atlas.alpha[static_cast<size_t>(g->y + j) * atlas.width + g->x];
      std::uint32_t* dst = v.row(py);
      for (int i = 0; i < g->w; ++i) {
        const int px = gx + i;
        // Zero alpha is skipped, which leaves the pixel untouched.
        if (px < 0 || px >= v.w || src[i] == 0) continue;
        dst[px] = blendChannelwise(dst[px], v, colour, src[i]);
      }
    }
    pen += g->advance;
  }
}

void drawMark(const PixelView& v, const MarkRaster& m) {
  for (int j = 0; j < m.h; ++j) {
    const int py = m.y0 + j;
    if (py < 0 || py >= v.h) continue;
    std::uint32_t* dst = v.row(py);
    for (int i = 0; i < m.w; ++i) {
      const int px = m.x0 + i;
      if (px < 0 || px >= v.w) continue;
      const size_t k = static_cast<size_t>(j) * m.w + i;
      // The outline is blended first and the fill over it, so where both have alpha the white fill
      // wins.
      if (m.outline[k]) dst[px] = blendChannelwise(dst[px], v, {20, 20, 20}, m.outline[k]);
      if (m.fill[k]) dst[px] = blendChannelwise(dst[px], v, {255, 255, 255}, m.fill[k]);
    }
  }
}

}  // namespace comforts
