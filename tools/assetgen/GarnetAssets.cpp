// Edition garnet: the pictures of its 2-D screens (menu banner, result
// pictures, the editor's board and its six bubble pictures), the game
// screen's frame, floor and HUD strip, and the launcher base model.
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


// ------------------------------------------------------------ game screen
//
// The game draws the frame and the floor in modulate mode under the colour
// the last bubble left, and samples every picture but the HUD background
// with nearest filtering. So the frame and floor pictures are light and
// nearly grey (any bubble colour tints them well), their detail is broad,
// and their sizes are close to what they cover on screen at the start view
// (about 35 pixels a world unit). The HUD pictures are drawn 1:1 in replace
// mode with blending that ignores alpha: they are opaque and sized to their
// quads in an 800 x 600 window.

// Veined light marble, luminance only.
Color marmol(const Noise& n, float x, float y, float escala, float claro) {
  const float f = n.fractal(x / escala, y / escala, 5);
  const float g = n.fractal(x / (escala * 0.45f) + 31.0f, y / (escala * 0.45f) + 17.0f, 4);
  const float t = std::sin(x * 0.018f + y * 0.043f + f * 7.5f);
  const float vena = std::pow(1.0f - std::abs(t), 10.0f);
  const float k = claro * (0.86f + 0.2f * g) * (1.0f - 0.42f * vena);
  return Color::rgb(k * 1.0f, k * 0.97f, k * 0.95f);
}

// A raised border: light on the top and left edges, dark on the others.
void bisel(Canvas& c, float x0, float y0, float x1, float y1, float ancho, float fuerza) {
  for (int i = 0; i < static_cast<int>(ancho); ++i) {
    const float a = fuerza * (1.0f - i / ancho);
    c.rect(x0 + i, y0 + i, x1 - i, y0 + i + 1, Color::rgb(1, 1, 1, a));
    c.rect(x0 + i, y0 + i, x0 + i + 1, y1 - i, Color::rgb(1, 1, 1, a * 0.8f));
    c.rect(x0 + i, y1 - i - 1, x1 - i, y1 - i, Color::rgb(0, 0, 0, a));
    c.rect(x1 - i - 1, y0 + i, x1 - i, y1 - i, Color::rgb(0, 0, 0, a * 0.8f));
  }
}

// A groove cut into stone: a dark line with a light lip below it.
void ranura(Canvas& c, float x0, float y0, float x1, float y1, float ancho = 2.0f) {
  c.line(x0, y0 + 1.5f, x1, y1 + 1.5f, ancho, Color::rgb(1, 1, 1, 0.35f), 1.0f);
  c.line(x0, y0, x1, y1, ancho, Color::rgb(0.2f, 0.18f, 0.18f, 0.7f), 1.0f);
}

// A cut gem set into the stone: a diamond with four facets.
void gemaTallada(Canvas& c, float cx, float cy, float r) {
  const std::pair<float, float> n{cx, cy - r}, e{cx + r, cy}, s{cx, cy + r}, o{cx - r, cy};
  const std::pair<float, float> m{cx, cy};
  c.polygon({o, n, e, s}, Color::rgb(0.25f, 0.23f, 0.23f));
  const float k = 0.78f;
  const std::pair<float, float> on{cx - r * k, cy}, nn{cx, cy - r * k}, en{cx + r * k, cy},
      sn{cx, cy + r * k};
  c.polygon({on, nn, m}, Color::rgb(0.98f, 0.98f, 0.98f));
  c.polygon({nn, en, m}, Color::rgb(0.78f, 0.78f, 0.8f));
  c.polygon({en, sn, m}, Color::rgb(0.45f, 0.44f, 0.46f));
  c.polygon({sn, on, m}, Color::rgb(0.62f, 0.61f, 0.63f));
  c.disc(cx - r * 0.3f, cy - r * 0.35f, r * 0.14f, Color::rgb(1, 1, 1, 0.9f), 1.5f);
}

Canvas piedra(int w, int h, unsigned semilla, float escala, float claro) {
  Canvas c(w, h);
  Noise n(semilla);
  c.shade([&](float x, float y, Color) { return marmol(n, x, y, escala, claro); });
  return c;
}

// parte2: the pillars' front faces, tall and narrow: a fluted column with
// set gems between carved bands.
Canvas parteFrente() {
  const int w = 64, h = 512;
  Canvas c = piedra(w, h, 2101, 48, 0.95f);
  bisel(c, 0, 0, w, h, 4, 0.55f);
  for (float x : {20.0f, 32.0f, 44.0f}) ranura(c, x, 70, x, h - 70, 2.5f);
  for (float y : {40.0f, 60.0f, h - 60.0f, h - 40.0f}) ranura(c, 8, y, w - 8, y, 2.0f);
  gemaTallada(c, w * 0.5f, 24, 11);
  gemaTallada(c, w * 0.5f, h - 24.0f, 11);
  gemaTallada(c, w * 0.5f, h * 0.5f, 13);
  return c;
}

// parte1: the inner faces that face the field, lit mostly by the ambient
// light: bright stone with broad horizontal courses.
Canvas parteInterior() {
  const int w = 64, h = 512;
  Canvas c = piedra(w, h, 2102, 40, 1.0f);
  for (int y = 32; y < h; y += 64) ranura(c, 0, static_cast<float>(y), w, static_cast<float>(y), 2.5f);
  bisel(c, 0, 0, w, h, 3, 0.4f);
  return c;
}

// parte3: the outer faces: plain ashlar blocks.
Canvas parteExterior() {
  const int w = 64, h = 512;
  Canvas c = piedra(w, h, 2103, 56, 0.92f);
  for (int fila = 0; fila * 48 < h; ++fila) {
    const float y = fila * 48.0f;
    ranura(c, 0, y, w, y);
    const float x = fila % 2 ? 22.0f : 42.0f;
    ranura(c, x, y, x, y + 48);
  }
  bisel(c, 0, 0, w, h, 3, 0.45f);
  return c;
}

// parte4: back faces, tops and the right pillar's underside.
Canvas parteTrasera() {
  const int w = 64, h = 512;
  Canvas c = piedra(w, h, 2104, 36, 0.8f);
  for (int y = 16; y < h; y += 32) ranura(c, 6, static_cast<float>(y), w - 6, static_cast<float>(y), 1.5f);
  bisel(c, 0, 0, w, h, 3, 0.45f);
  return c;
}

// parte5: the top beam: the name carved in the middle of its front, with a
// gem on either side.
Canvas parteViga(const Font& bold) {
  const int w = 512, h = 160;
  Canvas c = piedra(w, h, 2105, 70, 0.96f);
  bisel(c, 0, 0, w, h, 6, 0.55f);
  ranura(c, 14, 18, w - 14, 18, 2.5f);
  ranura(c, 14, h - 18, w - 14, h - 18, 2.5f);
  const std::string nombre = "GLINTARA";
  const float px = 78;
  const float ancho = bold.textWidth(nombre, px), cap = bold.capHeight(px);
  const float x0 = (w - ancho) * 0.5f, base = h * 0.5f + cap * 0.5f;
  // Carved: a light lip below, the dark cut, shaded inside from the top.
  c.drawText(bold, nombre, x0 + 1.5f, base + 2.0f, px, Color::rgb(1, 1, 1, 0.55f));
  Canvas letras(w, h);
  letras.drawText(bold, nombre, x0, base, px, Color::rgb(1, 1, 1));
  c.paintThrough(letras, [&](float, float y) {
    const float t = clamp01((y - (base - cap)) / cap);
    const float k = 0.16f + 0.3f * t;
    return Color::rgb(k, k * 0.96f, k * 0.96f);
  });
  gemaTallada(c, 44, h * 0.5f, 20);
  gemaTallada(c, w - 44.0f, h * 0.5f, 20);
  return c;
}

// The floor: broad polished tiles with soft joints, brighter towards the
// launcher in the middle.
Canvas suelo() {
  const int w = 320, h = 128;
  Canvas c(w, h);
  Noise n(2106);
  c.shade([&](float x, float y, Color) {
    Color m = marmol(n, x, y, 30, 0.9f);
    const float tx = std::fmod(x, 32.0f), ty = std::fmod(y, 32.0f);
    const float junta = std::min({tx, 32.0f - tx, ty, 32.0f - ty});
    const float k = 0.72f + 0.28f * smoothstep(0.0f, 3.0f, junta);
    const float dx = (x - w * 0.5f) / (w * 0.5f), dy = (y - h * 0.6f) / h;
    const float luz = 0.8f + 0.2f * (1.0f - clamp01(dx * dx + dy * dy));
    return m * (k * luz);
  });
  return c;
}

// ---------------------------------------------------------------- HUD

const Color kHudFondo = Color::hex(0x1a0a12);
const Color kHudTexto = Color::hex(0xf4e4ea);
const Color kHudAcento = Color::hex(0xe0405f);

// A dark inset plate, as the labels and the options panel sit on.
void placa(Canvas& c, float x0, float y0, float x1, float y1) {
  c.linearGradient(0, y0, 0, y1, {{0.0f, Color::hex(0x2c1220)}, {1.0f, Color::hex(0x13060d)}});
  c.rect(x0, y0, x1, y0 + 1, Color::rgb(0, 0, 0, 0.7f));
  c.rect(x0, y0, x0 + 1, y1, Color::rgb(0, 0, 0, 0.6f));
  c.rect(x0, y1 - 1, x1, y1, Color::rgb(1, 0.7f, 0.8f, 0.28f));
  c.rect(x1 - 1, y0, x1, y1, Color::rgb(1, 0.7f, 0.8f, 0.2f));
}

void texto(Canvas& c, const Font& f, const std::string& t, float x, float base, float px,
           Color col) {
  c.drawText(f, t, x + 1, base + 1, px, Color::rgb(0, 0, 0, 0.8f));
  c.drawText(f, t, x, base, px, col);
}

void centrado(Canvas& c, const Font& f, const std::string& t, float cx, float base, float px,
              Color col) {
  texto(c, f, t, cx - f.textWidth(t, px) * 0.5f, base, px, col);
}

// Drawn across the bottom 800 x 105 of the window; the only picture
// sampled smoothly.
Canvas fondoHud() {
  const int w = 800, h = 105;
  Canvas c(w, h);
  Noise n(2107);
  c.shade([&](float x, float y, Color) {
    const float t = y / h;
    Color a = mix(Color::hex(0x3a1526), Color::hex(0x0e0409), t);
    const float cepillado = n.fractal(x / 90.0f, y / 2.0f, 3) - 0.5f;
    return a * (1.0f + 0.18f * cepillado);
  });
  // A lit rim along the top edge where the strip meets the scene.
  c.rect(0, 0, w, 2, Color::hex(0xff8aa5));
  c.rect(0, 2, w, 3, Color::hex(0x7a2040));
  c.glow(400, 0, 420, Color::rgb(0.9f, 0.25f, 0.4f, 0.25f));
  // Faint hexagon rows, like the board's.
  for (int fila = 0; fila < 6; ++fila)
    for (int col = 0; col < 42; ++col) {
      const float x = col * 20.0f + (fila % 2 ? 10.0f : 0.0f), y = 14.0f + fila * 17.0f;
      c.ring(x, y, 6.5f, 1.0f, Color::rgb(1, 0.6f, 0.75f, 0.05f), 1.0f);
    }
  // The socket the next bubble sits in: it is drawn at (-0.32, -0.73) with
  // radius 0.06 of the strip's -1..1 square, so 24 x 18 pixels around
  // (272, 24) here.
  c.shade([](float x, float y, Color cur) {
    const float dx = (x - 272) / 29.0f, dy = (y - 24) / 23.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float borde = 23.0f * (d - 1.0f);  // pixels outside the rim, roughly
    Color out = mix(cur, Color::rgb(0.03f, 0.01f, 0.02f), 0.7f * clamp01(0.5f - borde));
    const float aro = clamp01(1.2f - std::abs(borde + 0.5f));
    return mix(out, Color::rgb(1, 0.62f, 0.72f), 0.5f * aro);
  });
  // Separators between the score side and the options panel.
  c.rect(388, 10, 390, 98, Color::rgb(0, 0, 0, 0.45f));
  c.rect(390, 10, 391, 98, Color::rgb(1, 0.7f, 0.8f, 0.15f));
  return c;
}

// "NIVEL", 100 x 51, followed by the level digit on its right.
Canvas etiquetaNivel(const Font& bold) {
  const int w = 100, h = 51;
  Canvas c(w, h);
  placa(c, 0, 0, w, h);
  centrado(c, bold, "NIVEL", w * 0.5f, 33, 20, kHudTexto);
  c.rect(12, 40, w - 12.0f, 41, kHudAcento.withAlpha(0.7f));
  return c;
}

// "SIGUIENTE", 80 x 51, pointing at the next bubble to its right.
Canvas etiquetaSiguiente(const Font& bold) {
  const int w = 80, h = 51;
  Canvas c(w, h);
  placa(c, 0, 0, w, h);
  centrado(c, bold, "SIGUIENTE", 36, 22, 12, kHudTexto);
  c.polygon({{52, 30}, {70, 36}, {52, 42}}, kHudAcento);
  c.line(14, 36, 54, 36, 3, kHudAcento, 1.0f);
  return c;
}

// "PUNTOS", 180 x 54: the game shows it from u = 0.22, so the left 40
// pixels never appear and the word sits in the rest.
Canvas etiquetaPuntos(const Font& bold) {
  const int w = 180, h = 54;
  Canvas c(w, h);
  placa(c, 0, 0, w, h);
  const float visible = w * 0.22f;
  centrado(c, bold, "PUNTOS", visible + (w - visible) * 0.5f, 35, 22, kHudTexto);
  c.rect(visible + 14, 43, w - 14.0f, 44, kHudAcento.withAlpha(0.7f));
  return c;
}

// One digit cell, 20 x 52, for the level and the three score digits.
Canvas digito(const Font& mono, int d) {
  const int w = 20, h = 52;
  Canvas c(w, h);
  c.linearGradient(0, 0, 0, h, {{0.0f, Color::hex(0x050103)},
                                {0.5f, Color::hex(0x1c0811)},
                                {1.0f, Color::hex(0x050103)}});
  c.rect(0, 0, w, 1, Color::rgb(0, 0, 0));
  c.rect(0, h - 1.0f, w, h, Color::rgb(1, 0.6f, 0.7f, 0.3f));
  const std::string t(1, static_cast<char>('0' + d));
  const float px = 30;
  const float cap = mono.capHeight(px);
  const float x = (w - mono.textWidth(t, px)) * 0.5f, base = h * 0.5f + cap * 0.5f;
  Canvas brillo(w, h);
  brillo.drawText(mono, t, x, base, px, Color::rgb(1, 1, 1));
  Canvas halo = brillo;
  halo.blur(2);
  c.paintThrough(halo, [](float, float) { return Color::rgb(1.0f, 0.3f, 0.45f, 0.9f); },
                 Blend::Add);
  c.paintThrough(brillo, [&](float, float y) {
    return mix(Color::hex(0xfff0f4), Color::hex(0xff8aa5), clamp01((y - (base - cap)) / cap));
  });
  return c;
}

// An arrow for a key cap, pointing along (dx, dy).
void flecha(Canvas& c, float cx, float cy, float dx, float dy, Color col) {
  const float px = -dy, py = dx;
  c.polygon({{cx + dx * 4.5f, cy + dy * 4.5f},
             {cx - dx * 3.5f + px * 4.0f, cy - dy * 3.5f + py * 4.0f},
             {cx - dx * 3.5f - px * 4.0f, cy - dy * 3.5f - py * 4.0f}},
            col);
}

// The options panel, 360 x 99: the keys of the game screen, so that a new
// player finds them without the manual.
Canvas opciones(const Font& bold, const Font& normal) {
  const int w = 360, h = 99;
  Canvas c(w, h);
  placa(c, 0, 0, w, h);
  texto(c, bold, "OPCIONES", 10, 14, 12, kHudAcento);
  c.rect(80, 9, w - 10.0f, 10, kHudAcento.withAlpha(0.4f));
  // A key cap is text, or an arrow given by its direction.
  struct Tecla {
    const char* tecla;
    int dx, dy;
    const char* que;
  };
  const Tecla filas[4][3] = {
      {{"", -1, 0, "apuntar"}, {"", 0, -1, "disparar"}, {"P", 0, 0, "pausa"}},
      {{"T", 0, 0, "texturas"}, {"W", 0, 0, "alambre"}, {"F", 0, 0, "sombreado"}},
      {{"1-4", 0, 0, "luces"}, {"C", 0, 0, "pantalla"}, {"Q", 0, 0, "salir"}},
      {{"+/-", 0, 0, "velocidad"}, {"", 0, 0, "rueda: zoom"}, {"", 0, 0, "arrastre der.: camara"}},
  };
  const Color cap = Color::hex(0x4a1a2e);
  for (int f = 0; f < 4; ++f) {
    const float base = 32.0f + f * 18.5f;
    for (int k = 0; k < 3; ++k) {
      const Tecla& t = filas[f][k];
      float x = 10.0f + k * 116.0f;
      const bool esFlecha = t.dx != 0 || t.dy != 0;
      if (esFlecha) {
        // Left-right as two caps, up as one.
        const int caps = t.dx != 0 ? 2 : 1;
        for (int i = 0; i < caps; ++i) {
          c.roundedRect(x, base - 11, x + 15, base + 3, 3, cap, 1);
          const float sx = t.dx != 0 ? (i == 0 ? -1.0f : 1.0f) : 0.0f;
          flecha(c, x + 7.5f, base - 4, sx, static_cast<float>(t.dy), kHudTexto);
          x += 18;
        }
        x += 3;
      } else if (*t.tecla) {
        const float tw = bold.textWidth(t.tecla, 11) + 8;
        c.roundedRect(x, base - 11, x + tw, base + 3, 3, cap, 1);
        c.drawText(bold, t.tecla, x + 4, base, 11, kHudTexto);
        x += tw + 5;
      }
      c.drawText(normal, t.que, x, base, 11, Color::hex(0xd8c0c8));
    }
  }
  return c;
}

void generateGarnet(Output& out) {
  Font bold, normal, mono;
  std::string err;
  if (!bold.load(std::string(kDejaVuDir) + "DejaVuSans-Bold.ttf", &err) ||
      !normal.load(std::string(kDejaVuDir) + "DejaVuSans.ttf", &err) ||
      !mono.load(std::string(kDejaVuDir) + "DejaVuSansMono-Bold.ttf", &err)) {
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

  out.save(suelo(), "extra/textura2.png");
  out.save(parteInterior(), "extra/parte1.jpg");
  out.save(parteFrente(), "extra/parte2.jpg");
  out.save(parteExterior(), "extra/parte3.jpg");
  out.save(parteTrasera(), "extra/parte4.jpg");
  out.save(parteViga(bold), "extra/parte5.jpg");
  out.save(etiquetaNivel(bold), "extra/nivel.png");
  out.save(etiquetaSiguiente(bold), "extra/sigbola.png");
  out.save(etiquetaPuntos(bold), "extra/puntos.png");
  out.save(opciones(bold, normal), "extra/opciones.png");
  const char* const digitos[10] = {"cero", "uno",   "dos",  "tres", "cuatro",
                                   "cinco", "seis", "siete", "ocho", "nueve"};
  for (int d = 0; d < 10; ++d) out.save(digito(mono, d), std::string("extra/") + digitos[d] + ".png");
  out.save(fondoHud(), "extra/fondoHUD.png");
#ifdef GARNET_HAS_3DS_WRITER
  if (out.ok() && !model3dswriter::writeLauncherBase3ds(out.prepare("extra/base.3ds")))
    out.fail("cannot write extra/base.3ds");
#endif
}

AssetRegistrar registrar("garnet", &generateGarnet);

}  // namespace
}  // namespace assetgen
