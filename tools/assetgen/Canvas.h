// RGBA picture in floats with the drawing the generated textures need.
//
// Coordinates are pixels, x to the right and y downwards, (0, 0) the top
// left corner; a pixel's centre is at (x + 0.5, y + 0.5). Colours are
// straight (not premultiplied) alpha in 0..1 and are clamped when saved.
// Shapes are anti-aliased: their `soft` argument is the width in pixels of
// the edge ramp, so 1 gives a crisp edge and larger values a blurred one.
//
// In wrap mode (setWrap) every shape, the blur and sampling continue across
// the opposite edge, which keeps tiling textures seamless.
//
//   Canvas c(256, 256, Color::hex(0x101830));
//   c.disc(128, 128, 40, Color::rgb(1, 0.8f, 0.2f), 6);
//   Font f;  f.load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &err);
//   c.drawText(f, "HOLA", 20, 200, 64, Color::rgb(1, 1, 1));
//   c.save("out.png", &err);                  // .png or .jpg by extension
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  static Color rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
  static Color hex(unsigned rrggbb, float a = 1);
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Scales the colour channels, not alpha.
  Color operator*(float k) const { return {r * k, g * k, b * k, a}; }
};

// Linear interpolation of all four channels.
Color mix(Color x, Color y, float t);

float clamp01(float v);
float smoothstep(float e0, float e1, float v);

// Colour ramp through stops (position, colour), positions increasing.
class Gradient {
 public:
  Gradient(std::initializer_list<std::pair<float, Color>> stops);
  Color at(float t) const;

 private:
  std::vector<std::pair<float, Color>> stops_;
};

enum class Blend {
  Over,      // source over destination by source alpha
  Add,       // adds colour times alpha; destination alpha grows
  Multiply,  // multiplies colour, weighted by source alpha
  Screen,    // 1 - (1 - s)(1 - d), weighted by source alpha
  Replace,   // writes the source, coverage still anti-aliases the edge
};

// TrueType font read with stb_truetype.
class Font {
 public:
  Font();
  ~Font();
  bool load(const std::string& path, std::string* err);
  bool loaded() const;
  // Sizes are in pixels from the top of the tallest glyph to the bottom of
  // the deepest (ascent - descent).
  float textWidth(const std::string& text, float pixelHeight) const;
  float ascent(float pixelHeight) const;
  // Height of the capital letters above the baseline.
  float capHeight(float pixelHeight) const;

 private:
  friend class Canvas;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Canvas {
 public:
  Canvas(int width, int height, Color fill = Color{0, 0, 0, 0});

  int width() const { return w_; }
  int height() const { return h_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  bool wrap() const { return wrap_; }

  // Pixel access; out-of-range coordinates wrap in wrap mode, else clamp.
  Color get(int x, int y) const;
  void set(int x, int y, Color c);
  // Bilinear sample at a pixel-space position.
  Color sample(float x, float y) const;
  // Blends c into a pixel with the given coverage (0..1).
  void plot(int x, int y, Color c, float coverage, Blend mode = Blend::Over);

  void fill(Color c);
  // Replaces every pixel with the ramp along the line from (x0, y0) to (x1, y1).
  void linearGradient(float x0, float y0, float x1, float y1, const Gradient& g);
  // Ramp by distance from the centre, 0 at the centre and 1 at radius.
  void radialGradient(float cx, float cy, float radius, const Gradient& g, Blend mode = Blend::Replace);
  // Runs a shader for every pixel: it gets the pixel centre and current colour.
  void shade(const std::function<Color(float x, float y, Color current)>& fn);

  void disc(float cx, float cy, float r, Color c, float soft = 1, Blend mode = Blend::Over);
  void ring(float cx, float cy, float r, float width, Color c, float soft = 1, Blend mode = Blend::Over);
  // Light falling off smoothly from the centre to zero at radius r.
  void glow(float cx, float cy, float r, Color c, Blend mode = Blend::Add);
  // Stroke with round caps.
  void line(float x0, float y0, float x1, float y1, float width, Color c, float soft = 1,
            Blend mode = Blend::Over);
  void rect(float x0, float y0, float x1, float y1, Color c, Blend mode = Blend::Over);
  void roundedRect(float x0, float y0, float x1, float y1, float radius, Color c, float soft = 1,
                   Blend mode = Blend::Over);
  // Filled polygon (even-odd rule), 4 x 4 samples a pixel.
  void polygon(const std::vector<std::pair<float, float>>& pts, Color c, Blend mode = Blend::Over);

  // Box blur repeated `passes` times (3 is close to a Gaussian); the cost
  // does not depend on the radius.
  void blur(int radius, int passes = 3);
  // Draws src with its top left corner at (dx, dy).
  void composite(const Canvas& src, int dx, int dy, Blend mode = Blend::Over, float opacity = 1);
  // Colours this canvas through src's alpha: paint gives the colour at each
  // pixel centre, src alpha times paint alpha is the coverage.
  void paintThrough(const Canvas& mask, const std::function<Color(float x, float y)>& paint,
                    Blend mode = Blend::Over);

  // Text with its left end at x and its baseline at y; returns the advance.
  float drawText(const Font& font, const std::string& text, float x, float baseline,
                 float pixelHeight, Color c, Blend mode = Blend::Over);

  bool isOpaque() const;
  // PNG, BMP or TGA (RGB when fully opaque, else RGBA) or JPEG (quality 95)
  // by the extension of path.
  bool save(const std::string& path, std::string* err) const;

 private:
  Color& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  bool index(int& x, int& y) const;  // maps into range; false when clipped
  // Visits pixels whose centres lie in the box, with unwrapped centres.
  void forBox(float x0, float y0, float x1, float y1,
              const std::function<void(int px, int py, float fx, float fy)>& fn);

  int w_, h_;
  bool wrap_ = false;
  std::vector<Color> px_;
};

}  // namespace assetgen
