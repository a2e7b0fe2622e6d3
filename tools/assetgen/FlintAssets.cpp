// Edition flint: the board's tiling background "test1.bmp", the frame's
// texture "text2.bmp" and the cannon model "cañon.obj". The game asks for the
// name with the Latin-1 byte 0xF1 for the ñ; the file is written under the
// name's UTF-8 spelling, as names are on this system, and the game's file
// opener finds it by either.
//
// The game's OBJ reader takes only "v x y z" and "f a b c d": quads of plain
// vertex indices, no normals or texture coordinates. It draws vertex (x, y, z)
// at (x, y - 0.1, 0.1 - z) after turning the model about the cannon's pivot,
// so it turns about the line x = 0, y = 0.1, the barrel points along +y and
// the side the player sees is +z. Nearer is smaller z on screen: the board's face is
// drawn at z = 0.0666 and the next ball's centre at z = -0.1, so the model
// keeps 0.0334 < z < 0.2 to show whole in front of the board and behind the
// next ball's front.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Noise.h"
#include "Registry.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// ------------------------------------------------------------- pictures

// Pale marble tiles with a bevelled joint, repeated 5 x 5 over the board. The
// pieces are drawn with this texture too, so it stays light: it shades them
// without dimming their colours.
Canvas boardTile() {
  const int size = 128;
  Canvas c(size, size);
  c.setWrap(true);
  Noise warp(2001), vein(2002), cloud(2003);
  c.shade([&](float x, float y, Color) {
    const float u = x / size, v = y / size;
    const float wx = warp.fractal(u * 3, v * 3, 4, 3, 3);
    const float n = cloud.fractal(u * 4, v * 4, 4, 4, 4);
    // Veins: thin dark lines where a warped ramp crosses whole numbers.
    const float t = (u + v) * 3 + wx * 2.5f;
    const float line = 1 - smoothstep(0.0f, 0.06f, std::fabs(t - std::round(t)));
    const float fine = vein.fractal(u * 16, v * 16, 3, 16, 16);
    Color base = mix(Color::hex(0xa3aecb), Color::hex(0xccd4e8), n);
    base = mix(base, Color::hex(0x5b6788), line * (0.35f + 0.4f * fine));
    // Joint along the tile's edges: a dark groove with a lit lip inside it.
    const float d = std::min(std::min(x, size - x), std::min(y, size - y));
    const float groove = 1 - smoothstep(1.0f, 3.0f, d);
    const float lip = (1 - smoothstep(3.0f, 6.0f, d)) * (1 - groove);
    Color out = mix(base, Color::hex(0x3a4560), groove * 0.9f);
    out = mix(out, Color::hex(0xffffff), lip * 0.35f);
    out.a = 1;
    return out;
  });
  return c;
}

// Brass bar with rivets, mapped once along each side of the frame: u runs
// along the bar, v across it (the inner edge at the picture's bottom).
Canvas frameBar() {
  const int w = 512, h = 32;
  Canvas c(w, h);
  Noise streak(2101);
  const Gradient across{{0.00f, Color::hex(0x5a3a12)}, {0.20f, Color::hex(0xc8962e)},
                        {0.45f, Color::hex(0xf2cf6a)}, {0.70f, Color::hex(0xb07f24)},
                        {1.00f, Color::hex(0x4a2e0c)}};
  c.shade([&](float x, float y, Color) {
    const float s = streak.fractal(x / 64, y / 4, 3);
    Color k = across.at(y / h) * (0.88f + 0.24f * s);
    k.a = 1;
    return k;
  });
  for (int i = 0; i < 8; ++i) {
    const float x = 32 + 64.0f * i, y = h * 0.5f;
    c.disc(x + 1, y + 1.5f, 4.5f, Color::rgb(0.15f, 0.08f, 0.02f, 0.7f), 2);
    c.disc(x, y, 4.0f, Color::hex(0xd9ad4c), 1);
    c.disc(x - 1.2f, y - 1.2f, 1.6f, Color::rgb(1, 0.95f, 0.75f, 0.8f), 1.5f);
  }
  return c;
}

// ------------------------------------------------------------- model

struct P3 {
  float x, y, z;
};

// Quads only, wound counter-clockwise seen from outside.
class QuadMesh {
 public:
  int vertex(P3 p) {
    vs_.push_back(p);
    return static_cast<int>(vs_.size());
  }
  void quad(int a, int b, int c, int d) { fs_.push_back({a, b, c, d}); }

  // Surface of revolution about the axis through `base` along +y, from a
  // profile of (radius, height) points; `inward` turns the faces to the axis
  // (a bore).
  void lathe(P3 base, const std::vector<std::pair<float, float>>& profile, int segments,
             bool inward = false) {
    std::vector<std::vector<int>> ring;
    for (const auto& [r, hgt] : profile) {
      std::vector<int> row;
      for (int i = 0; i < segments; ++i) {
        const float t = 2 * kPi * i / segments;
        row.push_back(vertex({base.x + r * std::cos(t), base.y + hgt, base.z + r * std::sin(t)}));
      }
      ring.push_back(row);
    }
    for (size_t k = 0; k + 1 < ring.size(); ++k)
      for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        if (inward)
          quad(ring[k][i], ring[k][j], ring[k + 1][j], ring[k + 1][i]);
        else
          quad(ring[k][i], ring[k + 1][i], ring[k + 1][j], ring[k][j]);
      }
  }

  // Cylinder along x, centred at c: a wheel seen edge-on from the front.
  void wheel(P3 c, float radius, float width, int segments) {
    std::vector<int> left, right;
    for (int i = 0; i < segments; ++i) {
      const float t = 2 * kPi * i / segments;
      const float y = c.y + radius * std::cos(t), z = c.z + radius * std::sin(t);
      left.push_back(vertex({c.x - width / 2, y, z}));
      right.push_back(vertex({c.x + width / 2, y, z}));
    }
    const int cl = vertex({c.x - width / 2, c.y, c.z});
    const int cr = vertex({c.x + width / 2, c.y, c.z});
    for (int i = 0; i < segments; ++i) {
      const int j = (i + 1) % segments;
      quad(left[i], left[j], right[j], right[i]);
      // Caps as quads with their last corner at the centre twice.
      quad(right[i], right[j], cr, cr);
      quad(left[j], left[i], cl, cl);
    }
  }

  void box(P3 c, P3 size) {
    const float hx = size.x / 2, hy = size.y / 2, hz = size.z / 2;
    int v[8];
    for (int i = 0; i < 8; ++i)
      v[i] = vertex({c.x + (i & 1 ? hx : -hx), c.y + (i & 2 ? hy : -hy), c.z + (i & 4 ? hz : -hz)});
    quad(v[0], v[4], v[6], v[2]);  // -x
    quad(v[1], v[3], v[7], v[5]);  // +x
    quad(v[0], v[1], v[5], v[4]);  // -y
    quad(v[2], v[6], v[7], v[3]);  // +y
    quad(v[0], v[2], v[3], v[1]);  // -z
    quad(v[4], v[5], v[7], v[6]);  // +z
  }

  std::string text() const {
    std::string s = "# Cannon of the flint edition: quads of plain vertex indices.\n";
    char line[96];
    for (const P3& p : vs_) {
      std::snprintf(line, sizeof line, "v %.5f %.5f %.5f\n", p.x, p.y, p.z);
      s += line;
    }
    for (const auto& f : fs_) {
      std::snprintf(line, sizeof line, "f %d %d %d %d\n", f[0], f[1], f[2], f[3]);
      s += line;
    }
    return s;
  }

 private:
  std::vector<P3> vs_;
  std::vector<std::array<int, 4>> fs_;
};

// Depth of the barrel's axis: drawn just in front of the pieces' centres
// (z = 0), so that the wheels (the deepest part, 0.065 about the axis) stay
// clear of the board's face.
constexpr float kAxisZ = 0.105f;

std::string cannon() {
  QuadMesh m;
  const P3 pivot{0, 0.1f, kAxisZ};
  // Carriage under the breech and its two wheels.
  m.box({0, 0.085f, kAxisZ - 0.01f}, {0.13f, 0.15f, 0.07f});
  m.wheel({-0.095f, 0.07f, kAxisZ}, 0.065f, 0.035f, 12);
  m.wheel({0.095f, 0.07f, kAxisZ}, 0.065f, 0.035f, 12);
  // Barrel: cascabel knob, breech, tapering chase, muzzle swell.
  m.lathe(pivot, {{0.0f, -0.085f}, {0.018f, -0.082f}, {0.024f, -0.072f}, {0.018f, -0.062f},
                  {0.012f, -0.058f}, {0.030f, -0.052f}, {0.052f, -0.040f}, {0.056f, -0.020f},
                  {0.056f, 0.020f}, {0.050f, 0.030f}, {0.050f, 0.040f}, {0.046f, 0.050f},
                  {0.040f, 0.200f}, {0.046f, 0.215f}, {0.050f, 0.240f}, {0.046f, 0.262f},
                  {0.034f, 0.262f}},
          16);
  // The bore, seen down the muzzle.
  m.lathe(pivot, {{0.034f, 0.262f}, {0.034f, 0.150f}, {0.0f, 0.150f}}, 16, true);
  return m.text();
}

void generateFlint(Output& out) {
  out.save(boardTile(), "test1.bmp");
  out.save(frameBar(), "text2.bmp");
  if (!out.ok()) return;
  const std::string name = "ca\xC3\xB1on.obj";
  const std::string full = out.prepare(name);
  if (!out.ok()) return;
  const std::string body = cannon();
  std::FILE* f = std::fopen(full.c_str(), "wb");
  if (!f || std::fwrite(body.data(), 1, body.size(), f) != body.size()) {
    if (f) std::fclose(f);
    out.fail("cannot write " + full);
    return;
  }
  if (std::fclose(f) != 0) out.fail("cannot write " + full);
}

AssetRegistrar registrar("flint", &generateFlint);

}  // namespace
}  // namespace assetgen
