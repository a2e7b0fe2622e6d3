// Edition amber: the three bubble pictures, the burst particle, the HUD's
// picture, the six faces of one seamless dusk sky, the four lens-flare
// elements and the cart wheel of the aim indicator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Noise.h"
#include "Registry.h"

#if __has_include("Model3dsWriter.h")
#include "Model3dsWriter.h"
#define AMBER_HAS_3DS_WRITER 1
#endif

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

struct V3 {
  float x, y, z;
};

V3 normal(V3 v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}

float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Smooth value noise in three dimensions, and its fractal sum: the sky is a
// function of direction, so its six faces meet without seams.
class Noise3 {
 public:
  explicit Noise3(std::uint32_t seed) : seed_(seed) {}

  float value(float x, float y, float z) const {
    const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = s(x - fx), ty = s(y - fy), tz = s(z - fz);
    float c[2][2][2];
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b)
        for (int d = 0; d < 2; ++d) c[a][b][d] = hash(ix + a, iy + b, iz + d);
    auto lerp = [](float p, float q, float t) { return p + (q - p) * t; };
    const float x00 = lerp(c[0][0][0], c[1][0][0], tx), x10 = lerp(c[0][1][0], c[1][1][0], tx);
    const float x01 = lerp(c[0][0][1], c[1][0][1], tx), x11 = lerp(c[0][1][1], c[1][1][1], tx);
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
  }

  float fractal(V3 p, int octaves) const {
    float sum = 0, amp = 1, norm = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
      sum += amp * value(p.x * f + o * 17.3f, p.y * f, p.z * f);
      norm += amp;
      amp *= 0.5f;
      f *= 2;
    }
    return sum / norm;
  }

 private:
  float hash(int x, int y, int z) const {
    std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^
                      (static_cast<std::uint32_t>(y) * 0xd8163841u) ^
                      (static_cast<std::uint32_t>(z) * 0xcb1ab31fu);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffff) / 16777215.0f;
  }
  std::uint32_t seed_;
};

// ------------------------------------------------------------- bubbles

// A bubble picture as the game's spheres wrap it (s around, t pole to pole):
// glassy swirls that tile around, in the colour's own channel (the game
// multiplies the picture by the pure colour).
Canvas bubble(Color tint, std::uint32_t seed) {
  const int size = 256;
  Canvas c(size, size);
  c.setWrap(true);
  Noise swirl(seed), fine(seed + 1);
  c.shade([&](float x, float y, Color) {
    const float u = x / size, v = y / size;
    const float w = swirl.fractal(u * 4, v * 4, 4, 4, 4);
    const float bands = 0.5f + 0.5f * std::sin(2 * kPi * (2 * v + 1.6f * w + 0.15f * std::sin(2 * kPi * u)));
    const float grain = fine.fractal(u * 16, v * 16, 3, 16, 16);
    const float k = 0.62f + 0.28f * bands + 0.1f * (grain - 0.5f);
    const float glint = std::pow(smoothstep(0.82f, 1.0f, bands), 3.0f) * 0.5f;
    Color col = tint * k;
    return mix(col, Color::rgb(1, 1, 1), glint * 0.35f);
  });
  return c;
}

// A soft round spot, white, its alpha falling off from a full core to
// nothing at the edge. The game draws each particle a couple of pixels wide,
// where the spot's average shows: the core keeps it bright.
Canvas particle() {
  const int size = 64;
  Canvas c(size, size, Color::rgb(1, 1, 1, 0));
  c.shade([&](float x, float y, Color) {
    const float dx = (x - size / 2.0f) / (size / 2.0f), dy = (y - size / 2.0f) / (size / 2.0f);
    const float r = std::sqrt(dx * dx + dy * dy);
    return Color::rgb(1, 1, 1, 1 - smoothstep(0.3f, 1.0f, r));
  });
  return c;
}

// The HUD's picture (loaded, not drawn): a dark amber plate.
Canvas hudPlate() {
  const int size = 256;
  Canvas c(size, size);
  c.setWrap(true);
  Noise n(1801);
  c.shade([&](float x, float y, Color) {
    const float g = n.fractal(x / size * 8, y / size * 2, 4, 8, 2);
    return mix(Color::hex(0x2a1604), Color::hex(0x6a3c0c), g);
  });
  return c;
}

// ------------------------------------------------------------- sky

// Where the flare's light sits seen from the starting camera: the sun.
const V3 kSun = normal({-0.1f, 0.32f, -0.94f});

// The dusk sky in direction d: deep blue overhead, warm at the horizon and
// around the sun, lit clouds, a few stars, and a dark sea below.
Color skyAt(V3 d, const Noise3& clouds, const Noise3& stars) {
  const float e = d.y;
  const float sun = std::max(0.0f, dot(d, kSun));
  if (e < 0) {
    const float depth = std::min(1.0f, -e * 3);
    Color sea = mix(Color::hex(0x3a2a3a), Color::hex(0x070a14), depth);
    const float ripple = clouds.fractal({d.x * 40, d.y * 6, d.z * 40}, 3);
    const float glitter = std::pow(sun, 60.0f) * (0.4f + 0.6f * ripple) * (1 - depth);
    return mix(sea * (0.85f + 0.3f * ripple), Color::hex(0xffb060), glitter);
  }
  const Gradient air{{0.00f, Color::hex(0xff9a50)}, {0.08f, Color::hex(0xe86a6a)},
                     {0.25f, Color::hex(0x6a4a90)}, {0.55f, Color::hex(0x1c2a66)},
                     {1.00f, Color::hex(0x060c26)}};
  Color col = air.at(std::pow(e, 0.8f));
  col = mix(col, Color::hex(0xffd890), std::pow(sun, 8.0f) * 0.6f);
  col = mix(col, Color::rgb(1, 0.97f, 0.85f), std::pow(sun, 400.0f));
  // Clouds: a layer that thins with height, lit from the sun's side.
  const float band = smoothstep(0.0f, 0.08f, e) * (1 - smoothstep(0.25f, 0.6f, e));
  const float f = clouds.fractal({d.x * 5, d.y * 12, d.z * 5}, 5);
  const float cover = smoothstep(0.5f, 0.7f, f) * band;
  if (cover > 0) {
    const Color lit = mix(Color::hex(0x5a3050), Color::hex(0xffb078), 0.3f + 0.7f * std::pow(sun, 3.0f));
    col = mix(col, lit, cover * 0.85f);
  }
  // Stars where the sky is dark.
  const float dark = smoothstep(0.3f, 0.7f, e);
  const float s = stars.value(d.x * 300, d.y * 300, d.z * 300);
  if (s > 0.985f) col = mix(col, Color::rgb(1, 1, 1), dark * (s - 0.985f) / 0.015f * (1 - cover));
  return col;
}

// A face of the sky box: the direction of each pixel follows the corners and
// texture coordinates the game gives that face.
Canvas skyFace(int face, const Noise3& clouds, const Noise3& stars) {
  const int size = 512;
  Canvas c(size, size);
  c.shade([&](float x, float y, Color) {
    const float s = x / size, t = y / size;
    const float a = 2 * s - 1, b = 2 * t - 1;
    V3 d{0, 0, 0};
    switch (face) {
      case 0: d = {a, -b, 1}; break;    // front, z = z1
      case 1: d = {-a, -b, -1}; break;  // back, z = z0
      case 2: d = {-1, -b, a}; break;   // left, x = x0
      case 3: d = {1, -b, -a}; break;   // right, x = x1
      case 4: d = {-b, 1, a}; break;    // up, y = y1
      default: d = {b, -1, a}; break;   // down, y = y0
    }
    return skyAt(normal(d), clouds, stars);
  });
  return c;
}

// ------------------------------------------------------------- lens flare

// The flare's elements: grey light on black, added to the scene and tinted
// by the game.
Canvas flare(int kind) {
  const int size = 128;
  Canvas c(size, size, Color::rgb(0, 0, 0));
  const float h = size / 2.0f;
  c.shade([&](float x, float y, Color) {
    const float dx = (x - h) / h, dy = (y - h) / h;
    const float r = std::sqrt(dx * dx + dy * dy);
    float k = 0;
    switch (kind) {
      case 0:  // hard glow: a bright core with a short soft edge
        k = (1 - smoothstep(0.25f, 0.7f, r)) + 0.25f * std::max(0.0f, 1 - r) * std::max(0.0f, 1 - r);
        break;
      case 1:  // big glow: wide and soft
        k = std::pow(std::max(0.0f, 1 - r), 2.2f);
        break;
      case 2:  // halo: a thin ring
        k = std::exp(-std::pow((r - 0.72f) / 0.07f, 2.0f)) + 0.08f * (1 - smoothstep(0.0f, 0.7f, r));
        break;
      default: {  // streaks: rays of different lengths around a small core
        float rays = 0;
        for (int i = 0; i < 6; ++i) {
          const float dir = i * kPi / 6 + 0.2f;
          const float along = std::fabs(dx * std::cos(dir) + dy * std::sin(dir));
          const float across = std::fabs(-dx * std::sin(dir) + dy * std::cos(dir));
          const float len = i % 2 == 0 ? 1.0f : 0.6f;
          rays += std::exp(-across * across / 0.0006f) * std::max(0.0f, 1 - along / len);
        }
        k = std::min(1.0f, rays) + (1 - smoothstep(0.0f, 0.2f, r)) * 0.8f;
        break;
      }
    }
    k *= 1 - smoothstep(0.9f, 1.0f, std::max(std::fabs(dx), std::fabs(dy)));
    k = clamp01(k);
    return Color::rgb(k, k, k);
  });
  return c;
}

// ------------------------------------------------------------- wheel

#ifdef AMBER_HAS_3DS_WRITER
namespace w = model3dswriter;

// Faces go in with their own corners (flat faces stay flat under averaged
// normals), counter-clockwise seen from outside; texture coordinates are the
// wheel's face seen head-on.
class Wheel {
 public:
  explicit Wheel(float radius) : radius_(radius) { mesh_.name = "cart_wheel"; }

  std::uint16_t corner(V3 p) {
    mesh_.vertices.push_back({p.x, p.y, p.z});
    mesh_.uvs.push_back({p.x / (2 * radius_) + 0.5f, p.y / (2 * radius_) + 0.5f});
    return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
  }

  void tri(V3 a, V3 b, V3 c) {
    const std::uint16_t i = corner(a), j = corner(b), k = corner(c);
    mesh_.faces.push_back({i, j, k});
  }

  void quad(V3 a, V3 b, V3 c, V3 d) {
    const std::uint16_t i = corner(a), j = corner(b), k = corner(c), l = corner(d);
    mesh_.faces.push_back({i, j, k});
    mesh_.faces.push_back({i, k, l});
  }

  // A ring between radii r0 and r1, from z0 to z1, about the z axis.
  void ring(float r0, float r1, float z0, float z1, int segments) {
    for (int j = 0; j < segments; ++j) {
      const float t0 = 2 * kPi * j / segments, t1 = 2 * kPi * (j + 1) / segments;
      auto at = [](float r, float t, float z) { return V3{r * std::cos(t), r * std::sin(t), z}; };
      quad(at(r1, t0, z0), at(r1, t1, z0), at(r1, t1, z1), at(r1, t0, z1));  // outside
      quad(at(r0, t1, z0), at(r0, t0, z0), at(r0, t0, z1), at(r0, t1, z1));  // inside
      quad(at(r0, t0, z1), at(r1, t0, z1), at(r1, t1, z1), at(r0, t1, z1));  // front
      quad(at(r0, t1, z0), at(r1, t1, z0), at(r1, t0, z0), at(r0, t0, z0));  // back
    }
  }

  // A box along the radius at angle `a`, from r0 to r1, half width hw and
  // half thickness hz.
  void spoke(float a, float r0, float r1, float hw, float hz) {
    const V3 er{std::cos(a), std::sin(a), 0}, et{-std::sin(a), std::cos(a), 0};
    auto p = [&](float r, float t, float z) {
      return V3{er.x * r + et.x * t, er.y * r + et.y * t, z};
    };
    quad(p(r0, -hw, hz), p(r1, -hw, hz), p(r1, hw, hz), p(r0, hw, hz));      // front
    quad(p(r0, hw, -hz), p(r1, hw, -hz), p(r1, -hw, -hz), p(r0, -hw, -hz));  // back
    quad(p(r0, -hw, -hz), p(r1, -hw, -hz), p(r1, -hw, hz), p(r0, -hw, hz));  // one side
    quad(p(r0, hw, hz), p(r1, hw, hz), p(r1, hw, -hz), p(r0, hw, -hz));      // other side
  }

  // The hub: a drum with its two faces.
  void hub(float r, float hz, int segments) {
    for (int j = 0; j < segments; ++j) {
      const float t0 = 2 * kPi * j / segments, t1 = 2 * kPi * (j + 1) / segments;
      const V3 a0{r * std::cos(t0), r * std::sin(t0), 0}, a1{r * std::cos(t1), r * std::sin(t1), 0};
      quad({a0.x, a0.y, -hz}, {a1.x, a1.y, -hz}, {a1.x, a1.y, hz}, {a0.x, a0.y, hz});
      tri({0, 0, hz}, {a0.x, a0.y, hz}, {a1.x, a1.y, hz});
      tri({0, 0, -hz}, {a1.x, a1.y, -hz}, {a0.x, a0.y, -hz});
    }
  }

  const w::Mesh& mesh() const { return mesh_; }

 private:
  float radius_;
  w::Mesh mesh_;
};

// A spoked cart wheel in model units, lying in the xy plane (the game turns
// it about z): radius 4.5, 0.9 at the game's scale of 0.2, so the four
// wheels of the indicator, 1.5 apart, overlap a little like a chain and the
// top one shows above the launcher bubble.
w::Mesh cartWheel() {
  Wheel wh(4.5f);
  wh.ring(3.7f, 4.5f, -0.6f, 0.6f, 28);
  wh.hub(1.0f, 0.9f, 14);
  for (int i = 0; i < 8; ++i) wh.spoke(i * kPi / 4 + kPi / 8, 0.8f, 3.8f, 0.28f, 0.35f);
  return wh.mesh();
}
#endif

void generateAmber(Output& out) {
  out.save(bubble(Color::rgb(1, 0.18f, 0.12f), 1811), "data/texturas/rojo.jpg");
  out.save(bubble(Color::rgb(0.2f, 1, 0.25f), 1812), "data/texturas/verde.jpg");
  out.save(bubble(Color::rgb(0.2f, 0.35f, 1), 1813), "data/texturas/azul.jpg");
  out.save(particle(), "data/texturas/particle.png");
  out.save(hudPlate(), "texture.jpg");

  const Noise3 clouds(1821), stars(1822);
  const char* const faces[6] = {"front", "back", "left", "right", "up", "down"};
  for (int f = 0; f < 6; ++f) {
    out.save(skyFace(f, clouds, stars), std::string("data/skybox/") + faces[f] + ".jpg");
  }

  out.save(flare(0), "data/lens-flare/HardGlow2.bmp");
  out.save(flare(1), "data/lens-flare/BigGlow3.bmp");
  out.save(flare(2), "data/lens-flare/Halo3.bmp");
  out.save(flare(3), "data/lens-flare/Streaks4.bmp");

#ifdef AMBER_HAS_3DS_WRITER
  std::string err;
  if (out.ok() && !w::write3ds(out.prepare("cart_wheel.3ds"), {cartWheel()}, &err)) {
    out.fail("cannot write cart_wheel.3ds: " + err);
  }
#endif
}

AssetRegistrar registrar("amber", &generateAmber);

}  // namespace
}  // namespace assetgen
