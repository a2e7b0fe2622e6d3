// Edition emerald: glossy bubble textures, the explosion sheet, spark and
// smoke sprites, wood, the title, messages and pause pictures, the status
// panel's digits and boxes, the options screen's labels, values, arrows and
// slider, and the cannon and wheel models with their textures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Noise.h"
#include "ObjWriter.h"
#include "Registry.h"

namespace assetgen {
namespace {

// Angles in the bubble mapping, the wood stripes, the metal's light band and the wheel's spoke
// spacing all come from this constant.
constexpr float kPi = 3.14159265f;

// Bubble colours in code order 1..8: red, yellow, blue, green, black,
// magenta, grey, orange.
const Color kBubbles[8] = {Color::rgb(0.95f, 0.1f, 0.1f),  Color::rgb(1, 0.9f, 0.1f),
                           Color::rgb(0.15f, 0.3f, 1),      Color::rgb(0.1f, 0.85f, 0.2f),
                           Color::rgb(0.07f, 0.07f, 0.09f), Color::rgb(0.95f, 0.15f, 0.9f),
                           Color::rgb(0.55f, 0.55f, 0.58f), Color::rgb(1, 0.5f, 0.05f)};

// Accent colours reused across the title, the banners, the panel borders, the option labels, the
// arrows and the slider knob.
const Color kEmerald = Color::hex(0x2fd38a);
const Color kGold = Color::hex(0xffd35a);

// Wraps a GLU sphere: u around (theta = 2 pi u), v from the pole that faces
// the viewer (the picture's bottom row) to the far one (its top row). The
// picture shades it as a glossy ball lit from the upper left.
Canvas bubbleTexture(Color base, unsigned seed) {
  // Twice as wide as tall, because u spans a full turn (2 pi) while v spans only half of one (pi).
  const int w = 256, h = 128;
  Canvas c(w, h);
  Noise swirl(seed);
  // The light vector has length about 0.999, so its dot product with the unit normal stays within
  // about -1 to 1, and the power below peaks near 1.
  const float lx = -0.35f, ly = 0.45f, lz = 0.82f;
  c.shade([&](float x, float y, Color) {
    // At the bottom row (y = h), rho is 0 and nz is 1, which is the pole facing the viewer. At the
    // top row, rho is pi. For example, x = 64 gives theta = pi/2, so nx = -sin(rho) and ny = 0.
    const float theta = 2 * kPi * x / w, rho = kPi * (h - y) / h;
    const float nx = -std::sin(theta) * std::sin(rho), ny = std::cos(theta) * std::sin(rho), nz = std::cos(rho);
    const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
    // The same dot product raised to the 60th power keeps the highlight tight: 0.99 gives about
    // 0.55, while 0.95 gives only about 0.05.
    const float spec = std::pow(std::max(0.0f, nx * lx + ny * ly + nz * lz), 60.0f);
    // The rim is 0 at the facing pole and 1 at the outline (nz = 0). There the colour is pulled
    // halfway towards a darker base.
    const float rim = std::pow(std::max(0.0f, 1 - nz), 2.0f);
    // The last two arguments equal the spans of the scaled coordinates, 256/32 and 128/32, the
    // same pattern the tiling textures use.
    const float n = swirl.fractal(x / 32, y / 32, 3, 8, 4) - 0.5f;
    // Brightness runs from 0.6 with no direct light to 1.0 when fully lit, with the swirl adding
    // up to about 0.06 either way.
    Color col = base * (0.6f + 0.4f * diffuse + 0.12f * n);
    col = mix(col, base * 0.45f, rim * 0.5f);
    // The clamp caps the highlight at 90% white.
    col = mix(col, Color::rgb(1, 1, 1), clamp01(spec * 0.9f));
    // A faint second reflection low on the right, as on glass.
    const float spec2 = std::pow(std::max(0.0f, nx * 0.5f - ny * 0.6f + nz * 0.62f), 24.0f);
    col = mix(col, Color::rgb(1, 1, 1), clamp01(spec2 * 0.25f));
    // Bubbles are fully opaque whatever the mixes did to alpha.
    col.a = 1;
    return col;
  });
  return c;
}

// 5 x 4 frames of 128 pixels: a fireball that grows, brightens, then turns
// to smoke and fades.
Canvas explosionSheet() {
  const int cell = 128;
  // The sheet is 640 by 512. Frame k sits in column k % 5 and row k / 5.
  Canvas sheet(cell * 5, cell * 4);
  Noise n(77);
  for (int k = 0; k < 20; ++k) {
    // The fraction f runs from 0 at the first frame to 1 at the last. The radius grows fastest
    // early: 14 px at k = 0, about 38 px at k = 5, and 60 px at k = 19.
    const float f = k / 19.0f;
    const float cx = (k % 5) * cell + cell / 2.0f, cy = (k / 5) * cell + cell / 2.0f;
    const float r = 14 + 46 * std::sqrt(f);
    // Heat stays at 1 up to k = 2, falls to about 0.46 at k = 10, and reaches 0 from k = 17. It
    // decides how much fire colour replaces smoke.
    const float heat = clamp01(1.2f - f * 1.4f);
    // Frames stay fully opaque until f = 0.15 and then fade to 0.15 at the last frame.
    const float fade = clamp01(1.15f - f);
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        // These are pixel centres in sheet coordinates. Because the noise is sampled there, each
        // frame gets its own turbulence.
        const float px = (k % 5) * cell + x + 0.5f, py = (k / 5) * cell + y + 0.5f;
        const float dx = px - cx, dy = py - cy, d = std::sqrt(dx * dx + dy * dy);
        const float turb = n.fractal(px / 18, py / 18, 4) - 0.5f;
        const float edge = r * (1 + 0.35f * turb);
        // Pixels more than 2 px outside the ragged edge are never set.
        if (d > edge + 2) continue;
        const float t = clamp01(d / edge);
        Gradient fire({{0, Color::rgb(1, 1, 0.85f)}, {0.35f, Color::rgb(1, 0.8f, 0.2f)},
                       {0.7f, Color::rgb(0.95f, 0.35f, 0.05f)}, {1, Color::rgb(0.35f, 0.1f, 0.05f)}});
        const Color smoke = Color::rgb(0.35f, 0.33f, 0.32f) * (0.8f + 0.4f * turb);
        Color col = mix(smoke, fire.at(t), heat);
        // Alpha ramps over 3 px, from 1 at d = edge - 2 to 0 at d = edge + 1. It is scaled by the
        // frame's fade and drops from full at the centre to 0.75 at the edge.
        col.a = clamp01((edge + 1 - d) / 3) * fade * (0.75f + 0.25f * (1 - t));
        sheet.set(static_cast<int>(px), static_cast<int>(py), col);
      }
  }
  return sheet;
}

Canvas spark() {
  Canvas c(64, 64);
  // The spark is white at the centre and fades to alpha 0 at radius 31, so its square never shows.
  c.radialGradient(32, 32, 31,
                   Gradient({{0, Color::rgb(1, 1, 0.9f, 1)}, {0.25f, Color::rgb(1, 0.85f, 0.4f, 0.85f)},
                             {0.6f, Color::rgb(1, 0.5f, 0.1f, 0.3f)}, {1, Color::rgb(1, 0.4f, 0.1f, 0)}}));
  return c;
}

Canvas smoke() {
  Canvas c(128, 128);
  Noise n(31);
  c.shade([&](float x, float y, Color) {
    // Distance is scaled so that d = 1 at 62 px. Coverage is full inside d = 0.375 (about 23 px)
    // and reaches 0 at the edge.
    const float dx = (x - 64) / 62, dy = (y - 64) / 62, d = std::sqrt(dx * dx + dy * dy);
    const float puff = n.fractal(x / 24, y / 24, 4);
    const float a = clamp01((1 - d) * 1.6f) * (0.45f + 0.55f * puff);
    return Color::rgb(0.78f + 0.2f * puff, 0.78f + 0.2f * puff, 0.8f + 0.2f * puff, a * 0.85f);
  });
  return c;
}

Canvas wood(unsigned seed, int w = 256, int h = 256) {
  Canvas c(w, h);
  c.setWrap(true);
  Noise n(seed);
  c.shade([&](float x, float y, Color) {
    // The period arguments match the coordinate spans (w/64 and h/16), so the warp tiles with the
    // wrapped canvas.
    const float warp = n.fractal(x / 64, y / 16, 3, w / 64, h / 16) * 6;
    // The sine's argument is pi * (18 y / h + warp), which gives 9 full stripe periods down the
    // height. It ends where it began, so stripes meet across the wrap.
    const float grain = 0.5f + 0.5f * std::sin((y / h * 18 + warp) * 2 * kPi / 2);
    const float fine = n.fractal(x / 8, y / 3, 2, w / 8, h / 3);
    Color a = Color::hex(0x8a5a2b), b = Color::hex(0x5a3716);
    Color col = mix(a, b, grain * 0.7f + fine * 0.3f);
    return col;
  });
  return c;
}

Canvas metal() {
  Canvas c(256, 256);
  c.setWrap(true);
  Noise n(5);
  c.shade([&](float x, float y, Color) {
    // The x coordinate is scaled 32 times more slowly than y, so the brushed streaks run along x.
    // The periods 4 and 128 match the scaled spans.
    const float brushed = n.fractal(x / 64, y / 2, 3, 4, 128);
    // The band is brightest at x = 0 and x = 256 and darkest at x = 128, so it also tiles.
    const float band = 0.5f + 0.5f * std::cos(x / 256 * 2 * kPi);  // light along one side
    Color col = mix(Color::hex(0x2e3338), Color::hex(0x9aa3ab), 0.25f + 0.45f * band + 0.3f * brushed);
    return col;
  });
  // Bronze bands near the breech and the muzzle, with rivets.
  for (float y : {20.0f, 40.0f, 226.0f, 244.0f}) c.rect(0, y - 6, 256, y + 6, Color::hex(0xb8863b));
  // Eight rivets sit every 32 px from x = 16, between the first two bands. The spacing continues
  // across the wrap at 256 + 16.
  for (int k = 0; k < 8; ++k) c.disc(16 + 32 * k, 30, 4, Color::hex(0xe8c070), 1.5f);
  return c;
}

void loadFont(Output& out, Font& f, const char* file) {
  std::string err;
  // A failed load is only reported here. generateEmerald checks out.ok() after both fonts are
  // loaded.
  if (!f.load(std::string(kDejaVuDir) + file, &err)) out.fail(err);
}

// Text centred in the canvas, with a dark outline for legibility.
void centred(Canvas& c, const Font& f, const std::string& text, float px, Color col, float cy = -1) {
  const float w = f.textWidth(text, px);
  const float x = (c.width() - w) / 2;
  // The baseline sits half a cap height below the centre line, so capitals centre on cy. The
  // default cy is half the canvas height.
  const float base = (cy < 0 ? c.height() / 2.0f : cy) + f.capHeight(px) / 2;
  Canvas shadow(c.width(), c.height());
  shadow.drawText(f, text, x, base, px, Color::rgb(0, 0, 0, 1));
  // The black copy is blurred by px / 16, but never less than 1, and laid down at 90% before the
  // coloured text, which forms the dark halo.
  shadow.blur(std::max(1, static_cast<int>(px / 16)), 2);
  c.composite(shadow, 0, 0, Blend::Over, 0.9f);
  c.drawText(f, text, x, base, px, col);
}

// A word sized to fill its picture's height, shrunk to fit its width.
Canvas word(const Font& f, const std::string& text, int w, int h, Color col, bool glow = false) {
  Canvas c(w, h);
  float px = h * 0.95f;
  while (px > 6 && (f.textWidth(text, px) > w * 0.94f || f.capHeight(px) > h * 0.62f)) px *= 0.95f;
  if (glow) {
    Canvas g(w, h);
    // The glow uses the same position centred() computes for the default cy. It is blurred by h /
    // 10 (at least 2) and added under the sharp text.
    g.drawText(f, text, (w - f.textWidth(text, px)) / 2, h / 2.0f + f.capHeight(px) / 2, px, col);
    g.blur(std::max(2, h / 10), 3);
    c.composite(g, 0, 0, Blend::Add);
  }
  centred(c, f, text, px, col);
  return c;
}

Canvas banner(const Font& f, const std::string& text, Color col) {
  Canvas c(512, 128);
  c.roundedRect(8, 14, 504, 114, 30, Color::rgb(0.03f, 0.12f, 0.08f, 0.8f), 2);
  // A dark translucent plate is laid down first, then the same shape is added again, tinted with
  // col at 25% alpha.
  c.roundedRect(8, 14, 504, 114, 30, col.withAlpha(0.25f), 2, Blend::Add);
  Canvas inner(512, 128);
  inner.roundedRect(14, 20, 498, 108, 26, Color::rgb(0, 0, 0, 1), 2);
  c.composite(word(f, text, 512, 128, col, true), 0, 0);
  return c;
}

Canvas welcome(const Font& bold, const Font& normal) {
  const int w = 1024, h = 512;
  Canvas c(w, h);
  c.linearGradient(0, 0, 0, h, Gradient({{0, Color::hex(0x05251a)}, {0.6f, Color::hex(0x0b4630)},
                                         {1, Color::hex(0x031510)}}));
  // The fixed seed makes the 40 background bubbles repeat on every run. Each highlight is offset
  // up and left by 0.35 r, matching the lighting of the bubble textures.
  Rng rng(12);
  for (int k = 0; k < 40; ++k) {
    const float x = rng.range(0, w), y = rng.range(0, h), r = rng.range(8, 34);
    const Color b = kBubbles[rng.below(8)];
    c.disc(x, y, r, b.withAlpha(0.35f), 2);
    c.disc(x - r * 0.35f, y - r * 0.35f, r * 0.25f, Color::rgb(1, 1, 1, 0.35f), 3);
  }
  c.roundedRect(140, 70, 884, 300, 40, Color::rgb(0, 0.05f, 0.03f, 0.7f), 3);
  Canvas title = word(bold, "GLINTARA", 760, 170, kEmerald, true);
  // The 760 by 170 title canvas lands at (132, 90), inside the dark plate that spans x 140 to 884
  // and y 70 to 300.
  c.composite(title, 132, 90);
  centred(c, normal, "esmeralda", 34, Color::hex(0xbff5da), 272);
  centred(c, bold, "Pulsa  S  para empezar", 44, kGold, 360);
  centred(c, normal, "Flechas: girar el ca\xF1\xF3n    Espacio: disparar    1-7: color", 22,
          Color::hex(0xd8f5e8), 420);
  centred(c, normal, "P: pausa    O: opciones    Q: salir", 22, Color::hex(0xd8f5e8), 452);
  return c;
}

Canvas digit(const Font& f, const std::string& text) {
  Canvas c(64, 128);
  const float px = 118;
  const float x = (64 - f.textWidth(text, px)) / 2, base = 64 + f.capHeight(px) / 2;
  Canvas outline(64, 128);
  outline.drawText(f, text, x, base, px, Color::rgb(0, 0, 0, 1));
  outline.blur(3, 2);
  c.composite(outline, 0, 0);
  // The blurred outline is composited twice to darken the halo.
  c.composite(outline, 0, 0);
  Canvas letters(64, 128);
  letters.drawText(f, text, x, base, px, Color::rgb(1, 1, 1));
  // The white letters serve only as the shape for paintThrough. The callback gives each row a
  // colour, from pale yellow at y = 0 to deep gold at y = 128.
  c.paintThrough(letters, [&](float, float y) { return mix(Color::hex(0xfff2b0), Color::hex(0xe0a020), y / 128); });
  return c;
}

Canvas timesSign() {
  Canvas c(64, 128);
  // Wide dark strokes go under narrower gold ones with slightly shorter ends, so the gold reads as
  // outlined.
  c.line(14, 46, 50, 82, 12, Color::rgb(0, 0, 0, 0.8f), 4);
  c.line(50, 46, 14, 82, 12, Color::rgb(0, 0, 0, 0.8f), 4);
  c.line(16, 48, 48, 80, 7, kGold, 1.5f);
  c.line(48, 48, 16, 80, 7, kGold, 1.5f);
  return c;
}

Canvas colon() {
  Canvas c(64, 128);
  for (float y : {44.0f, 92.0f}) {
    c.disc(32, y, 11, Color::rgb(0, 0, 0, 0.8f), 3);
    c.disc(32, y, 8, kGold, 1.5f);
  }
  return c;
}

// A framed box; `caption` goes small along its top edge.
Canvas panelBox(const Font& f, int w, int h, const std::string& caption) {
  Canvas c(w, h);
  const float m = 4;
  c.roundedRect(m, m, w - m, h - m, 16, Color::rgb(0.02f, 0.1f, 0.07f, 0.78f), 2);
  c.roundedRect(m, m, w - m, h - m, 16, Color::rgb(0, 0, 0, 0), 1);
  Canvas border(w, h);
  border.roundedRect(m, m, w - m, h - m, 16, Color::rgb(1, 1, 1), 2);
  Canvas hole(w, h);
  hole.roundedRect(m + 4, m + 4, w - m - 4, h - m - 4, 12, Color::rgb(1, 1, 1), 2);
  // Subtracting the inset shape's alpha leaves only the band, about 4 px wide, between the two
  // outlines. That band is then painted emerald, darkening down the height.
  border.composite(hole, 0, 0, Blend::Replace, 1);
  border.shade([&](float x, float y, Color cur) {
    const Color inside = hole.get(static_cast<int>(x), static_cast<int>(y));
    cur.a = clamp01(cur.a - inside.a);
    return cur;
  });
  c.paintThrough(border, [&](float, float y) { return mix(kEmerald, Color::hex(0x137a4c), y / h); });
  if (!caption.empty()) {
    // The caption size is capped at 22. It reaches 22 for both captioned boxes, since 0.2 × 128 is
    // 25.6.
    const float px = std::min(22.0f, h * 0.2f);
    // The baseline at m + 6 plus the cap height puts the caption's top 10 px below the canvas top.
    c.drawText(f, caption, 14, m + 6 + f.capHeight(px), px, Color::hex(0xbff5da));
  }
  return c;
}

Canvas optionsBackground(const Font& bold, const Font& normal) {
  const int w = 1024, h = 512;
  Canvas c(w, h);
  c.linearGradient(0, 0, 0, h, Gradient({{0, Color::hex(0x06281c)}, {1, Color::hex(0x020d09)}}));
  c.roundedRect(170, 80, 854, 470, 30, Color::rgb(0, 0, 0, 0.35f), 3);
  centred(c, bold, "OPCIONES", 52, kEmerald, 42);
  centred(c, normal, "Arriba/Abajo: elegir    Izquierda/Derecha: cambiar    O: volver al juego", 18,
          Color::hex(0xbff5da), 492);
  return c;
}

Canvas arrow(bool left, bool on) {
  Canvas c(64, 64);
  // The two triangles mirror each other about x = 32. The left one points to x = 10 and the right
  // one to x = 54.
  std::vector<std::pair<float, float>> pts = left ? std::vector<std::pair<float, float>>{{50, 8}, {10, 32}, {50, 56}}
                                                  : std::vector<std::pair<float, float>>{{14, 8}, {54, 32}, {14, 56}};
  c.polygon(pts, on ? kGold : Color::rgb(0.35f, 0.4f, 0.38f, 0.8f));
  return c;
}

Canvas track() {
  Canvas c(512, 128);
  c.roundedRect(10, 54, 502, 74, 10, Color::rgb(0, 0, 0, 0.7f), 2);
  c.roundedRect(14, 58, 498, 70, 6, Color::hex(0x1f6b48), 2);
  // Eleven ticks, 2 px wide and 47 px apart, run from x = 20 to x = 490 below the groove.
  for (int k = 0; k <= 10; ++k) c.rect(20 + k * 47.0f, 84, 22 + k * 47.0f, 96, Color::hex(0xbff5da, 0.7f));
  return c;
}

// The knob sits at the left end; the game shifts the picture to move it.
Canvas marker() {
  Canvas c(512, 128);
  c.roundedRect(6, 20, 38, 108, 10, Color::rgb(0, 0, 0, 0.7f), 2);
  c.roundedRect(9, 24, 35, 104, 8, kGold, 2);
  c.rect(20, 40, 24, 88, Color::hex(0x8a6010));
  return c;
}

void cannonModel(Output& out) {
  ObjWriter obj(true);
  obj.setTrianglesOnly(true);
  // Models are saved under assets/models, so this relative path reaches
  // assets/textures/cannon.png, which generateEmerald writes.
  obj.addMaterial({"metal", {0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.5f}, 0.4f, "../textures/cannon.png"});
  obj.beginGroup("barrel", "metal");
  // Along y, then turned so that the barrel runs along +z as the game draws it.
  const Transform toZ = Transform::rotateX(90);
  obj.lathe(toZ,
            {{0.0f, -0.75f}, {0.28f, -0.7f}, {0.42f, -0.5f}, {0.45f, -0.25f}, {0.4f, 0.0f}, {0.36f, 0.2f},
             {0.33f, 2.6f}, {0.31f, 3.1f}, {0.38f, 3.15f}, {0.4f, 3.5f}, {0.3f, 3.52f}, {0.22f, 3.3f}},
            32, {}, true);
  // Each band's major radius sits just above the profile's radius at that height (about 0.36 and
  // 0.32), so the bands stand proud of the barrel.
  obj.torus(toZ * Transform::translate({0, 0.25f, 0}), 0.4f, 0.06f, 32, 8);
  obj.torus(toZ * Transform::translate({0, 2.9f, 0}), 0.34f, 0.05f, 32, 8);
  out.save(obj, "assets/models/cannon.obj", "cannon.mtl");
}

// A spoked wheel whose axle runs along x, as the game turns it to face the viewer.
void wheelModel(Output& out) {
  ObjWriter obj(true);
  obj.setTrianglesOnly(true);
  obj.addMaterial({"wood", {0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f}, {0.1f, 0.1f, 0.1f}, 0.1f, "../textures/wheel.png"});
  obj.beginGroup("wheel", "wood");
  // The rim tube spans radius 0.75 to 0.95 and the hub has radius 0.2.
  const Transform axleX = Transform::rotateZ(90);  // y-aligned primitives to x
  obj.torus(axleX, 0.85f, 0.1f, 40, 10);
  obj.cylinder(axleX, 0.2f, 0.2f, 0.35f, 20);
  for (int k = 0; k < 8; ++k) {
    // Eight spokes are spaced 45 degrees apart in the yz plane. Each runs from radius 0.15, inside
    // the hub, to 0.8, inside the rim, so both ends are buried.
    const float a = k * kPi / 4;
    obj.capsule(Transform(), {0, 0.15f * std::cos(a), 0.15f * std::sin(a)}, {0, 0.8f * std::cos(a), 0.8f * std::sin(a)},
                0.05f, 8);
  }
  out.save(obj, "assets/models/wheel.obj", "wheel.mtl");
}

void generateEmerald(Output& out) {
  Font bold, normal;
  loadFont(out, bold, "DejaVuSans-Bold.ttf");
  loadFont(out, normal, "DejaVuSans.ttf");
  if (!out.ok()) return;

  // Files 1.png to 8.png follow the colour code order. Seeds 100 to 107 give each bubble its own
  // swirl.
  for (int k = 0; k < 8; ++k) out.save(bubbleTexture(kBubbles[k], 100 + k), "assets/tp/" + std::to_string(k + 1) + ".png");
  out.save(explosionSheet(), "assets/sprites/lvxdmali.png");
  out.save(spark(), "assets/sprites/spark.png");
  out.save(smoke(), "assets/sprites/cannonSmoke.png");
  out.save(wood(9), "assets/textures/wood.png");
  // The same grain is drawn with a different seed for the wheel.
  out.save(wood(21), "assets/textures/wheel.png");
  out.save(metal(), "assets/textures/cannon.png");
  out.save(welcome(bold, normal), "assets/textures/welcome_screen.png");

  out.save(banner(bold, "\xA1PREP\xC1RATE!", kGold), "assets/textures/messages/preparate.png");
  out.save(banner(bold, "\xA1GANASTE!", kEmerald), "assets/textures/messages/ganaste.png");
  out.save(banner(bold, "PERDISTE", Color::hex(0xff5a4a)), "assets/textures/messages/perdiste.png");
  out.save(banner(bold, "PAUSADO", Color::hex(0xbff5da)), "assets/textures/messages/pausado.png");

  for (int d = 0; d < 10; ++d) out.save(digit(bold, std::to_string(d)), "assets/textures/numbers/" + std::to_string(d) + ".png");
  out.save(colon(), "assets/textures/numbers/semicolon.png");
  out.save(timesSign(), "assets/textures/numbers/x.png");
  out.save(panelBox(normal, 128, 448, ""), "assets/textures/hud/bubble_background.png");
  out.save(panelBox(normal, 256, 128, "PUNTOS"), "assets/textures/hud/score_background.png");
  out.save(panelBox(normal, 256, 176, "NIVEL / TIEMPO"), "assets/textures/hud/time_background.png");

  const std::string opt = "assets/textures/options/";
  out.save(optionsBackground(bold, normal), opt + "background.png");
  // Pictures at twice the pixels their rectangles cover on the 1320 x 768 screen.
  auto size = [](float wNdc, float hNdc, int& w, int& h) {
    w = static_cast<int>(std::lround(wNdc * 660 * 2));
    h = static_cast<int>(std::lround(hNdc * 384 * 2));
  };
  struct {
    const char* file;
    const char* text;
    float w, h;
  } labels[] = {{"velocidad_jueg", "Velocidad", 0.384f, 0.104f},
                {"texturas", "Texturas", 0.149f, 0.104f},
                {"shading", "Shading", 0.15f, 0.104f},
                {"wireframe", "Wireframe", 0.1865f, 0.104f},
                {"luces", "Luces", 0.104f, 0.104f}};
  for (const auto& l : labels) {
    int w, h;
    size(l.w, l.h, w, h);
    out.save(word(bold, l.text, w, h, kGold, true), opt + l.file + "_label_sel.png");
    // The selected label is gold with a glow. The unselected label is grey-green without one.
    out.save(word(bold, l.text, w, h, Color::hex(0xa8b8b0)), opt + l.file + "_label_unsel.png");
  }
  struct {
    const char* file;
    const char* text;
    float w;  // of the control box, less its two arrows
  } values[] = {{"on_label.png", "on", 0.158f - 0.104f},
                {"off_label.png", "off", 0.158f - 0.104f},
                {"interpolado_label.png", "interpolado", 0.3175f - 0.104f},
                {"facetado_label.png", "facetado", 0.3175f - 0.104f},
                {"preset_1_label.png", "preset 1", 0.2446f - 0.104f},
                {"preset_2_label.png", "preset 2", 0.2446f - 0.104f},
                {"preset_3_label.png", "preset 3", 0.2446f - 0.104f},
                {"preset_4_label.png", "preset 4", 0.2446f - 0.104f}};
  for (const auto& v : values) {
    int w, h;
    // For example, "on" gets a width of 0.054 × 1320, about 71 px, and "interpolado" gets 0.2135 ×
    // 1320, about 282 px, both 80 px high.
    size(v.w, 0.104f, w, h);
    out.save(word(bold, v.text, w, h, Color::rgb(1, 1, 1)), opt + v.file);
  }
  out.save(arrow(true, true), opt + "flecha_izq_sel.png");
  out.save(arrow(true, false), opt + "flecha_izq_unsel.png");
  out.save(arrow(false, true), opt + "flecha_der_sel.png");
  out.save(arrow(false, false), opt + "flecha_der_unsel.png");
  out.save(track(), opt + "barra.png");
  out.save(marker(), opt + "marker.png");

  cannonModel(out);
  wheelModel(out);
}

// Registers this generator under "emerald".
AssetRegistrar reg("emerald", &generateEmerald);

}  // namespace
}  // namespace assetgen
