// The desktop icons of every edition: a few of the edition's own bubbles,
// hanging in a cluster and one on its way up, over a tile in the edition's
// colours. Written as a hicolor theme tree: SIZExSIZE/apps/glintara-EDITION.png.
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Registry.h"

namespace assetgen {
namespace {

struct Look {
  const char* edition;
  Color top, bottom;            // the tile's gradient
  Color rim;                    // the tile's border
  std::vector<unsigned> bubbles;  // bubble colours, as the game draws them
  bool stars;
};

const std::vector<Look>& looks() {
  static const std::vector<Look> all = {
      {"amber", Color::hex(0xffc25a), Color::hex(0xa0520a), Color::hex(0x5a2a00),
       {0xff0000, 0x00ff00, 0x0000ff, 0xff0000, 0x0000ff, 0x00ff00, 0xff0000}, false},
      {"basalt", Color::hex(0x5a5f66), Color::hex(0x1c1e22), Color::hex(0x0c0d0f),
       {0xe01010, 0x10c010, 0xf0e020, 0x2040f0, 0xa020e0, 0x20e0e0, 0xf0f0f0}, false},
      {"cobalt", Color::hex(0x1a3a9a), Color::hex(0x050a24), Color::hex(0x020514),
       {0xff0000, 0x0000ff, 0x00ff00, 0xffff00, 0xff8000, 0x0000ff, 0xffff00}, true},
      {"dolomite", Color::hex(0xeae2d2), Color::hex(0xa89c86), Color::hex(0x5e5446),
       {0xf4f4f4, 0xff0000, 0x00c000, 0x0000ff, 0x303030, 0xffff00, 0xff0000}, false},
      {"emerald", Color::hex(0x2ec27e), Color::hex(0x0a4a2c), Color::hex(0x04261a),
       {0xff0000, 0xffff00, 0x0000ff, 0xff00ff, 0xff8000, 0x808080, 0x00ff00}, false},
      {"flint", Color::hex(0x6a7890), Color::hex(0x20262f), Color::hex(0x10141a),
       {0x0000e6, 0xe60000, 0x00e6e6, 0xe6e600, 0x0000e6, 0xe60000, 0x00e6e6}, false},
      {"garnet", Color::hex(0x9a1b35), Color::hex(0x3a0612), Color::hex(0x1c0208),
       {0xff0000, 0x0000ff, 0x00ff00, 0xffff00, 0xff00ff, 0x00ffff, 0xff0000}, false},
  };
  return all;
}

// The shading of a sphere lit from the upper left, over the whole canvas;
// the caller cuts the disc out of it.
void sphereLight(Canvas& c, float cx, float cy, float r, Color base) {
  c.radialGradient(cx - r * 0.35f, cy - r * 0.35f, r * 1.5f,
                   Gradient{{0.0f, mix(base, Color::rgb(1, 1, 1), 0.45f)},
                            {0.55f, base},
                            {1.0f, base * 0.35f}},
                   Blend::Replace);
}

Canvas icon(const Look& look, int size) {
  const float s = static_cast<float>(size);
  Canvas tile(size, size);
  const float m = s * 0.04f, rad = s * 0.18f;
  Canvas back(size, size);
  back.linearGradient(0, 0, 0, s, Gradient{{0.0f, look.top}, {1.0f, look.bottom}});
  if (look.stars) {
    for (int i = 0; i < 40; ++i) {
      float x = std::fmod(i * 97.31f, 1.0f * 113) / 113 * s, y = std::fmod(i * 61.7f, 1.0f * 89) / 89 * s;
      back.disc(x, y, s * (0.004f + 0.004f * (i % 3)), Color::rgb(1, 1, 1, 0.8f));
    }
  }
  Canvas mask(size, size);
  mask.roundedRect(m, m, s - m, s - m, rad, Color::rgb(1, 1, 1), std::max(1.0f, s / 128));
  tile.paintThrough(mask, [&](float x, float y) { return back.sample(x, y); });
  Canvas border(size, size);
  border.roundedRect(m, m, s - m, s - m, rad, look.rim, std::max(1.0f, s / 128));
  Canvas inner(size, size);
  const float bw = s * 0.025f;
  inner.roundedRect(m + bw, m + bw, s - m - bw, s - m - bw, rad - bw, Color::rgb(1, 1, 1),
                    std::max(1.0f, s / 128));
  // The border is what the outer shape covers and the inner one does not.
  border.shade([&](float x, float y, Color cur) {
    float inside = inner.sample(x - 0.5f, y - 0.5f).a;
    return cur.withAlpha(cur.a * (1 - inside));
  });
  tile.composite(border, 0, 0);

  // Two hanging rows of the board and the shot below.
  const float r = s * 0.105f;
  struct P { float x, y; };
  std::vector<P> spots = {{0.29f, 0.24f}, {0.50f, 0.24f}, {0.71f, 0.24f},
                          {0.395f, 0.42f}, {0.605f, 0.42f}, {0.50f, 0.60f}, {0.50f, 0.80f}};
  for (size_t i = 0; i < spots.size(); ++i) {
    if (i == 5) continue;  // the gap the shot is heading for
    Color base = Color::hex(look.bubbles[i % look.bubbles.size()]);
    float cx = spots[i].x * s, cy = spots[i].y * s;
    Canvas ball(size, size);
    sphereLight(ball, cx, cy, r, base);
    Canvas shape(size, size);
    shape.disc(cx, cy, r, Color::rgb(1, 1, 1), std::max(1.0f, s / 128));
    Canvas lit(size, size);
    lit.paintThrough(shape, [&](float x, float y) { return ball.sample(x - 0.5f, y - 0.5f); });
    tile.disc(cx + r * 0.1f, cy + r * 0.14f, r * 1.05f, Color::rgb(0, 0, 0, 0.35f), r * 0.3f);
    tile.composite(lit, 0, 0);
    tile.disc(cx - r * 0.38f, cy - r * 0.4f, r * 0.22f, Color::rgb(1, 1, 1, 0.75f), r * 0.2f);
  }
  // The shot's trail.
  tile.line(0.5f * s, 0.80f * s - r * 1.2f, 0.5f * s, 0.60f * s + r * 0.4f, s * 0.02f,
            Color::rgb(1, 1, 1, 0.55f), s * 0.01f);
  return tile;
}

void generateIcons(Output& out) {
  for (const Look& look : looks()) {
    for (int size : {64, 256}) {
      const std::string dir = std::to_string(size) + "x" + std::to_string(size);
      out.save(icon(look, size), dir + "/apps/glintara-" + look.edition + ".png");
    }
  }
}

AssetRegistrar reg("icons", &generateIcons);

}  // namespace
}  // namespace assetgen
