// Edition cobalt: the space scene's textures, the menu logo, the pause sign,
// the editor arrow, and the OBJ models (astronaut, satellite, next-bubble
// crate, 3-D score lettering).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Noise.h"
#include "ObjWriter.h"
#include "Registry.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

float fract(float v) { return v - std::floor(v); }

// ------------------------------------------------------------- pictures

Canvas sunSurface() {
  // Wrap mode is set before any drawing, so glows, spots and the blur that cross one edge continue
  // at the opposite one.
  const int size = 512;
  Canvas c(size, size);
  c.setWrap(true);
  Noise granules(101), turbulence(102), fine(103);
  const Gradient heat{{0.00f, Color::hex(0x4a0800)}, {0.25f, Color::hex(0x9c2200)},
                      {0.45f, Color::hex(0xe25a08)}, {0.65f, Color::hex(0xff9a22)},
                      {0.82f, Color::hex(0xffd466)}, {1.00f, Color::hex(0xfff8dc)}};
  c.shade([&](float x, float y, Color) {
    float u = x / size, v = y / size;
    // Two more fractal lookups are recentred by 0.5 and scaled by 2.5, then displace the cellular
    // lookup so the granule outlines bend instead of running straight.
    float wx = fine.fractal(u * 8, v * 8, 3, 8, 8) - 0.5f, wy = fine.fractal(u * 8 + 5, v * 8 + 9, 3, 8, 8) - 0.5f;
    Noise::Cell cell = granules.cellular(u * 36 + wx * 2.5f, v * 36 + wy * 2.5f, 36, 36);
    // The gap cell.f2 - cell.f1 goes through smoothstep: a gap of 0 gives 0, and a gap of 0.35 or
    // more gives 1.
    float granule = smoothstep(0.0f, 0.35f, cell.f2 - cell.f1);
    float t = turbulence.fractal(u * 4, v * 4, 5, 4, 4);
    // The position in the heat ramp centres on 0.5, and turbulence weighs most. With granule at
    // 0.6, cell.id at 0.5 and t = 0.8, h = 0.5 + 1.1 * 0.3 = 0.83, just past the 0.82 stop, a pale
    // yellow.
    float h = 0.5f + 0.16f * (granule - 0.6f) + 1.1f * (t - 0.5f) + 0.06f * (cell.id - 0.5f);
    return heat.at(h);
  });
  c.blur(1, 1);
  Rng rng(104);
  // Sixteen bright patches, each an outer warm glow with random alpha and a paler inner glow at
  // 0.4 of its radius.
  for (int i = 0; i < 16; ++i) {
    float x = rng.range(0, size), y = rng.range(0, size), r = rng.range(25, 70);
    c.glow(x, y, r, Color::rgb(1.0f, 0.75f, 0.3f, rng.range(0.3f, 0.6f)));
    c.glow(x, y, r * 0.4f, Color::rgb(1.0f, 0.95f, 0.75f, 0.5f));
  }
  // Three dark spots kept between 30% and 70% of the height, darkened in by Multiply. For r = 8
  // the outer disc has radius 17.6 with a 12 px edge ramp, and the core has radius 8 with a 4.8 px
  // ramp.
  for (int i = 0; i < 3; ++i) {
    float x = rng.range(0, size), y = rng.range(size * 0.3f, size * 0.7f), r = rng.range(5, 10);
    c.disc(x, y, r * 2.2f, Color::rgb(0.75f, 0.35f, 0.1f, 0.6f), r * 1.5f, Blend::Multiply);
    c.disc(x, y, r, Color::rgb(0.3f, 0.06f, 0.0f, 0.9f), r * 0.6f, Blend::Multiply);
  }
  return c;
}

// Tiled 7 x 7 over the sky sphere: seamless, sparse.
Canvas starField() {
  const int size = 512;
  Canvas c(size, size);
  c.setWrap(true);
  Noise cloud(201), tint(202);
  // Dim nebula. Any n up to 0.45 gives k = 0 and n = 1 gives 0.45; n = 0.725 gives 0.5^1.6 * 0.45
  // ≈ 0.15.
  c.shade([&](float x, float y, Color) {
    float u = x / size, v = y / size;
    float n = cloud.fractal(u * 3, v * 3, 5, 3, 3);
    float m = tint.fractal(u * 2, v * 2, 3, 2, 2);
    float k = std::pow(clamp01((n - 0.45f) / 0.55f), 1.6f) * 0.45f;
    Color neb = mix(Color::rgb(0.30f, 0.10f, 0.42f), Color::rgb(0.06f, 0.18f, 0.45f), m);
    return Color::rgb(0.004f + neb.r * k, 0.006f + neb.g * k, 0.02f + neb.b * k);
  });
  Rng rng(203);
  // A draw below 0.25 gives a bluish star, 0.25 to 0.4 a warm one, and the rest white. Each call
  // takes one draw from rng, so adding or removing calls moves every later star.
  auto starColour = [&]() {
    float t = rng.uniform();
    if (t < 0.25f) return Color::rgb(0.75f, 0.85f, 1.0f);
    if (t < 0.4f) return Color::rgb(1.0f, 0.9f, 0.7f);
    return Color::rgb(1, 1, 1);
  };
  for (int i = 0; i < 170; ++i) {
    float x = rng.range(0, size), y = rng.range(0, size);
    // Raising the draw to 2.5 pushes most stars towards faint. A draw of 0.5 gives b ≈ 0.18, a
    // glow radius of about 2.4 px and a core radius of about 0.57 px.
    float b = std::pow(rng.uniform(), 2.5f);
    Color col = starColour();
    c.glow(x, y, 1.5f + b * 5, col.withAlpha(0.25f + 0.5f * b));
    c.disc(x, y, 0.45f + 0.7f * b, col.withAlpha(0.45f + 0.55f * b), 1, Blend::Add);
  }
  // Seven bright stars with crossed spikes. The three line pairs, of length factor 1, 0.6 and 0.3,
  // are added on top of each other, so the cross is three layers deep near the centre and one
  // layer at its tips.
  for (int i = 0; i < 7; ++i) {
    float x = rng.range(0, size), y = rng.range(0, size), len = rng.range(8, 18);
    Color col = starColour();
    c.glow(x, y, len * 0.7f, col.withAlpha(0.6f));
    c.disc(x, y, 1.6f, col, 1, Blend::Add);
    for (float k : {1.0f, 0.6f, 0.3f}) {
      c.line(x - len * k, y, x + len * k, y, 1.0f, col.withAlpha(0.22f), 1, Blend::Add);
      c.line(x, y - len * k, x, y + len * k, 1.0f, col.withAlpha(0.22f), 1, Blend::Add);
    }
  }
  return c;
}

// Brushed steel; tiles in both directions. period scales the grain to the size.
Canvas brushedMetal(int size, std::uint32_t seed, float base, int scratches) {
  Canvas c(size, size);
  c.setWrap(true);
  Noise streaks(seed), grain(seed + 1), blotch(seed + 2);
  // Vertical noise frequency: 128 cells for the 256 px picture and 16 for the 32 px one. Both give
  // about 2 px per cell, so the streaks keep the same fineness.
  const int across = size >= 128 ? 128 : 16;
  c.shade([&](float x, float y, Color) {
    float u = x / size, v = y / size;
    // With u scaled by 2 and v by `across`, the noise changes far faster down the picture than
    // across it, which stretches it into horizontal streaks.
    float s = streaks.fractal(u * 2, v * across, 3, 2, across);
    float g = grain.value(u * 6, v * across * 2, 6, across * 2);
    float b = blotch.fractal(u * 3, v * 3, 4, 3, 3);
    // The sine has period 1 in u + v, so its value at one edge equals its value at the opposite
    // edge and the tile stays seamless.
    float sheen = 0.05f * std::sin(2 * kPi * (u + v));
    float l = base + 0.22f * (s - 0.5f) + 0.1f * (g - 0.5f) + 0.16f * (b - 0.5f) + sheen;
    return Color::rgb(l * 0.95f, l * 0.98f, l * 1.04f);
  });
  Rng rng(seed + 3);
  // Scratches tilt by at most 0.08 rad, about 4.6 degrees, so they follow the streaks. A draw
  // below 0.6 makes a light scratch, otherwise a dark one.
  for (int i = 0; i < scratches; ++i) {
    float x = rng.range(0, size), y = rng.range(0, size);
    float len = rng.range(0.1f, 0.45f) * size, angle = rng.range(-0.08f, 0.08f);
    bool light = rng.uniform() < 0.6f;
    Color col = light ? Color::rgb(1, 1, 1, rng.range(0.08f, 0.2f)) : Color::rgb(0.1f, 0.1f, 0.12f, rng.range(0.08f, 0.18f));
    c.line(x, y, x + len * std::cos(angle), y + len * std::sin(angle), rng.range(0.5f, 1.1f), col);
  }
  return c;
}

// Points left (it stands right of the chosen palette bubble); mirror
// symmetric about the middle row so the flip of the editor's quad is harmless.
Canvas editorArrow() {
  Canvas c(32, 32, Color::rgb(0.02f, 0.02f, 0.05f, 0));
  // The points mirror about y = 16: 3 and 29 are each 13 from it, and 10.5 and 21.5 are each 5.5
  // from it, with the tip at (2, 16).
  const std::vector<std::pair<float, float>> arrow = {
      {2, 16}, {15, 3}, {15, 10.5f}, {30, 10.5f}, {30, 21.5f}, {15, 21.5f}, {15, 29}};
  // The shadow is the same polygon in black, blurred and laid under at offset (0, 0), so it
  // darkens evenly all round the outline.
  Canvas shadow(32, 32, Color::rgb(0, 0, 0, 0));
  shadow.polygon(arrow, Color::rgb(0.0f, 0.0f, 0.0f));
  shadow.blur(1, 2);
  c.composite(shadow, 0, 0, Blend::Over, 1);
  Canvas mask(32, 32, Color::rgb(0, 0, 0, 0));
  mask.polygon(arrow, Color::rgb(1, 1, 1));
  const Gradient body{{0.0f, Color::hex(0xfff6b0)}, {0.5f, Color::hex(0xffc21a)}, {1.0f, Color::hex(0xe07800)}};
  // The ramp runs on |y - 16| / 13. It is 0 on the middle row and about 0.96 on the end rows (y =
  // 3.5 or 28.5).
  c.paintThrough(mask, [&](float, float y) {
    // Lit from the middle outwards, so both halves match.
    return body.at(std::fabs(y - 16) / 13);
  });
  return c;
}

// Alpha and colour fall off as (1 - d²)^2.2, with d the distance from the centre divided by 32. At
// d = 0.5 this gives about 0.53, and at d = 1 or more, which includes the corners, it gives 0.
Canvas softParticle() {
  const int size = 64;
  Canvas c(size, size);
  c.shade([&](float x, float y, Color) {
    float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
    float a = d >= 1 ? 0 : std::pow(1 - d * d, 2.2f);
    // Colour fades with alpha too, so a reader that drops alpha still sees a soft dot.
    return Color::rgb(a, a, a * 0.95f, a);
  });
  return c;
}

// Crinkled foil; the hue ramps from pale champagne at the bottom (v = 0)
// through gold to deep amber at the top (v = 1), so a model picks its shade
// by its v range.
Canvas goldFoil() {
  const int size = 256;
  Canvas c(size, size);
  Noise big(501), small(502), warp(503);
  const Gradient ramp{{0.00f, Color::hex(0xfbf1d4)}, {0.25f, Color::hex(0xf6dc96)},
                      {0.55f, Color::hex(0xeab23a)}, {0.80f, Color::hex(0xcc8618)},
                      {1.00f, Color::hex(0x92500a)}};
  // Crumpled sheet as a height field: cellular distances make the flat
  // facets and sharp creases of pressed foil.
  std::vector<float> height(static_cast<size_t>(size) * size);
  // Heights go into a plain array first because the shading step below reads each pixel's four
  // neighbours.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
      float wx = warp.fractal(u * 4, v * 4, 3, 4, 4) - 0.5f, wy = warp.fractal(u * 4 + 7, v * 4 + 3, 3, 4, 4) - 0.5f;
      // Two cellular layers, 7 and 19 cells across, with the finer one taking twice the warp. The
      // height weighs the coarse layer 0.9 and the fine one 0.35.
      Noise::Cell a = big.cellular(u * 7 + wx, v * 7 + wy, 7, 7);
      Noise::Cell b = small.cellular(u * 19 + wx * 2, v * 19 + wy * 2, 19, 19);
      height[static_cast<size_t>(y) * size + x] = a.f1 * 0.9f + b.f1 * 0.35f + (a.id - 0.5f) * 0.25f;
    }
  // Neighbour reads wrap, since adding size before % maps x = -1 to 255 and x = 256 to 0. Edge
  // pixels therefore take their slope from the opposite side.
  auto h = [&](int x, int y) { return height[static_cast<size_t>((y + size) % size) * size + (x + size) % size]; };
  // The light comes from the upper left and mostly from the viewer. Its length, sqrt(0.16 + 0.25 +
  // 0.593) ≈ 1.001, is close enough to 1 for the dot product below.
  const float lx = -0.4f, ly = -0.5f, lz = 0.77f;
  c.shade([&](float fx, float fy, Color) {
    // shade passes centres such as 12.5, and truncation gets back the integer index that h
    // expects.
    int x = static_cast<int>(fx), y = static_cast<int>(fy);
    // Central differences over two pixels, scaled by size / 14, about 18.3 here. A height step of
    // 0.05 between the two neighbours gives a slope of about 0.91.
    float gx = (h(x + 1, y) - h(x - 1, y)) * size / 14.0f, gy = (h(x, y + 1) - h(x, y - 1)) * size / 14.0f;
    float inv = 1.0f / std::sqrt(gx * gx + gy * gy + 1);
    float nx = -gx * inv, ny = -gy * inv, nz = inv;
    float diff = clamp01(nx * lx + ny * ly + nz * lz);
    // Mirror-like sheen: reflection of a light straight above the viewer.
    float spec = std::pow(clamp01(nz * 0.2f + diff * 0.8f), 14.0f);
    // Row 0 at the top gives t ≈ 1, the deep amber end, and the last row gives t ≈ 0, the pale
    // end.
    const float t = 1 - fy / size;
    Color base = ramp.at(t);
    // The pale end is for a suit: softer crinkles than the gold.
    const float relief = 0.45f + 0.55f * smoothstep(0.1f, 0.5f, t);
    // At relief 1, a flat facet gives k ≈ 0.93, a facet facing the light gives 1.10, and one
    // facing away gives 0.38. At relief 0.45, the pale rows' minimum, that last value becomes
    // 0.72.
    float k = 1.0f + relief * (0.72f * diff - 0.62f);
    return Color::rgb(base.r * k + spec * relief * 0.5f, base.g * k + spec * relief * 0.45f,
                      base.b * k + spec * relief * 0.3f);
  });
  return c;
}

Canvas pauseSign(const Font& bold) {
  const int w = 1024, h = 512;
  Canvas c(w, h);
  // Radius 620 exceeds the half diagonal of about 572, so the corners reach only about 0.92 along
  // the ramp.
  c.radialGradient(w * 0.5f, h * 0.5f, 620,
                   {{0.0f, Color::rgb(0.07f, 0.12f, 0.26f)}, {1.0f, Color::rgb(0.01f, 0.02f, 0.06f)}});
  // Frame.
  Canvas frame(w, h, Color::rgb(0, 0, 0, 0));
  // The outer rounded rect is filled, then the inner one, 12 px further in, is written transparent
  // with Replace, which leaves a 12 px band. The corner radii 56 and 46 differ by about the same
  // inset.
  frame.roundedRect(18, 18, w - 18, h - 18, 56, Color::rgb(0.45f, 0.85f, 1.0f), 2);
  frame.roundedRect(30, 30, w - 30, h - 30, 46, Color::rgb(0, 0, 0, 0), 2, Blend::Replace);
  // A blurred copy is added at 0.8 opacity as a halo, and then the sharp frame goes over it.
  Canvas frameGlow = frame;
  frameGlow.blur(6);
  c.composite(frameGlow, 0, 0, Blend::Add, 0.8f);
  c.composite(frame, 0, 0);
  // The sign: two bars above the word.
  Canvas sign(w, h, Color::rgb(0, 0, 0, 0));
  // With these numbers the left bar spans x 406..484 and the right one x 540..618, both from y 58
  // to 258.
  const float barW = 78, barH = 200, gap = 56, top = 58;
  sign.roundedRect(w / 2.0f - gap / 2 - barW, top, w / 2.0f - gap / 2, top + barH, 14, Color::rgb(1, 1, 1), 1.5f);
  sign.roundedRect(w / 2.0f + gap / 2, top, w / 2.0f + gap / 2 + barW, top + barH, 14, Color::rgb(1, 1, 1), 1.5f);
  const float cap = 138;
  // capHeight(100) / 100 is cap height per unit of size, so dividing 138 by it picks the size
  // whose capitals are 138 px tall. For example, capitals at 0.7 of the size give px ≈ 197.
  const float px = cap / (bold.capHeight(100) / 100);
  // baseline = 58 + 200 + 46 + 138 = 442, which leaves 46 px between the bars and the tops of the
  // capitals.
  const float baseline = top + barH + 46 + cap;
  sign.drawText(bold, "PAUSA", (w - bold.textWidth("PAUSA", px)) / 2, baseline, px, Color::rgb(1, 1, 1));
  // The layers go glow, then shadow, then face. The dark blur painted after the added glow dims it
  // close to the shapes, so the blue shows further out.
  Canvas glow = sign;
  glow.blur(12);
  c.paintThrough(glow, [](float, float) { return Color::rgb(0.25f, 0.7f, 1.0f, 0.9f); }, Blend::Add);
  Canvas shadow = sign;
  shadow.blur(3);
  c.paintThrough(shadow, [](float, float) { return Color::rgb(0.0f, 0.03f, 0.1f, 0.9f); });
  const Gradient face{{0.0f, Color::rgb(1, 1, 1)}, {1.0f, Color::rgb(0.62f, 0.88f, 1.0f)}};
  // The face ramp runs from white at the bar tops (y = 58) to light blue at the baseline (y =
  // 442).
  c.paintThrough(sign, [&](float, float y) { return face.at((y - top) / (baseline - top)); });
  return c;
}

// Five layers: a faint body, a glow shifted down by 0.2 r, a rim ring just inside r, a large
// highlight up and left, and a small one down and right. alpha scales every layer. For r = 50 the
// rim is 3 px wide, and the large highlight has radius 10 at (x - 19, y - 20) with a 6 px ramp.
void bubble(Canvas& c, float x, float y, float r, float alpha) {
  c.disc(x, y, r, Color::rgb(0.25f, 0.55f, 1.0f, 0.10f * alpha), 1.5f);
  c.glow(x, y + r * 0.2f, r, Color::rgb(0.1f, 0.3f, 0.7f, 0.25f * alpha));
  c.ring(x, y, r - 1.5f, std::fmax(1.5f, r * 0.06f), Color::rgb(0.6f, 0.85f, 1.0f, 0.55f * alpha), 1.5f);
  c.disc(x - r * 0.38f, y - r * 0.4f, r * 0.2f, Color::rgb(1, 1, 1, 0.85f * alpha), std::fmax(1.0f, r * 0.12f));
  c.disc(x + r * 0.42f, y + r * 0.4f, r * 0.07f, Color::rgb(1, 1, 1, 0.4f * alpha), 1.5f);
}

void sparkle(Canvas& c, float x, float y, float size) {
  c.glow(x, y, size * 0.55f, Color::rgb(0.8f, 0.95f, 1.0f, 0.9f));
  for (float k : {1.0f, 0.55f, 0.25f}) {
    c.line(x - size * k, y, x + size * k, y, 2.0f, Color::rgb(1, 1, 1, 0.3f), 1.5f, Blend::Add);
    c.line(x, y - size * k, x, y + size * k, 2.0f, Color::rgb(1, 1, 1, 0.3f), 1.5f, Blend::Add);
  }
  float d = size * 0.35f;
  c.line(x - d, y - d, x + d, y + d, 1.5f, Color::rgb(1, 1, 1, 0.25f), 1.5f, Blend::Add);
  c.line(x - d, y + d, x + d, y - d, 1.5f, Color::rgb(1, 1, 1, 0.25f), 1.5f, Blend::Add);
  c.disc(x, y, 2.5f, Color::rgb(1, 1, 1), 1.5f);
}

Canvas menuLogo(const Font& bold) {
  const int w = 1024, h = 512;
  Canvas c(w, h);
  c.radialGradient(w * 0.5f, h * 0.45f, 640,
                   {{0.0f, Color::rgb(0.06f, 0.18f, 0.46f)},
                    {0.5f, Color::rgb(0.02f, 0.07f, 0.22f)},
                    {1.0f, Color::rgb(0.0f, 0.01f, 0.05f)}});
  Rng rng(701);
  for (int i = 0; i < 26; ++i) {
    // Squaring the draw favours small bubbles. Radii run from 10 to 68, and a draw of 0.5 gives
    // 24.5.
    float r = 10 + std::pow(rng.uniform(), 2.0f) * 58;
    bubble(c, rng.range(0, w), rng.range(0, h), r, rng.range(0.5f, 1.0f));
  }
  const std::string word = "GLINTARA";
  // textWidth(word, 100) / 100 is width per unit of size, so this size makes the word 880 px wide,
  // with 72 px to spare on each side.
  const float px = 880 / (bold.textWidth(word, 100) / 100);
  const float cap = bold.capHeight(px);
  // Putting the baseline half a cap height below the middle centres the capitals vertically.
  const float x0 = (w - bold.textWidth(word, px)) / 2, baseline = h * 0.5f + cap * 0.5f;
  Canvas text(w, h, Color::rgb(0, 0, 0, 0));
  text.drawText(bold, word, x0, baseline, px, Color::rgb(1, 1, 1));
  Canvas glow = text;
  glow.blur(16);
  c.paintThrough(glow, [](float, float) { return Color::rgb(0.2f, 0.6f, 1.0f, 1.0f); }, Blend::Add);
  // The alpha of the blurred text is multiplied by 4 and clamped, so 0.25 or more becomes opaque
  // and 0.1 becomes 0.4. Painted dark before the face, it leaves a dark rim around the letters.
  Canvas outline = text;
  outline.blur(3, 2);
  outline.shade([](float, float, Color k) { return Color::rgb(1, 1, 1, clamp01(k.a * 4)); });
  c.paintThrough(outline, [](float, float) { return Color::rgb(0.0f, 0.05f, 0.2f); });
  // Glossy fill: light upper half, a sharp step, deep blue below.
  const Gradient face{{0.00f, Color::hex(0xe6f8ff)}, {0.46f, Color::hex(0x78c4ff)},
                      {0.50f, Color::hex(0x2a74e8)}, {1.00f, Color::hex(0x0c2f96)}};
  // t runs from 0 at the top of the capitals to 1 on the baseline. The stops at 0.46 and 0.50 make
  // a sharp gloss edge just above the middle.
  c.paintThrough(text, [&](float, float y) { return face.at((y - (baseline - cap)) / cap); });
  // These bubbles take their draws from the same rng after the background loop, so changing that
  // loop moves them too. They are drawn over the letters.
  for (int i = 0; i < 7; ++i) {
    float r = rng.range(6, 16);
    bubble(c, rng.range(x0, w - x0), rng.range(baseline - cap, baseline), r, 0.8f);
  }
  // textWidth of a prefix gives the x where the next letter starts. One sparkle sits near the end
  // of "GLI" above the capitals, and the other past "GLINTAR" near the baseline.
  sparkle(c, x0 + bold.textWidth("GLI", px) - px * 0.05f, baseline - cap - 8, 42);
  sparkle(c, x0 + bold.textWidth("GLINTAR", px) + px * 0.08f, baseline - cap * 0.15f, 26);
  return c;
}

Canvas woodPlanks() {
  const int size = 1024, planks = 8, plankH = size / planks;
  Canvas c(size, size);
  c.setWrap(true);
  Noise warp(801), fibre(802), tone(803);
  Rng rng(804);
  struct Board {
    float tone, offset, freq;
  };
  struct Plank {
    int joint;
    Board boards[2];
    float knotX, knotY, knotR;
  };
  std::vector<Plank> rows(planks);
  for (int p = 0; p < planks; ++p) {
    // The stride of 389 staggers the joints from row to row: row 3 gives (1167 + draw) % 1024 =
    // 143 + draw.
    rows[p].joint = (p * 389 + rng.below(200)) % size;
    for (Board& b : rows[p].boards) b = {rng.range(0.82f, 1.12f), rng.range(0, 100), rng.range(0.06f, 0.1f)};
    rows[p].knotX = rng.range(0, size);
    rows[p].knotY = rng.range(30, plankH - 30);
    // A knotR of 0 means the row has no knot, and both knot blocks below test for it.
    rows[p].knotR = rng.uniform() < 0.6f ? rng.range(9, 16) : 0;
  }
  const Color light = Color::hex(0xc48c52), dark = Color::hex(0x6e4220);
  c.shade([&](float x, float y, Color) {
    int p = static_cast<int>(y) / plankH;
    const Plank& pl = rows[p];
    float ly = y - p * plankH;
    int side = x >= pl.joint ? 1 : 0;
    const Board& b = pl.boards[side];
    float u = x / size, v = y / size;
    float wv = warp.fractal(u * 4, v * 32, 4, 4, 32);
    float bend = 0;
    if (pl.knotR > 0) {
      float dx = x - pl.knotX, dy = ly - pl.knotY;
      // dx is wrapped to the nearest copy across the tile edge. knotX = 1000 and x = 10 give -990
      // + 1024 = 34, so a knot near one edge bends the grain on the other side.
      dx -= size * std::round(dx / size);
      float d2 = (dx * dx) / 9 + dy * dy;
      // A Gaussian over an ellipse three times wider in x, peaking at 22. It changes sign at the
      // knot's row, so the rings above and below shift in opposite directions.
      bend = 22 * std::exp(-d2 / (pl.knotR * pl.knotR * 4)) * (dy >= 0 ? 1 : -1);
    }
    // ring is the position within the current growth ring. A freq of 0.06 to 0.1 spaces the rings
    // 10 to about 17 px apart, and the warp noise, scaled by 70, makes them wave.
    float ring = fract((ly + b.offset + wv * 70 + bend) * b.freq);
    // late rises from 0 at 0.55 to 1 at 0.8, holds until 0.85, and falls to 0 at 1, which gives
    // one dark band per ring.
    float late = smoothstep(0.55f, 0.8f, ring) * (1 - smoothstep(0.85f, 1.0f, ring));
    float f = fibre.value(u * 16, v * 600, 16, 600);
    float t = tone.fractal(u * 2, v * 8, 3, 2, 8);
    Color col = mix(light, dark, clamp01(0.55f * late + 0.28f * f + 0.3f * (t - 0.3f)));
    float k = b.tone;
    if (pl.knotR > 0) {
      float dx = x - pl.knotX, dy = ly - pl.knotY;
      dx -= size * std::round(dx / size);
      float d = std::sqrt(dx * dx / 2.2f + dy * dy) / pl.knotR;
      // Inside d = 0.6 the knot multiplies the tone by 0.55, and beyond d = 1.1 it has no effect.
      // Dividing dx² by 2.2 widens it in x by about 1.48.
      k *= 1 - 0.45f * (1 - smoothstep(0.6f, 1.1f, d));
    }
    // Seams between planks and at the joints, with a rounded edge.
    float edgeDist = std::fmin(ly, plankH - 1 - ly);
    float jx = std::fabs(x - pl.joint);
    // The joint distance also wraps, so a joint near x = 0 darkens pixels near x = 1023.
    jx = std::fmin(jx, size - jx);
    float seam = std::fmin(edgeDist, jx);
    // Within 2 px of a seam the factor is 0.3. From 2 to 7 px it climbs from 0.86 to about 1.06,
    // for example 0.98 at 5 px, and then returns to 1, giving a rounded edge with a slight
    // highlight.
    if (seam < 2) k *= 0.3f;
    else if (seam < 7) k *= 0.78f + 0.04f * seam;
    if (ly < 5) k *= 1.06f;
    return col * k;
  });
  // Four nails per joint, 16 px either side of it and about 36 px above and below the row centre.
  // Each is a dark head with a small light spot 1 px up and to the left.
  for (int p = 0; p < planks; ++p) {
    const Plank& pl = rows[p];
    float cy = p * plankH + plankH * 0.5f;
    for (float dx : {-16.0f, 16.0f})
      for (float dy : {-plankH * 0.28f, plankH * 0.28f}) {
        c.disc(pl.joint + dx, cy + dy, 4.0f, Color::rgb(0.15f, 0.1f, 0.07f), 1.5f);
        c.disc(pl.joint + dx - 1, cy + dy - 1, 1.5f, Color::rgb(0.55f, 0.5f, 0.45f, 0.8f), 1);
      }
  }
  return c;
}

// --------------------------------------------------------------- models

Material mat(const char* name, Color kd, Color ks, float shininess, float ambient = 1.0f) {
  Material m;
  m.name = name;
  m.kd[0] = kd.r, m.kd[1] = kd.g, m.kd[2] = kd.b;
  // The ambient colour is kd scaled by ambient, so with the default of 1 it equals kd. The alpha
  // of kd and ks is never read.
  m.ka[0] = kd.r * ambient, m.ka[1] = kd.g * ambient, m.ka[2] = kd.b * ambient;
  m.ks[0] = ks.r, m.ks[1] = ks.g, m.ks[2] = ks.b;
  m.shininess = shininess;
  return m;
}

using T = Transform;

// Astronaut about 4 units tall, facing +z, textured with the foil ramp: the
// suit takes its pale end, fittings the gold middle, the visor the deep end.
ObjWriter astronaut() {
  // The two models that set mapKd, this one and the crate, construct ObjWriter with true; the rest
  // pass false.
  ObjWriter o(true);
  Material m = mat("traje", Color::rgb(1, 1, 1), Color::rgb(0.5f, 0.5f, 0.5f), 0.3f);
  m.mapKd = "texturas/foil_gold_ramp.png";
  o.addMaterial(m);
  // Each UvRect is {u0, v0, u1, v1}, as crate's plank builds it. The v bands pick from goldFoil's
  // ramp: suit near v = 0 (pale), pack 0.24..0.36, fitting 0.5..0.64 (gold) and visor 0.84..0.98
  // (deep amber).
  const UvRect suit{0, 0.02f, 0.5f, 0.2f}, pack{0, 0.24f, 0.6f, 0.36f};
  const UvRect fitting{0, 0.5f, 0.6f, 0.64f}, visor{0, 0.84f, 0.6f, 0.98f};

  o.beginGroup("casco", "traje");
  o.sphere(T::translate({0, 1.42f, 0}), 0.52f, 20, 12, suit);
  // The visor's radius is 0.007 larger than the helmet's, so its patch lies just outside that
  // surface instead of coinciding with it.
  o.sphere(T::translate({0, 1.42f, 0}), 0.527f, 16, 8, visor, -64, 64, -32, 38);
  o.torus(T::translate({0, 0.97f, 0}), 0.33f, 0.07f, 18, 8, fitting);
  o.cylinder(T::translate({0, 1.42f, 0}) * T::rotateZ(90), 0.08f, 0.08f, 1.12f, 10, true, fitting);

  o.beginGroup("torso", "traje");
  o.sphere(T::translate({0, 0.36f, 0}) * T::scale({0.6f, 0.72f, 0.44f}), 1, 18, 12, suit);
  o.box(T::translate({0, 0.42f, 0.4f}) * T::rotateX(-12), {0.46f, 0.3f, 0.12f}, fitting);
  o.torus(T::translate({0, -0.3f, 0}) * T::scale({1, 1, 0.8f}), 0.47f, 0.07f, 20, 8, fitting);
  o.sphere(T::translate({0, -0.5f, 0}) * T::scale({0.5f, 0.32f, 0.38f}), 1, 16, 10, suit);

  o.beginGroup("mochila", "traje");
  o.box(T::translate({0, 0.48f, -0.55f}), {0.86f, 1.02f, 0.36f}, pack);
  o.box(T::translate({0, 1.04f, -0.55f}), {0.6f, 0.1f, 0.28f}, fitting);
  o.cylinder(T::translate({0.3f, 0.48f, -0.76f}), 0.07f, 0.07f, 0.8f, 8, true, fitting);
  o.cylinder(T::translate({-0.3f, 0.48f, -0.76f}), 0.07f, 0.07f, 0.8f, 8, true, fitting);

  o.beginGroup("brazos", "traje");
  // s = -1 and s = 1 mirror each limb across x = 0, and only the x of each joint changes sign.
  for (float s : {-1.0f, 1.0f}) {
    Vec3 shoulder{s * 0.62f, 0.8f, 0}, elbow{s * 0.92f, 0.22f, 0.14f}, wrist{s * 0.98f, -0.32f, 0.34f};
    o.sphere(T::translate(shoulder), 0.23f, 14, 8, suit);
    o.capsule(T(), shoulder, elbow, 0.17f, 14, suit);
    o.capsule(T(), elbow, wrist, 0.155f, 14, suit);
    // The cuff is placed along the forearm at its length minus 0.02 from the elbow, so it sits
    // just short of the wrist.
    T cuff = T::alongSegment(elbow, wrist) * T::translate({0, length(wrist - elbow) - 0.02f, 0});
    o.torus(cuff, 0.15f, 0.045f, 14, 6, fitting);
    // The hand centre lies 0.13 past the wrist along the forearm direction.
    Vec3 hand = wrist + normalize(wrist - elbow) * 0.13f;
    o.sphere(T::alongSegment(wrist, hand) * T::translate({0, 0.13f, 0}) * T::scale({1, 1.3f, 0.8f}), 0.13f, 12, 8,
             fitting);
  }

  o.beginGroup("piernas", "traje");
  for (float s : {-1.0f, 1.0f}) {
    Vec3 hip{s * 0.25f, -0.62f, 0}, knee{s * 0.31f, -1.26f, 0.12f}, ankle{s * 0.34f, -1.8f, 0};
    o.capsule(T(), hip, knee, 0.2f, 14, suit);
    o.capsule(T(), knee, ankle, 0.18f, 14, suit);
    o.torus(T::translate({ankle.x, ankle.y + 0.06f, ankle.z}), 0.17f, 0.045f, 14, 6, fitting);
    o.sphere(T::translate({ankle.x, -1.88f, 0.07f}) * T::scale({0.2f, 0.13f, 0.3f}), 1, 14, 8, fitting);
    // The sole's underside is at -1.98 - 0.035 = -2.015 and the helmet top at 1.42 + 0.52 = 1.94,
    // which gives the height of about 4 units.
    o.box(T::translate({ankle.x, -1.98f, 0.08f}), {0.34f, 0.07f, 0.58f}, pack);
  }
  return o;
}

// Satellite about 5 units across: bus, high-gain dish on top, two solar
// wings, instrument boom; drawn with its materials only.
ObjWriter satellite() {
  ObjWriter o(false);
  o.addMaterial(mat("oro", Color::rgb(0.86f, 0.62f, 0.2f), Color::rgb(0.9f, 0.8f, 0.5f), 0.4f));
  o.addMaterial(mat("blanco", Color::rgb(0.92f, 0.92f, 0.9f), Color::rgb(0.5f, 0.5f, 0.5f), 0.2f));
  o.addMaterial(mat("panel", Color::rgb(0.1f, 0.18f, 0.55f), Color::rgb(0.8f, 0.85f, 1.0f), 0.6f));
  o.addMaterial(mat("metal", Color::rgb(0.6f, 0.62f, 0.66f), Color::rgb(0.7f, 0.7f, 0.7f), 0.5f));
  o.addMaterial(mat("oscuro", Color::rgb(0.16f, 0.16f, 0.18f), Color::rgb(0.3f, 0.3f, 0.3f), 0.3f));

  o.beginGroup("cuerpo", "oro");
  o.cylinder(T::translate({0, 0, 0}), 0.55f, 0.55f, 1.5f, 10, true);
  o.beginGroup("modulo", "metal");
  o.cylinder(T::translate({0, -1.0f, 0}), 0.38f, 0.5f, 0.5f, 10, true);
  o.cylinder(T::translate({0, 0.8f, 0}), 0.5f, 0.3f, 0.12f, 10, true);
  for (float s : {-1.0f, 1.0f}) o.cylinder(T::translate({s * 0.16f, -1.42f, 0}), 0.17f, 0.06f, 0.34f, 12, true);

  // Dish: a paraboloid shell, concave side up.
  const float rim = 1.2f, depth = 0.34f, base = 0.86f;
  std::vector<Vec2> front, back;
  for (int i = 0; i <= 10; ++i) {
    // The dish profile has 11 points on y = base + depth * (r / rim)². r = 0.6 gives 0.945, and
    // the rim gives 1.2.
    float r = rim * i / 10.0f;
    back.push_back({r, base + depth * (r / rim) * (r / rim)});
  }
  // The front profile is the back one in reverse order, raised by 0.03 to give the shell its
  // thickness. The two lathes therefore trace their profiles in opposite directions.
  for (auto it = back.rbegin(); it != back.rend(); ++it) front.push_back({it->x, it->y + 0.03f});
  o.beginGroup("antena", "blanco");
  o.lathe(T(), front, 28);
  o.lathe(T(), back, 28);
  // The rim torus sits at 1.215, halfway between the back rim (1.2) and the front rim (1.23).
  o.torus(T::translate({0, base + depth + 0.015f, 0}), rim, 0.025f, 36, 6);
  o.beginGroup("alimentador", "metal");
  const Vec3 focus{0, base + 0.75f, 0};
  o.cylinder(T::translate({0, base + 0.4f, 0}), 0.05f, 0.05f, 0.7f, 8, true);
  o.cylinder(T::translate({0, focus.y + 0.04f, 0}), 0.14f, 0.02f, 0.1f, 12, true);
  for (int k = 0; k < 3; ++k) {
    float a = 2 * kPi * k / 3;
    // The struts start 1.05 from the axis, 120 degrees apart. There the paraboloid lies at base +
    // depth * (1.05 / 1.2)² ≈ base + 0.26, which depth * 0.77 ≈ 0.262 matches.
    Vec3 foot{1.05f * std::sin(a), base + depth * 0.77f, 1.05f * std::cos(a)};
    o.capsule(T(), foot, focus, 0.018f, 6);
  }

  // Wings: arms out along x, three cells each, facing +z.
  for (float s : {-1.0f, 1.0f}) {
    o.beginGroup(s < 0 ? "ala_izq" : "ala_der", "metal");
    o.capsule(T(), {s * 0.5f, 0.15f, 0}, {s * 1.0f, 0.15f, 0}, 0.05f, 8);
    T wing = T::translate({s * 1.75f, 0.15f, 0}) * T::rotateX(-15);
    // Rails at ±0.47 and end posts at ±0.775 frame the cells. The three 0.48-wide cells at -0.505,
    // 0 and 0.505 fill x from -0.745 to 0.745 with 0.025 gaps, under their own group and material.
    o.box(wing * T::translate({0, 0.47f, 0}), {1.55f, 0.04f, 0.05f});
    o.box(wing * T::translate({0, -0.47f, 0}), {1.55f, 0.04f, 0.05f});
    for (float x : {-0.775f, 0.775f}) o.box(wing * T::translate({x, 0, 0}), {0.04f, 0.98f, 0.05f});
    o.beginGroup(s < 0 ? "celdas_izq" : "celdas_der", "panel");
    for (int k = 0; k < 3; ++k) o.box(wing * T::translate({-0.505f + 0.505f * k, 0, 0}), {0.48f, 0.9f, 0.03f});
  }

  // Instrument boom towards the front, power units at the back.
  o.beginGroup("mastil", "metal");
  const Vec3 boomStart{0.35f, -0.3f, 0.45f}, boomEnd{0.95f, -0.75f, 2.2f};
  o.capsule(T(), boomStart, boomEnd, 0.025f, 6);
  // A box at the far end of the boom: the offset along local y equals the boom's length.
  o.box(T::alongSegment(boomStart, boomEnd) * T::translate({0, length(boomEnd - boomStart), 0}), {0.14f, 0.14f, 0.14f});
  o.beginGroup("rtg", "oscuro");
  for (float s : {-1.0f, 1.0f}) {
    // Each unit tilts 35 degrees in its own direction. Its four thin fins, at 45-degree steps,
    // each span both sides of the axis.
    T unit = T::translate({s * 0.55f, -0.95f, -0.45f}) * T::rotateZ(s * 35);
    o.cylinder(unit, 0.11f, 0.11f, 0.7f, 10, true);
    for (int k = 0; k < 4; ++k) o.box(unit * T::rotateY(45.0f * k), {0.36f, 0.6f, 0.015f});
  }
  return o;
}

// Open crate, drawn as (-11, 0, 0) + 3 * RotZ180(model + (0, d, 0)): the
// bubble (radius 1) rests at world y = -10, so the inner floor lies at model
// y = 10/3 and the walls rise towards smaller y, where the opening is.
ObjWriter crate() {
  ObjWriter o(true);
  Material m = mat("madera", Color::rgb(1, 1, 1), Color::rgb(0.1f, 0.1f, 0.1f), 0.1f);
  m.mapKd = "modelos/WoodPlanks_Color.jpg";
  o.addMaterial(m);
  // The floor slab is 3.43 - 3.333 ≈ 0.097 thick, and the walls span the 0.83 from the opening at
  // y = 2.6 to y = 3.43.
  const float floorTop = 10.0f / 3.0f, bottom = 3.43f, rim = 2.6f;
  const float inner = 0.425f, wall = 0.055f;
  const float gap = 0.006f;
  // Planks are one eighth of the picture each; inset to skip the seams.
  auto plank = [](int k, float u0, float u1) {
    // Row k of the plank picture is counted from v = 1. k = 3 gives v 0.5..0.625, and the 0.012
    // inset, about 12 px of 1024, narrows it to 0.512..0.613, clear of woodPlanks' 7 px seam band.
    float v1 = 1.0f - k / 8.0f, v0 = 1.0f - (k + 1) / 8.0f;
    return UvRect{u0, v0 + 0.012f, u1, v1 - 0.012f};
  };
  o.beginGroup("fondo", "madera");
  const float slab = bottom - floorTop, outer = inner + wall;
  // Three floor boards run across z, each 2 * 0.48 / 3 = 0.32 wide less the 0.006 gap.
  for (int k = 0; k < 3; ++k) {
    float w = 2 * outer / 3;
    o.box(T::translate({0, floorTop + slab / 2, -outer + w * (k + 0.5f)}), {2 * outer, slab, w - gap}, plank(k, 0.0f, 0.5f));
  }
  o.beginGroup("paredes", "madera");
  const float height = bottom - rim, board = height / 3;
  for (int k = 0; k < 3; ++k) {
    float y = rim + board * (k + 0.5f);
    for (float s : {-1.0f, 1.0f}) {
      // The walls facing z span x ±0.425 and those facing x span z ±0.425, which leaves the four
      // corners open for the posts, 0.08 square and centred 0.465 from the axis.
      o.box(T::translate({0, y, s * (inner + wall / 2)}), {2 * inner, board - gap, wall}, plank(3 + k, 0.1f, 0.55f));
      o.box(T::translate({s * (inner + wall / 2), y, 0}), {wall, board - gap, 2 * inner}, plank(5 + (k % 3), 0.45f, 0.9f));
    }
  }
  o.beginGroup("postes", "madera");
  const float post = 0.08f;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      o.box(T::translate({sx * (inner + post / 2), (rim + bottom) / 2, sz * (inner + post / 2)}),
            {post, height + 0.01f, post}, plank(1, 0.6f, 0.75f));
  // Diagonal braces on the four outer faces.
  o.beginGroup("refuerzos", "madera");
  // The braces stand 0.012 outside the walls. Each face diagonal, hypot(0.85, 0.83) ≈ 1.188, is
  // shortened by 0.13 to 1.058 and set at atan2(0.83, 0.85) ≈ 44.3 degrees.
  const float out = inner + wall + 0.012f, span = 2 * inner, diag = std::hypot(span, height) - 0.13f;
  const float angle = std::atan2(height, span) * 180 / kPi;
  for (float s : {-1.0f, 1.0f}) {
    // s mirrors both the side and the rotation, so opposite faces carry mirrored braces.
    o.box(T::translate({0, (rim + bottom) / 2, s * out}) * T::rotateZ(s * angle), {diag, 0.09f, 0.024f}, plank(2, 0.2f, 0.7f));
    o.box(T::translate({s * out, (rim + bottom) / 2, 0}) * T::rotateX(s * angle), {0.024f, 0.09f, diag}, plank(4, 0.3f, 0.8f));
  }
  return o;
}

// Lettering for the score. The game turns it +90 degrees about x, so glyphs
// are laid out in the model x/z plane: reading along +x, up along -z, and
// extruded in y towards the viewer. Glyph space (x right, y up) maps there.
class Lettering {
 public:
  // stroke is the bar width, depth the extrusion and slant the shift in x per unit of glyph
  // height. origin_ moves each glyph along x and starts at 0.
  Lettering(ObjWriter& o, float stroke, float depth, float slant) : o_(o), w_(stroke), depth_(depth), slant_(slant) {}

  void setOrigin(float x) { origin_ = x; }

  // Segment between joints a and b with pointed ends, like a display's.
  void segment(Vec2 a, Vec2 b) {
    Vec2 d{b.x - a.x, b.y - a.y};
    float len = std::hypot(d.x, d.y);
    d = {d.x / len, d.y / len};
    Vec2 n{-d.y, d.x};
    // Each end is held back by g, 12% of the stroke, so segments that share a joint leave a gap,
    // and bevels of half the stroke form the points. For stroke 0.08, a segment from x 0.04 to
    // 0.26 has its tips at 0.0496 and 0.2504 and its full width from 0.0896 to 0.2104.
    const float g = w_ * 0.12f, h = w_ * 0.5f;
    auto at = [&](Vec2 p, float along, float side) { return Vec2{p.x + d.x * along + n.x * side, p.y + d.y * along + n.y * side}; };
    shape({at(a, g, 0), at(a, g + h, -h), at(b, -g - h, -h), at(b, -g, 0), at(b, -g - h, h), at(a, g + h, h)});
  }

  // Straight bar with square ends (diagonals).
  void bar(Vec2 a, Vec2 b) {
    Vec2 d{b.x - a.x, b.y - a.y};
    float len = std::hypot(d.x, d.y);
    d = {d.x / len, d.y / len};
    // n is the unit normal scaled to half the stroke, so the quad is one stroke wide around the
    // line from a to b, with square ends.
    Vec2 n{-d.y * w_ * 0.5f, d.x * w_ * 0.5f};
    shape({{a.x - n.x, a.y - n.y}, {b.x - n.x, b.y - n.y}, {b.x + n.x, b.y + n.y}, {a.x + n.x, a.y + n.y}});
  }

 private:
  void shape(std::vector<Vec2> pts) {
    // pts is a by-value copy, so this changes only the copy. Each x gains origin_ plus slant times
    // y; with slant 0.08, a point at y = 0.41 moves right by about 0.033.
    for (Vec2& p : pts) p.x += origin_ + slant_ * p.y;
    // rotateX(-90) carries glyph space into the model x/z plane that the class comment describes,
    // and depth_ gives the extrusion.
    o_.prism(T::rotateX(-90), pts, depth_);
  }

  ObjWriter& o_;
  float w_, depth_, slant_;
  float origin_ = 0;
};

// Seven-segment digit, 0.45 tall within x 0..0.4.
ObjWriter digitModel(int digit) {
  ObjWriter o(false);
  o.addMaterial(mat("digito", Color::rgb(0.25f, 0.85f, 1.0f), Color::rgb(0.35f, 0.35f, 0.35f), 0.3f));
  o.beginGroup("digito", "digito");
  const float stroke = 0.08f, width = 0.3f, height = 0.45f;
  Lettering l(o, stroke, 0.15f, 0.08f);
  l.setOrigin(0.04f);
  // For stroke 0.08, width 0.3 and height 0.45, this gives L = 0.04, R = 0.26, B = 0.04, M = 0.225
  // and Tp = 0.41.
  const float L = stroke / 2, R = width - stroke / 2, B = stroke / 2, M = height / 2, Tp = height - stroke / 2;
  //  segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle
  static const char* const lit[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};
  for (const char* s = lit[digit]; *s; ++s) {
    switch (*s) {
      case 'a': l.segment({L, Tp}, {R, Tp}); break;
      case 'b': l.segment({R, Tp}, {R, M}); break;
      case 'c': l.segment({R, M}, {R, B}); break;
      case 'd': l.segment({L, B}, {R, B}); break;
      case 'e': l.segment({L, M}, {L, B}); break;
      case 'f': l.segment({L, Tp}, {L, M}); break;
      case 'g': l.segment({L, M}, {R, M}); break;
    }
  }
  return o;
}

// "PUNTAJE" in the same segmented style, x 0..1.9, 0.45 tall.
ObjWriter scoreLabel() {
  ObjWriter o(false);
  o.addMaterial(mat("titulo", Color::rgb(1.0f, 0.66f, 0.1f), Color::rgb(0.4f, 0.32f, 0.18f), 0.3f));
  o.beginGroup("puntaje", "titulo");
  // The seventh letter starts at 6 * 0.278 = 1.668 and is 0.23 wide, which ends the word at about
  // 1.9.
  const float stroke = 0.07f, width = 0.23f, height = 0.45f, pitch = 0.278f;
  Lettering l(o, stroke, 0.15f, 0.06f);
  const float L = stroke / 2, R = width - stroke / 2, C = width / 2, B = stroke / 2, M = height / 2,
              Tp = height - stroke / 2;
  // Nine joints: the left, centre and right columns crossed with the bottom, middle and top rows.
  const Vec2 LT{L, Tp}, LM{L, M}, LB{L, B}, RT{R, Tp}, RM{R, M}, RB{R, B}, CT{C, Tp}, CM{C, M}, CB{C, B};
  const std::string word = "PUNTAJE";
  for (size_t i = 0; i < word.size(); ++i) {
    l.setOrigin(0.0f + pitch * i);
    switch (word[i]) {
      case 'P':
        l.segment(LB, LM), l.segment(LM, LT), l.segment(LT, RT), l.segment(RT, RM), l.segment(LM, RM);
        break;
      case 'U':
        l.segment(LT, LM), l.segment(LM, LB), l.segment(LB, RB), l.segment(RB, RM), l.segment(RM, RT);
        break;
      case 'N':
        l.segment(LB, LM), l.segment(LM, LT), l.segment(RB, RM), l.segment(RM, RT);
        // N's diagonal is a square-ended bar from near the top left to near the bottom right. It
        // is inset by 0.3 stroke in x and 0.2 stroke in y.
        l.bar({L + stroke * 0.3f, Tp - stroke * 0.2f}, {R - stroke * 0.3f, B + stroke * 0.2f});
        break;
      case 'T':
        // The stem is two segments split at the middle row, so it breaks there like the uprights
        // of the other letters.
        l.segment(LT, RT), l.segment(CT, CM), l.segment(CM, CB);
        break;
      case 'A':
        l.segment(LB, LM), l.segment(LM, LT), l.segment(LT, RT), l.segment(RT, RM), l.segment(RM, RB),
            l.segment(LM, RM);
        break;
      case 'J':
        l.segment(RT, RM), l.segment(RM, RB), l.segment(RB, LB), l.segment(LB, LM);
        break;
      case 'E':
        l.segment(LB, LM), l.segment(LM, LT), l.segment(LT, RT), l.segment(LM, {R - stroke * 0.4f, M}),
            l.segment(LB, RB);
        break;
    }
  }
  return o;
}

void generateCobalt(Output& out) {
  Font bold;
  std::string err;
  // If the font fails to load, the error is reported and the function returns before anything is
  // saved.
  if (!bold.load(std::string(kDejaVuDir) + "DejaVuSans-Bold.ttf", &err)) {
    out.fail(err);
    return;
  }
  out.save(sunSurface(), "texturas/sun.png");
  out.save(starField(), "texturas/fondo.jpg");
  out.save(brushedMetal(256, 301, 0.56f, 40), "texturas/textura1.jpg");
  out.save(brushedMetal(32, 311, 0.62f, 3), "texturas/metal-texture-8.png");
  out.save(editorArrow(), "texturas/flecha.png");
  out.save(pauseSign(bold), "texturas/Pausa (1).png");
  out.save(menuLogo(bold), "texturas/Glintara_Azul.jpg");
  // This path and "modelos/WoodPlanks_Color.jpg" are also the mapKd paths set in astronaut and
  // crate, so renaming one means renaming the other.
  out.save(goldFoil(), "texturas/foil_gold_ramp.png");
  out.save(softParticle(), "texturas/PParticle.png");
  out.save(woodPlanks(), "modelos/WoodPlanks_Color.jpg");

  out.save(astronaut(), "modelos/NEAR_07.obj", "NEAR_07.mtl");
  out.save(satellite(), "modelos/cassini.obj", "cassini.mtl");
  out.save(crate(), "modelos/WoodenBoxOpen02.obj", "WoodenBoxOpen02.mtl");
  out.save(scoreLabel(), "modelos/Puntaje.obj", "Puntaje.mtl");
  // All ten digits name the same digito.mtl, each with the identical material from digitModel.
  for (int d = 0; d < 10; ++d) out.save(digitModel(d), "modelos/numeros/" + std::to_string(d) + ".obj", "digito.mtl");
}

// A namespace-scope object, constructed during static initialisation, that passes the name
// "cobalt" and generateCobalt to AssetRegistrar.
AssetRegistrar registrar("cobalt", &generateCobalt);

}  // namespace
}  // namespace assetgen
