/*
 * Checks the software pixel routines on buffers of 32-bit 0xRRGGBB pixels. They cover letterboxed
 * bilinear scaling, dimming, text drawn from a glyph atlas, marks drawn from a raster, font
 * loading and UTF-8 decoding. Picture owns the pixels and the PixelView over them, with the pitch
 * equal to the width.
 */
#include "SoftPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace comforts {
namespace {

// v.pixels points into px, so the view holds only while px keeps its storage.
struct Picture {
  std::vector<std::uint32_t> px;
  PixelView v;
  Picture(int w, int h, std::uint32_t fill = 0) : px(static_cast<size_t>(w) * h, fill) {
    v.pixels = px.data();
    v.w = w;
    v.h = h;
    v.pitch = w;
  }
  // Indexes by v.w because the pitch equals the width.
  std::uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * v.w + x]; }
};

// 2x2 into 8x4: the height limits the scale to 2, so the picture fills columns 2 to 5. The bar
// columns 0, 1, 6 and 7 must be overwritten with black over the 0x123456 fill. The corners keep
// their exact colours, and the pixel at (3, 0) blends red and green.
TEST(SoftPixels, ScalingKeepsTheShapeWithBlackBars) {
  Picture src(2, 2);
  src.px = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  Picture dst(8, 4, 0x123456);
  scaleLetterboxed(src.v, dst.v);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(dst.at(0, y), 0u);
    EXPECT_EQ(dst.at(1, y), 0u);
    EXPECT_EQ(dst.at(6, y), 0u);
    EXPECT_EQ(dst.at(7, y), 0u);
  }
  // The picture's corners keep their colours.
  EXPECT_EQ(dst.at(2, 0), 0xFF0000u);
  EXPECT_EQ(dst.at(5, 0), 0x00FF00u);
  EXPECT_EQ(dst.at(2, 3), 0x0000FFu);
  EXPECT_EQ(dst.at(5, 3), 0xFFFFFFu);
  // Between them a blend (bilinear).
  const std::uint32_t mid = dst.at(3, 0);
  EXPECT_GT((mid >> 16) & 0xFF, 0x80u);
  EXPECT_GT((mid >> 8) & 0xFF, 0x10u);
}

// At equal sizes the scale is 1 with no bars, so every pixel, including the fill value, must come
// through exactly.
TEST(SoftPixels, ScalingToTheSameSizeCopies) {
  Picture src(5, 3);
  for (size_t i = 0; i < src.px.size(); ++i) src.px[i] = static_cast<std::uint32_t>(i * 0x0A0B0C);
  Picture dst(5, 3, 0xFFFFFF);
  scaleLetterboxed(src.v, dst.v);
  EXPECT_EQ(dst.px, src.px);
}

// Each channel becomes channel * 64 / 256, truncated: 0x80 → 0x20, 0xFF → 0x3F, 0x40 → 0x10.
TEST(SoftPixels, DimKeepsAFractionOfEachChannel) {
  Picture p(1, 1, 0x80FF40);
  dim(p.v, 64);
  EXPECT_EQ(p.at(0, 0), 0x203F10u);
}

// The atlas is built for the very string drawn, at size 16. Every lit pixel must lie inside the
// box from (10, 5) spanning the measured width plus one and the atlas line height. The square mark
// on blue must be white inside, dark at its rim and leave the far corner untouched.
TEST(SoftPixels, TextAndMarksLandWhereAsked) {
  OverlayFont font;
  std::string error;
  ASSERT_TRUE(font.load(defaultFontPath(), &error)) << error;
  const GlyphAtlas atlas = font.atlas({"¿Año?"}, 16);
  Picture p(80, 40, 0);
  drawText(p.v, atlas, 10, 5, "¿Año?", {255, 255, 0});
  int lit = 0, outside = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      if (!p.at(x, y)) continue;
      ++lit;
      if (x < 10 || x >= 10 + font.width("¿Año?", 16) + 1 || y < 5 || y >= 5 + atlas.lineHeight) ++outside;
      EXPECT_EQ(p.at(x, y) & 0xFF, 0u) << "yellow has no blue";
    }
  EXPECT_GT(lit, 40);
  EXPECT_EQ(outside, 0);

  Picture q(40, 40, 0x0000FF);
  const MarkRaster m = rasteriseMark(MarkShape::Square, 20, 20, 8);
  drawMark(q.v, m);
  EXPECT_EQ(q.at(20, 20), 0xFFFFFFu);  // white inside
  EXPECT_EQ(q.at(20 + 5, 20), 0xFFFFFFu);
  EXPECT_EQ(q.at(20 + 6, 20), 0x141414u);  // the dark rim: the square's fill ends at 0.75 of 8 pixels
  EXPECT_EQ(q.at(2, 2), 0x0000FFu);     // untouched around it
}

// Every accented letter and inverted mark gets a glyph with positive width and advance, and text
// measures wider at a larger size. A font that fails to load returns false and measures any text
// as zero wide.
TEST(OverlayFont, SpanishLettersHaveGlyphs) {
  OverlayFont font;
  std::string error;
  ASSERT_TRUE(font.load(defaultFontPath(), &error)) << error;
  const GlyphAtlas a = font.atlas({"áéíóúñ¿¡Ñ"}, 14);
  for (char32_t c : std::u32string(U"áéíóúñ¿¡Ñ")) {
    ASSERT_TRUE(a.glyphs.count(c)) << static_cast<unsigned>(c);
    EXPECT_GT(a.glyphs.at(c).w, 0);
    EXPECT_GT(a.glyphs.at(c).advance, 0);
  }
  EXPECT_GT(font.width("ñ", 14), 0);
  EXPECT_GT(font.width("mmmm", 20), font.width("mmmm", 10));
  OverlayFont missing;
  EXPECT_FALSE(missing.load("/nonexistent.ttf", &error));
  EXPECT_EQ(missing.width("x", 10), 0);
}

// Invalid bytes become U+FFFD: a lone Latin-1 byte gives one replacement, an overlong pair gives
// two, and a cut-short sequence gives one per byte. A valid four-byte sequence decodes to a single
// code point above U+FFFF.
TEST(OverlayFont, Utf8IsDecodedAndBadBytesShowAsReplacements) {
  EXPECT_EQ(decodeUtf8("¿Sí?"), std::u32string(U"¿Sí?"));
  EXPECT_EQ(decodeUtf8("a\xF1o"), std::u32string(U"a\uFFFDo"));        // Latin-1 ñ
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));  // overlong '/'
  EXPECT_EQ(decodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
  EXPECT_EQ(decodeUtf8("\xF0\x9F\x98\x80"), std::u32string(U"\U0001F600"));
}

}  // namespace
}  // namespace comforts
