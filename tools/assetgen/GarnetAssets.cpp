// Edition garnet: the pictures of its 2-D screens (menu banner, result
// pictures, the editor's board and its six bubble pictures) and the launcher
// base model.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Noise.h"
#include "Registry.h"

#if __has_include("Model3dsWriter.h")
#include "Model3dsWriter.h"
#define GARNET_HAS_3DS_WRITER 1
#endif

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// The six bubble colours in code order: red, blue, green, yellow, violet, cyan.
const Color kGemas[6] = {Color::rgb(1, 0, 0), Color::rgb(0, 0, 1), Color::rgb(0, 1, 0),
                         Color::rgb(1, 1, 0), Color::rgb(1, 0, 1), Color::rgb(0, 1, 1)};

// A lit glossy sphere: diffuse light from the upper left, a specular spot and
// a faint rim, with an anti-aliased edge.
void gema(Canvas& c, float cx, float cy, float r, Color base, float opacity = 1) {
  const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
  const float ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  const float hx = lx / ln, hy = ly / ln, hz = lz / ln + 1;
  const float hn = std::sqrt(hx * hx + hy * hy + hz * hz);
  c.shade([&](float x, float y, Color cur) {
    const float dx = (x - cx) / r, dy = (y - cy) / r;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float cobertura = clamp01((1 - d) * r + 0.5f) * opacity;
    if (cobertura <= 0) return cur;
    const float nz = std::sqrt(std::max(0.0f, 1 - std::min(1.0f, d * d)));
    const float difusa = std::max(0.0f, (dx * lx + dy * ly + nz * lz) / ln);
    const float brillo = std::pow(std::max(0.0f, (dx * hx + dy * hy + nz * hz) / hn), 40.0f);
    const float borde = std::pow(1 - nz, 3.0f) * 0.35f;
    Color col = base * (0.22f + 0.78f * difusa);
    col = mix(col, Color::rgb(1, 1, 1), clamp01(brillo * 0.85f + borde * 0.3f));
    col.a = 1;
    Color out = mix(cur, col, cobertura);
    out.a = std::max(cur.a, cobertura);
    return out;
  });
}

void destello(Canvas& c, float x, float y, float size, Color tint) {
  c.glow(x, y, size * 0.6f, tint.withAlpha(0.6f));
  c.line(x - size, y, x + size, y, 2.0f, Color::rgb(1, 1, 1, 0.8f), 2.0f, Blend::Add);
  c.line(x, y - size, x, y + size, 2.0f, Color::rgb(1, 1, 1, 0.8f), 2.0f, Blend::Add);
  c.disc(x, y, size * 0.12f, Color::rgb(1, 1, 1), 2.0f, Blend::Add);
}

// Bubble pictures of the editor: drawn with their top left corner on a
// place's point, in its 48 x 54 box.
Canvas bolaEditor(Color base) {
  Canvas c(48, 48);
  gema(c, 24, 24, 23, base);
  return c;
}

// Editor board, drawn at (230, 80) and ending above "Guardar y Salir": one hollow slot under every place the
// bubble pictures land on (place (r, j) at x = 265 + 48 j, y = 105 + 54 r,
// odd columns 25 higher; a picture's centre is 24 pixels in from it).
Canvas mapaEditor() {
  const int w = 530, h = 460, x0 = 230, y0 = 80;
  Canvas c(w, h);
  Noise grano(1701);
  c.shade([&](float x, float y, Color) {
    const float t = y / h;
    const float n = grano.fractal(x / 40, y / 40, 4) - 0.5f;
    Color a = mix(Color::hex(0x2a0d1c), Color::hex(0x12060e), t);
    return a * (1 + 0.25f * n);
  });
  // The ceiling the top row hangs from.
  c.rect(0, 0, w, 3, Color::rgb(0.8f, 0.45f, 0.6f, 0.8f));
  for (int r = 0; r < 8; ++r) {
    for (int j = 0; j < 10; ++j) {
      const float px = 265 + 48 * j - x0 + 24.0f;
      const float py = 105 + 54 * r - (j % 2 ? 25 : 0) - y0 + 24.0f;
      c.disc(px, py + 1.5f, 22, Color::rgb(0, 0, 0, 0.55f), 3);
      c.disc(px, py, 21, Color::hex(0x0b0308), 1.5f);
      c.ring(px, py, 21, 2.0f, Color::rgb(0.75f, 0.35f, 0.5f, 0.8f), 1.5f);
      c.glow(px - 6, py - 7, 14, Color::rgb(0.7f, 0.3f, 0.45f, 0.15f));
    }
  }
  return c;
}

// Menu banner, drawn at (10, 300) under the menu items.
Canvas menu(const Font& bold) {
  const int w = 780, h = 290;
  Canvas c(w, h);
  c.radialGradient(w * 0.5f, h * 0.45f, 520,
                   {{0.0f, Color::hex(0x4a1030)}, {0.55f, Color::hex(0x1c0614)},
                    {1.0f, Color::hex(0x050105)}});
  Rng rng(1702);
  // Two small hexagonal clusters of the six colours on either side.
  for (int lado = 0; lado < 2; ++lado) {
    const float cx = lado == 0 ? 82.0f : w - 82.0f, cy = h * 0.5f;
    int k = lado * 3;
    for (int fila = -2; fila <= 2; ++fila) {
      const int n = 5 - std::abs(fila);
      for (int i = 0; i < n; ++i) {
        const float x = cx + (i - (n - 1) * 0.5f) * 28, y = cy + fila * 24;
        gema(c, x, y, 13, kGemas[k++ % 6]);
      }
    }
  }
  const std::string word = "GLINTARA";
  const float px = 440 / (bold.textWidth(word, 100) / 100);
  const float cap = bold.capHeight(px);
  const float x0 = (w - bold.textWidth(word, px)) / 2, baseline = h * 0.5f + cap * 0.5f;
  Canvas text(w, h);
  text.drawText(bold, word, x0, baseline, px, Color::rgb(1, 1, 1));
  Canvas glow = text;
  glow.blur(12);
  c.paintThrough(glow, [](float, float) { return Color::rgb(0.9f, 0.15f, 0.35f); }, Blend::Add);
  Canvas outline = text;
  outline.blur(2, 2);
  outline.shade([](float, float, Color k) { return Color::rgb(1, 1, 1, clamp01(k.a * 4)); });
  c.paintThrough(outline, [](float, float) { return Color::hex(0x200010); });
  const Gradient face{{0.00f, Color::hex(0xffd8e4)}, {0.45f, Color::hex(0xe8506e)},
                      {0.52f, Color::hex(0xa5102e)}, {1.00f, Color::hex(0x4c0616)}};
  c.paintThrough(text, [&](float, float y) { return face.at((y - (baseline - cap)) / cap); });
  destello(c, x0 + bold.textWidth("GLI", px), baseline - cap - 4, 20, Color::rgb(1, 0.5f, 0.7f));
  destello(c, x0 + bold.textWidth("GLINTAR", px) + 10, baseline - cap * 0.2f, 14,
           Color::rgb(1, 0.5f, 0.7f));
  for (int i = 0; i < 40; ++i)
    c.disc(rng.range(0, w), rng.range(0, h), rng.range(0.6f, 1.6f),
           Color::rgb(1, 0.85f, 0.9f, rng.range(0.2f, 0.7f)), 1.5f);
  return c;
}

// Result picture of a won level, drawn at (480, 80): a burst of bubbles
// around a gold star.
Canvas gano() {
  const int w = 280, h = 400;
  Canvas c(w, h);
  c.radialGradient(w * 0.5f, h * 0.42f, 300,
                   {{0.0f, Color::hex(0x3a2a08)}, {0.6f, Color::hex(0x120c02)},
                    {1.0f, Color::hex(0x000000)}});
  const float cx = w * 0.5f, cy = h * 0.42f;
  Rng rng(1703);
  for (int i = 0; i < 18; ++i) {
    const float a = i * 2 * kPi / 18 + rng.range(-0.1f, 0.1f);
    const float d = rng.range(85, 125);
    gema(c, cx + std::cos(a) * d, cy + std::sin(a) * d, rng.range(9, 16), kGemas[i % 6]);
  }
  c.glow(cx, cy, 110, Color::rgb(1, 0.8f, 0.3f, 0.6f));
  std::vector<std::pair<float, float>> star;
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 30.0f : 72.0f;
    star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  Canvas mask(w, h);
  mask.polygon(star, Color::rgb(1, 1, 1));
  const Gradient oro{{0.0f, Color::hex(0xfff4c0)}, {0.5f, Color::hex(0xffc21a)},
                     {1.0f, Color::hex(0xa86800)}};
  c.paintThrough(mask, [&](float, float y) { return oro.at((y - (cy - 72)) / 144); });
  for (int i = 0; i < 7; ++i)
    destello(c, rng.range(20, w - 20), rng.range(20, h - 20), rng.range(8, 16),
             Color::rgb(1, 0.9f, 0.5f));
  // A podium of bubbles below.
  for (int i = 0; i < 5; ++i) gema(c, 60 + i * 40.0f, 345, 19, kGemas[(i + 2) % 6]);
  for (int i = 0; i < 4; ++i) gema(c, 80 + i * 40.0f, 310, 19, kGemas[(i + 4) % 6]);
  return c;
}

// Result picture of a lost level: grey bubbles fallen in a heap, one cracked.
Canvas perdio() {
  const int w = 280, h = 400;
  Canvas c(w, h);
  c.linearGradient(0, 0, 0, h, {{0.0f, Color::hex(0x101018)}, {1.0f, Color::hex(0x2a0a0a)}});
  Rng rng(1704);
  for (int i = 0; i < 9; ++i) {
    const float x = rng.range(30, w - 30), y = rng.range(30, 200);
    c.line(x, y - 30, x, y - 6, 2.0f, Color::rgb(0.6f, 0.6f, 0.7f, 0.35f), 2.0f);
    gema(c, x, y, rng.range(8, 13), mix(kGemas[i % 6], Color::rgb(0.4f, 0.4f, 0.45f), 0.7f));
  }
  for (int i = 0; i < 6; ++i) gema(c, 40 + i * 40.0f, 370, 19, Color::rgb(0.45f, 0.45f, 0.5f));
  for (int i = 0; i < 5; ++i) gema(c, 60 + i * 40.0f, 336, 19, Color::rgb(0.4f, 0.4f, 0.46f));
  const float cx = w * 0.5f, cy = 250;
  gema(c, cx, cy, 44, Color::rgb(0.75f, 0.1f, 0.12f));
  const float grieta[][2] = {{-6, -44}, {4, -22}, {-8, -4}, {10, 12}, {0, 30}, {8, 44}};
  for (int i = 0; i + 1 < 6; ++i)
    c.line(cx + grieta[i][0], cy + grieta[i][1], cx + grieta[i + 1][0], cy + grieta[i + 1][1],
           3.0f, Color::hex(0x120204), 1.5f);
  c.line(cx - 8, cy - 4, cx - 30, cy + 6, 2.0f, Color::hex(0x120204), 1.5f);
  return c;
}

void generateGarnet(Output& out) {
  Font bold;
  std::string err;
  if (!bold.load(std::string(kDejaVuDir) + "DejaVuSans-Bold.ttf", &err)) {
    out.fail(err);
    return;
  }
  out.save(menu(bold), "extra/Menu.png");
  out.save(gano(), "extra/gano.png");
  out.save(perdio(), "extra/perdio.png");
  out.save(mapaEditor(), "extra/mapa.jpg");
  const char* const bolas[6] = {"bolaroja", "bolaazul", "bolaverde",
                                "bolaamarilla", "bolavioleta", "bolaceleste"};
  for (int i = 0; i < 6; ++i) out.save(bolaEditor(kGemas[i]), std::string("extra/") + bolas[i] + ".png");
#ifdef GARNET_HAS_3DS_WRITER
  if (out.ok() && !model3dswriter::writeLauncherBase3ds(out.prepare("extra/base.3ds")))
    out.fail("cannot write extra/base.3ds");
#endif
}

AssetRegistrar registrar("garnet", &generateGarnet);

}  // namespace
}  // namespace assetgen
