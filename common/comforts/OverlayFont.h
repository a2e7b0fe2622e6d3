// The overlay's one font (DejaVu Sans, from Debian's fonts-dejavu-core), read
// with FreeType: measuring UTF-8 text at any pixel size, and rasterising the
// glyphs a text needs into one alpha picture (an atlas) that the OpenGL and
// the software drawing both use. No window is needed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace comforts {

// The code points of UTF-8 text; a malformed sequence gives U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// Where Debian installs the font.
const char* defaultFontPath();

struct Glyph {
  int x = 0, y = 0, w = 0, h = 0;  // its pixels in the atlas
  int left = 0, top = 0;           // bitmap offset from the pen (top: above the baseline)
  int advance = 0;                 // pen step in pixels
};

// The glyphs of one pixel size in one picture of alpha values.
struct GlyphAtlas {
  int pixelSize = 0;
  int ascender = 0;  // pixels above the baseline
  int lineHeight = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // width * height, row 0 at the top
  std::map<char32_t, Glyph> glyphs;

  const Glyph* find(char32_t c) const;  // falls back to '?' for a missing glyph
};

class OverlayFont {
 public:
  OverlayFont();
  ~OverlayFont();
  OverlayFont(const OverlayFont&) = delete;
  OverlayFont& operator=(const OverlayFont&) = delete;

  // False, with the cause in `error`, when the font cannot be read.
  bool load(const std::string& path, std::string* error);
  bool loaded() const;

  // The width in pixels of one line of text at `pixelSize`.
  int width(const std::string& utf8, int pixelSize);

  // An atlas of every character in `texts` (and the printable ASCII range) at
  // `pixelSize`.
  GlyphAtlas atlas(const std::vector<std::string>& texts, int pixelSize);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace comforts
