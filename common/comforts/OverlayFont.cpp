/*
 * Decodes UTF-8 into code points and uses FreeType to measure text and to rasterise glyphs at a
 * given pixel size. OverlayFont keeps the FreeType library and face in a private Impl. load must
 * succeed before width or atlas return anything but zero or an empty atlas. Both call setSize,
 * which only sets the FreeType pixel size when it differs from the last one. atlas gathers
 * printable ASCII plus every code point of its texts, renders each one, and shelf-packs them into
 * a 512-pixel-wide alpha picture. GlyphAtlas::find then looks glyphs up by code point.
 */
#include "OverlayFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <set>

namespace comforts {

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    int len = 0;
    char32_t cp = 0;
    // The lead byte sets the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
    // 11110xxx four. A continuation byte or 0xF8 and above leaves len at 0, which marks it
    // invalid. Example: C3 A9 gives cp 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    // A sequence cut short by the end of the string fails here, before any byte past n is read.
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by len. For example, C0 80 decodes to 0, which is below kMin[2] = 0x80, so
    // it is rejected as overlong.
    if (ok && (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
    // A bad sequence gives one U+FFFD and skips only its lead byte, so the bytes after it are
    // tried again as leads. A trailing E2 82 therefore gives two replacement characters.
    if (!ok) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    out += cp;
    i += len;
  }
  return out;
}

// A fixed path, with no search and no check that the file exists; load reports a missing file.
const char* defaultFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

const Glyph* GlyphAtlas::find(char32_t c) const {
  auto it = glyphs.find(c);
  // A code point missing from the atlas falls back to '?'. The result is null only when '?' is
  // missing too, as in an atlas built with no font loaded.
  if (it == glyphs.end()) it = glyphs.find(U'?');
  return it == glyphs.end() ? nullptr : &it->second;
}

struct OverlayFont::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  int size = 0;

  // The size starts at 0, and load resets it to 0, so the first call after a load always sets the
  // pixel size on the new face.
  void setSize(int px) {
    if (px != size) {
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
      size = px;
    }
  }
  // The face is released before the library it was made from.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

OverlayFont::OverlayFont() : impl_(new Impl) {}
OverlayFont::~OverlayFont() = default;

bool OverlayFont::load(const std::string& path, std::string* error) {
  // The library is started once and kept across later loads. On failure it is reset to null, so
  // the next load tries to start it again.
  if (!impl_->lib && FT_Init_FreeType(&impl_->lib) != 0) {
    if (error) *error = "FreeType could not start";
    impl_->lib = nullptr;
    return false;
  }
  // Loading again drops the previous face first. After a failed reload, loaded() is false even
  // though an earlier font had worked.
  if (impl_->face) {
    FT_Done_Face(impl_->face);
    impl_->face = nullptr;
    impl_->size = 0;
  }
  if (FT_New_Face(impl_->lib, path.c_str(), 0, &impl_->face) != 0) {
    if (error) *error = "cannot read the font " + path;
    impl_->face = nullptr;
    return false;
  }
  return true;
}

bool OverlayFont::loaded() const { return impl_->face != nullptr; }

int OverlayFont::width(const std::string& utf8, int pixelSize) {
  if (!loaded()) return 0;
  impl_->setSize(pixelSize);
  long total = 0;
  // Characters FreeType cannot load add nothing, and no kerning is applied.
  for (char32_t c : decodeUtf8(utf8))
    if (FT_Load_Char(impl_->face, c, FT_LOAD_DEFAULT) == 0) total += impl_->face->glyph->advance.x;
  // Advances are 26.6 fixed point and are rounded up once for the whole line. For example, a total
  // of 650 gives (650 + 63) >> 6 = 11 pixels.
  return static_cast<int>((total + 63) >> 6);
}

GlyphAtlas OverlayFont::atlas(const std::vector<std::string>& texts, int pixelSize) {
  GlyphAtlas a;
  a.pixelSize = pixelSize;
  if (!loaded()) return a;
  impl_->setSize(pixelSize);
  FT_Face f = impl_->face;
  // The size metrics are 26.6 fixed point too, rounded up the same way.
  a.ascender = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
  a.lineHeight = static_cast<int>((f->size->metrics.height + 63) >> 6);

  std::set<char32_t> wanted;
  // Printable ASCII is always included. The set removes duplicates and orders the code points, so
  // glyphs are packed in code-point order.
  for (char32_t c = 32; c < 127; ++c) wanted.insert(c);
  for (const std::string& t : texts)
    for (char32_t c : decodeUtf8(t)) wanted.insert(c);

  // Shelf packing, one pixel apart so that linear filtering never reads a
  // neighbour; the atlas grows downwards as needed.
  a.width = 512;
  // The pen starts at (1, 1) to leave a one-pixel border. shelf holds the tallest glyph on the
  // current row.
  int penX = 1, penY = 1, shelf = 0;
  struct Pending {
    char32_t c;
    Glyph g;
    std::vector<std::uint8_t> pixels;
  };
  std::vector<Pending> pending;
  for (char32_t c : wanted) {
    // A glyph that fails to render is skipped and gets no entry in the map, so find falls back to
    // '?' for it.
    if (FT_Load_Char(f, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot s = f->glyph;
    Pending p{c, {}, {}};
    p.g.w = static_cast<int>(s->bitmap.width);
    p.g.h = static_cast<int>(s->bitmap.rows);
    p.g.left = s->bitmap_left;
    p.g.top = s->bitmap_top;
    p.g.advance = static_cast<int>((s->advance.x + 63) >> 6);
    // A bitmap that is not 8-bit grey keeps its offsets and advance but gets no pixels.
    if (s->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) p.g.w = p.g.h = 0;
    // Rows are read through pitch, since a bitmap row in memory can be wider than the glyph.
    for (int y = 0; y < p.g.h; ++y)
      for (int x = 0; x < p.g.w; ++x) p.pixels.push_back(s->bitmap.buffer[y * s->bitmap.pitch + x]);
    // The glyph moves to a new shelf when it and its gap would pass the width. For example, at
    // penX 500 a glyph 12 wide needs 513 > 512, so it starts a new row at penY + shelf + 1.
    if (penX + p.g.w + 1 > a.width) {
      penX = 1;
      penY += shelf + 1;
      shelf = 0;
    }
    p.g.x = penX;
    p.g.y = penY;
    penX += p.g.w + 1;
    shelf = std::max(shelf, p.g.h);
    pending.push_back(std::move(p));
  }
  // The height is the smallest power of two from 64 that holds the last shelf and its gap. For
  // example, penY 100 with shelf 20 needs 121, which gives 128.
  int h = 64;
  while (h < penY + shelf + 1) h *= 2;
  a.height = h;
  // Pixels are copied only now, once the height is known. Zero alpha keeps the gaps and the border
  // clear.
  a.alpha.assign(static_cast<size_t>(a.width) * a.height, 0);
  for (Pending& p : pending) {
    for (int y = 0; y < p.g.h; ++y)
      std::copy_n(p.pixels.begin() + static_cast<long>(y) * p.g.w, p.g.w,
                  a.alpha.begin() + static_cast<long>(p.g.y + y) * a.width + p.g.x);
    a.glyphs[p.c] = p.g;
  }
  return a;
}

}  // namespace comforts
