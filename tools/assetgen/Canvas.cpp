/*
 * Provides colour helpers, gradients, a TrueType font wrapper over stb_truetype, and a float RGBA
 * raster with anti-aliased drawing, blending, blur, text and saving through stb_image_write. Every
 * shape walks a pixel box through forBox, works out a coverage for each pixel (usually from a
 * signed distance passed to edge), and hands it to plot, which applies one of the blend modes. The
 * wrap flag changes how index, get, forBox and blur treat coordinates past the border: they wrap
 * around instead of being clamped or dropped. Colours stay unpremultiplied floats until save turns
 * them into bytes.
 */
#include "Canvas.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace assetgen {

// Only the low 24 bits count, as red, green and blue bytes: 0xf2a15c gives r = 242/255 ≈ 0.949, g
// = 161/255 ≈ 0.631, b = 92/255 ≈ 0.361.
Color Color::hex(unsigned rrggbb, float a) {
  return {((rrggbb >> 16) & 0xff) / 255.0f, ((rrggbb >> 8) & 0xff) / 255.0f, (rrggbb & 0xff) / 255.0f, a};
}

// Interpolates every channel, alpha included; t is not clamped, so a t outside 0..1 extrapolates.
Color mix(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float smoothstep(float e0, float e1, float v) {
  float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

Gradient::Gradient(std::initializer_list<std::pair<float, Color>> stops) : stops_(stops) {}

// Stops must be in ascending order. Takes the first stop at or after t and blends it with the one
// before: with stops at 0.25 and 0.55, t = 0.4 gives span 0.3 and k = 0.5. Two stops at the same
// place give k = 1, a hard step. Outside the range the end colours hold, and an empty gradient
// yields a default Color.
Color Gradient::at(float t) const {
  if (stops_.empty()) return {};
  if (t <= stops_.front().first) return stops_.front().second;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].first) {
      float span = stops_[i].first - stops_[i - 1].first;
      float k = span > 0 ? (t - stops_[i - 1].first) / span : 1;
      return mix(stops_[i - 1].second, stops_[i].second, k);
    }
  }
  return stops_.back().second;
}

// ---------------------------------------------------------------- Font

struct Font::Impl {
  // stb_truetype keeps pointers into the font bytes, so they must live as long as info does.
  std::vector<unsigned char> data;
  stbtt_fontinfo info;
};

Font::Font() = default;
Font::~Font() = default;

bool Font::load(const std::string& path, std::string* err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (err) *err = "cannot open font " + path;
    return false;
  }
  // The new Impl replaces impl_ only on success, so a failed load keeps any font loaded before.
  auto impl = std::make_unique<Impl>();
  impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as not a font without being handed to stb; otherwise the first font in
  // the file is used.
  int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    if (err) *err = "not a TrueType font: " + path;
    return false;
  }
  impl_ = std::move(impl);
  return true;
}

bool Font::loaded() const { return impl_ != nullptr; }

// Each byte is taken as one code point. Adds scaled advances plus kerning between neighbours, the
// same pen steps drawText makes, so the result equals drawText's return for the same text.
float Font::textWidth(const std::string& text, float pixelHeight) const {
  if (!impl_) return 0;
  float scale = stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<unsigned char>(text[i]), &adv, &lsb);
    w += adv * scale;
    if (i + 1 < text.size())
      w += scale * stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<unsigned char>(text[i]),
                                                 static_cast<unsigned char>(text[i + 1]));
  }
  return w;
}

float Font::ascent(float pixelHeight) const {
  if (!impl_) return 0;
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &asc, &desc, &gap);
  return asc * stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
}

// Uses the top of the 'H' glyph box as cap height; a font without that glyph falls back to the
// ascent.
float Font::capHeight(float pixelHeight) const {
  if (!impl_) return 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!stbtt_GetCodepointBox(&impl_->info, 'H', &x0, &y0, &x1, &y1)) return ascent(pixelHeight);
  return y1 * stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
}

// ---------------------------------------------------------------- Canvas

Canvas::Canvas(int width, int height, Color fill)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_, fill) {}

// With wrap, every coordinate is valid after reduction: x = -1 on a width of 128 becomes (-1 +
// 128) % 128 = 127. Without wrap, x and y are left as they are and only tested.
bool Canvas::index(int& x, int& y) const {
  if (wrap_) {
    x = ((x % w_) + w_) % w_;
    y = ((y % h_) + h_) % h_;
    return true;
  }
  return x >= 0 && y >= 0 && x < w_ && y < h_;
}

// A read never fails: past the border it wraps or takes the nearest edge pixel.
Color Canvas::get(int x, int y) const {
  if (wrap_) {
    index(x, y);
  } else {
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
  }
  return px_[static_cast<size_t>(y) * w_ + x];
}

// Writes past the border of a non-wrapping canvas are dropped.
void Canvas::set(int x, int y, Color c) {
  if (index(x, y)) at(x, y) = c;
}

// Bilinear sampling with pixel centres at +0.5: x = 1.0 gives fx = 0.5, ix = 0 and tx = 0.5, half
// each of pixels 0 and 1.
Color Canvas::sample(float x, float y) const {
  float fx = x - 0.5f, fy = y - 0.5f;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  Color top = mix(get(ix, iy), get(ix + 1, iy), tx);
  Color bottom = mix(get(ix, iy + 1), get(ix + 1, iy + 1), tx);
  return mix(top, bottom, ty);
}

void Canvas::plot(int x, int y, Color c, float coverage, Blend mode) {
  if (coverage <= 0 || !index(x, y)) return;
  Color& d = at(x, y);
  // Coverage scales the source alpha; the modes below then read only a.
  float a = clamp01(c.a * coverage);
  switch (mode) {
    // Source over destination, dividing by the new alpha so the stored colour stays
    // unpremultiplied: white at a = 0.5 over opaque black gives outA = 1, kd = 0.5, r = 0.5.
    case Blend::Over: {
      float outA = a + d.a * (1 - a);
      if (outA <= 0) {
        d = {0, 0, 0, 0};
        return;
      }
      float kd = d.a * (1 - a);
      d = {(c.r * a + d.r * kd) / outA, (c.g * a + d.g * kd) / outA, (c.b * a + d.b * kd) / outA, outA};
      return;
    }
    // Colour may climb past 1 here and is clamped only when saved; alpha is capped at 1.
    case Blend::Add:
      d.r += c.r * a, d.g += c.g * a, d.b += c.b * a;
      d.a = std::min(1.0f, d.a + a);
      return;
    // Blends each channel between unchanged (factor 1) and fully multiplied by c; alpha is left
    // alone.
    case Blend::Multiply:
      d.r *= 1 - a + a * c.r, d.g *= 1 - a + a * c.g, d.b *= 1 - a + a * c.b;
      return;
    // Moves d towards the screen result 1 - (1 - c)(1 - d) by a; alpha is left alone.
    case Blend::Screen:
      d.r += a * (1 - (1 - c.r) * (1 - d.r) - d.r);
      d.g += a * (1 - (1 - c.g) * (1 - d.g) - d.g);
      d.b += a * (1 - (1 - c.b) * (1 - d.b) - d.b);
      return;
    // Ignores c.a and mixes the whole colour, alpha included, by the coverage alone.
    case Blend::Replace: {
      float k = clamp01(coverage);
      d = mix(d, c, k);
      return;
    }
  }
}

void Canvas::fill(Color c) { std::fill(px_.begin(), px_.end(), c); }

// Projects each pixel centre onto the vector from start to end, giving 0 at the start and 1 at the
// end: from (0,0) to (0,480), row 239 (centre 239.5) gets t ≈ 0.499.
void Canvas::linearGradient(float x0, float y0, float x1, float y1, const Gradient& g) {
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  // A zero-length vector makes dx and dy zero, so t is 0 and the whole canvas takes the first
  // colour.
  if (len2 <= 0) len2 = 1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float t = ((x + 0.5f - x0) * dx + (y + 0.5f - y0) * dy) / len2;
      at(x, y) = g.at(t);
    }
}

// The gradient position is the distance from the centre in radii; only Replace writes without
// blending.
void Canvas::radialGradient(float cx, float cy, float radius, const Gradient& g, Blend mode) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      if (mode == Blend::Replace)
        at(x, y) = g.at(d);
      else
        plot(x, y, g.at(d), 1, mode);
    }
}

// fn receives the pixel centre and current colour, and its result replaces the pixel outright with
// no blending.
void Canvas::shade(const std::function<Color(float, float, Color)>& fn) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) at(x, y) = fn(x + 0.5f, y + 0.5f, at(x, y));
}

// Turns float bounds into an inclusive pixel range, clamped to the canvas without wrap. With wrap,
// indices may run past the border for plot to wrap, while fn still gets unwrapped centres so
// distances stay continuous across the seam.
void Canvas::forBox(float x0, float y0, float x1, float y1,
                    const std::function<void(int, int, float, float)>& fn) {
  int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
  int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
  if (!wrap_) {
    ix0 = std::max(ix0, 0), iy0 = std::max(iy0, 0);
    ix1 = std::min(ix1, w_ - 1), iy1 = std::min(iy1, h_ - 1);
  } else {
    // A shape larger than the canvas would visit pixels twice.
    ix1 = std::min(ix1, ix0 + w_ - 1), iy1 = std::min(iy1, iy0 + h_ - 1);
  }
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) fn(x, y, x + 0.5f, y + 0.5f);
}

namespace {
// Coverage of a signed distance (negative inside) with an edge of width soft.
float edge(float d, float soft) { return clamp01(0.5f - d / std::max(soft, 1e-3f)); }
}  // namespace

// Coverage comes from the signed distance to the circle: with soft 2, a centre one pixel inside
// gets 1, one exactly on the radius gets 0.5, and one a pixel outside gets 0.
void Canvas::disc(float cx, float cy, float r, Color c, float soft, Blend mode) {
  float m = r + soft;
  forBox(cx - m, cy - m, cx + m, cy + m, [&](int px, int py, float fx, float fy) {
    plot(px, py, c, edge(std::hypot(fx - cx, fy - cy) - r, soft), mode);
  });
}

// Distance to the circle of radius r minus half the width makes a band `width` wide centred on r.
void Canvas::ring(float cx, float cy, float r, float width, Color c, float soft, Blend mode) {
  float m = r + width + soft;
  forBox(cx - m, cy - m, cx + m, cy + m, [&](int px, int py, float fx, float fy) {
    float d = std::fabs(std::hypot(fx - cx, fy - cy) - r) - width * 0.5f;
    plot(px, py, c, edge(d, soft), mode);
  });
}

// Coverage is the cube of 1 - distance/r, so half a radius out gives 0.125; nothing is drawn
// beyond r.
void Canvas::glow(float cx, float cy, float r, Color c, Blend mode) {
  forBox(cx - r, cy - r, cx + r, cy + r, [&](int px, int py, float fx, float fy) {
    float t = 1 - std::hypot(fx - cx, fy - cy) / r;
    if (t > 0) plot(px, py, c, t * t * t, mode);
  });
}

// Projects each pixel onto the segment with t clamped to 0..1, so the ends are round; a
// zero-length segment draws a disc at its start.
void Canvas::line(float x0, float y0, float x1, float y1, float width, Color c, float soft, Blend mode) {
  float m = width * 0.5f + soft;
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  forBox(std::min(x0, x1) - m, std::min(y0, y1) - m, std::max(x0, x1) + m, std::max(y0, y1) + m,
         [&](int px, int py, float fx, float fy) {
           float t = len2 > 0 ? clamp01(((fx - x0) * dx + (fy - y0) * dy) / len2) : 0;
           float d = std::hypot(fx - (x0 + t * dx), fy - (y0 + t * dy)) - width * 0.5f;
           plot(px, py, c, edge(d, soft), mode);
         });
}

// A soft edge of 1 makes the border about one pixel wide.
void Canvas::rect(float x0, float y0, float x1, float y1, Color c, Blend mode) {
  roundedRect(x0, y0, x1, y1, 0, c, 1, mode);
}

// Signed distance to a rounded box. Reversed corners are swapped, and the radius is limited to
// half the shorter side: a 10 by 4 box asked for radius 5 gets 2.
void Canvas::roundedRect(float x0, float y0, float x1, float y1, float radius, Color c, float soft,
                         Blend mode) {
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
  radius = std::min({radius, hx, hy});
  forBox(x0 - soft, y0 - soft, x1 + soft, y1 + soft, [&](int px, int py, float fx, float fy) {
    float qx = std::fabs(fx - cx) - (hx - radius), qy = std::fabs(fy - cy) - (hy - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
    plot(px, py, c, edge(d, soft), mode);
  });
}

// Fewer than three points draw nothing. Inside tests use the even-odd crossing rule, so
// self-crossing shapes leave holes; 16 samples per pixel give coverage in steps of 1/16.
void Canvas::polygon(const std::vector<std::pair<float, float>>& pts, Color c, Blend mode) {
  if (pts.size() < 3) return;
  float x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
  for (const auto& p : pts) {
    x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
    y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
  }
  auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const auto &a = pts[i], &b = pts[j];
      if ((a.second > y) != (b.second > y) &&
          x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
        in = !in;
    }
    return in;
  };
  forBox(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](int px, int py, float fx, float fy) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
      for (int sx = 0; sx < 4; ++sx)
        hits += inside(fx - 0.5f + (sx + 0.5f) / 4, fy - 0.5f + (sy + 0.5f) / 4) ? 1 : 0;
    plot(px, py, c, hits / 16.0f, mode);
  });
}

// A box blur along every row and then every column, repeated `passes` times.
void Canvas::blur(int radius, int passes) {
  if (radius <= 0) return;
  // Running sums over premultiplied colour, so transparent pixels do not
  // darken what they are mixed with.
  const int n = std::max(w_, h_);
  // The line is copied with `radius` + 1 extra pixels on each side (wrapped
  // or repeated), so the running sum needs no bounds tests.
  std::vector<Color> line(static_cast<size_t>(n + 2 * radius + 2));
  // Handles count pixels spaced by stride, so rows (stride 1) and columns (stride w_) share the
  // code. Results are written in place, which is safe because the sums read only the copy in line.
  auto run = [&](Color* first, int count, int stride) {
    const int pad = radius + 1;
    for (int i = -pad; i < count + pad; ++i) {
      int src = wrap_ ? ((i % count) + count) % count : std::clamp(i, 0, count - 1);
      const Color& c = first[static_cast<ptrdiff_t>(src) * stride];
      line[static_cast<size_t>(i + pad)] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }
    const Color* l = line.data() + pad;
    Color sum{0, 0, 0, 0};
    // Starts with the window centred on the first pixel.
    for (int k = -radius; k <= radius; ++k) sum.r += l[k].r, sum.g += l[k].g, sum.b += l[k].b, sum.a += l[k].a;
    const float inv = 1.0f / (2 * radius + 1);
    // Each step writes a result and then slides the window, adding the pixel entering at i +
    // radius + 1 and dropping the one at i - radius.
    for (int i = 0; i < count; ++i) {
      Color& d = first[static_cast<ptrdiff_t>(i) * stride];
      float a = sum.a * inv;
      // Dividing by sum.a undoes the premultiply while alpha is the plain average; a near-zero
      // alpha gives transparent black.
      d = a > 1e-6f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : Color{0, 0, 0, 0};
      const Color &add = l[i + radius + 1], &sub = l[i - radius];
      sum.r += add.r - sub.r, sum.g += add.g - sub.g, sum.b += add.b - sub.b, sum.a += add.a - sub.a;
    }
  };
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < h_; ++y) run(&at(0, y), w_, 1);
    for (int x = 0; x < w_; ++x) run(&at(x, 0), h_, w_);
  }
}

// Draws src at the offset through plot, with opacity as the coverage; src's own alpha multiplies
// in as well.
void Canvas::composite(const Canvas& src, int dx, int dy, Blend mode, float opacity) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x) plot(x + dx, y + dy, src.px_[static_cast<size_t>(y) * src.w_ + x], opacity, mode);
}

// The mask's alpha is the coverage; only the overlap from the top-left corner is painted, and
// paint is called only where coverage is above zero.
void Canvas::paintThrough(const Canvas& mask, const std::function<Color(float, float)>& paint, Blend mode) {
  int w = std::min(w_, mask.w_), h = std::min(h_, mask.h_);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float cov = mask.px_[static_cast<size_t>(y) * mask.w_ + x].a;
      if (cov > 0) plot(x, y, paint(x + 0.5f, y + 0.5f), cov, mode);
    }
}

float Canvas::drawText(const Font& font, const std::string& text, float x, float baseline,
                       float pixelHeight, Color c, Blend mode) {
  if (!font.impl_) return 0;
  const stbtt_fontinfo* info = &font.impl_->info;
  float scale = stbtt_ScaleForPixelHeight(info, pixelHeight);
  float pen = x;
  std::vector<unsigned char> bitmap;
  for (size_t i = 0; i < text.size(); ++i) {
    int cp = static_cast<unsigned char>(text[i]);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info, cp, &adv, &lsb);
    // The pen and baseline fractions are passed as subpixel shifts, so glyphs land at exact
    // positions rather than whole pixels.
    float shiftX = pen - std::floor(pen), shiftY = baseline - std::floor(baseline);
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(info, cp, scale, scale, shiftX, shiftY, &bx0, &by0, &bx1, &by1);
    int gw = bx1 - bx0, gh = by1 - by0;
    if (gw > 0 && gh > 0) {
      bitmap.assign(static_cast<size_t>(gw) * gh, 0);
      stbtt_MakeCodepointBitmapSubpixel(info, bitmap.data(), gw, gh, gw, scale, scale, shiftX, shiftY, cp);
      int ox = static_cast<int>(std::floor(pen)) + bx0, oy = static_cast<int>(std::floor(baseline)) + by0;
      for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
          unsigned char v = bitmap[static_cast<size_t>(gy) * gw + gx];
          // A glyph byte of 0..255 becomes a coverage of 0..1; bytes of zero are skipped.
          if (v) plot(ox + gx, oy + gy, c, v / 255.0f, mode);
        }
    }
    pen += adv * scale;
    if (i + 1 < text.size())
      pen += scale * stbtt_GetCodepointKernAdvance(info, cp, static_cast<unsigned char>(text[i + 1]));
  }
  return pen - x;
}

// Alpha of 0.999 or more counts as opaque, so values just under 1 do not force an alpha channel.
bool Canvas::isOpaque() const {
  for (const Color& c : px_)
    if (c.a < 0.999f) return false;
  return true;
}

bool Canvas::save(const std::string& path, std::string* err) const {
  // Without a dot the extension is empty and the path is refused below.
  std::string ext = path.substr(path.find_last_of('.') == std::string::npos ? path.size() : path.find_last_of('.'));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
  const bool jpeg = ext == ".jpg" || ext == ".jpeg";
  const bool bmp = ext == ".bmp", tga = ext == ".tga";
  if (!jpeg && !bmp && !tga && ext != ".png") {
    if (err) *err = "unknown picture type: " + path;
    return false;
  }
  // JPEG always uses three channels; other formats drop alpha only when every pixel is opaque.
  const int channels = jpeg || isOpaque() ? 3 : 4;
  std::vector<unsigned char> bytes(px_.size() * channels);
  auto toByte = [](float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < px_.size(); ++i) {
    const Color& c = px_[i];
    unsigned char* o = &bytes[i * channels];
    // A JPEG has no alpha: what is transparent shows as black.
    const float k = channels == 3 ? clamp01(c.a) : 1.0f;
    o[0] = toByte(c.r * k), o[1] = toByte(c.g * k), o[2] = toByte(c.b * k);
    if (channels == 4) o[3] = toByte(c.a);
  }
  // JPEG is written at quality 95; for PNG the stride is one row of bytes.
  int ok = jpeg  ? stbi_write_jpg(path.c_str(), w_, h_, channels, bytes.data(), 95)
           : bmp ? stbi_write_bmp(path.c_str(), w_, h_, channels, bytes.data())
           : tga ? stbi_write_tga(path.c_str(), w_, h_, channels, bytes.data())
                 : stbi_write_png(path.c_str(), w_, h_, channels, bytes.data(), w_ * channels);
  if (!ok) {
    if (err) *err = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace assetgen
