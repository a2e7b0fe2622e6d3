// Edition basalt: the six sky box faces (one dusk sky whose edges meet), the
// menu picture, the eight ball textures, the four lens flare pictures, the
// cave rock, the cave mesh "stage.txt", and the launcher and aim marker
// models (3DS with materials).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Noise.h"
#include "Registry.h"
// The game's table of sky box faces.
#include "../../basalt/src/scene/SkyFaces.h"

#if __has_include("MeshBuilder.h")
#include "MeshBuilder.h"
#include "Model3dsWriter.h"
#define BASALT_HAS_3DS_WRITER 1
#endif

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

struct V3 {
  float x, y, z;
  V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  V3 operator*(float k) const { return {x * k, y * k, z * k}; }
  float dot(V3 o) const { return x * o.x + y * o.y + z * o.z; }
  V3 cross(V3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  V3 unit() const {
    const float l = std::sqrt(dot(*this));
    return l > 0 ? *this * (1 / l) : *this;
  }
};

// ------------------------------------------------------------------ sky
// The faces as the game lays them on the sky box: each pixel is painted
// from the direction the game's own table gives it, so that edges meet.
V3 v3(const float a[3]) { return {a[0], a[1], a[2]}; }

// The sun sits where the game's movable light starts, seen from the board.
const V3 kSun = V3{16, 8, -24}.unit();

// A dusk sky as a function of direction only, so that faces meet.
Color skyColour(V3 d, const Noise& clouds, const Noise& stars) {
  d = d.unit();
  const float up = d.y;
  const float sun = std::max(0.0f, d.dot(kSun));
  const Gradient air{{0.0f, Color::hex(0xf2a15c)}, {0.08f, Color::hex(0xd9826a)},
                     {0.25f, Color::hex(0x7b6a9a)}, {0.55f, Color::hex(0x2c3f7a)},
                     {1.0f, Color::hex(0x0c1534)}};
  Color c;
  if (up >= 0) {
    c = air.at(std::pow(up, 0.8f));
    // Clouds on a plane above: coordinates grow towards the horizon, where
    // they fade out before they would alias.
    const float k = 1.0f / (up + 0.12f);
    const float n = clouds.fractal(d.x * k * 2.2f + 7, d.z * k * 2.2f + 3, 5);
    const float cover = smoothstep(0.52f, 0.72f, n) * smoothstep(0.0f, 0.18f, up);
    const Color lit = mix(Color::hex(0x8a6a8c), Color::hex(0xffc48a), std::pow(sun, 3.0f));
    c = mix(c, lit, cover * 0.85f);
    // A few stars high up where the sky is dark.
    const float s = stars.value(d.x * k * 90, d.z * k * 90);
    if (s > 0.985f && up > 0.35f) c = mix(c, Color::rgb(1, 1, 1), (s - 0.985f) * 40 * (1 - cover));
  } else {
    // A calm sea below the horizon, darker with depth, catching the sun.
    const float depth = std::pow(-up, 0.6f);
    c = mix(Color::hex(0x6a4a5a), Color::hex(0x0a1020), depth);
    const float ripple = clouds.value(d.x / (-up + 0.02f) * 3, d.z / (-up + 0.02f) * 30);
    c = mix(c, Color::hex(0xffb070), std::pow(sun, 40.0f) * (0.4f + 0.6f * ripple));
  }
  // The sun: a bright disc in a wide warm glow.
  c = mix(c, Color::hex(0xffd9a0), std::pow(sun, 60.0f) * 0.8f);
  c = mix(c, Color::hex(0xfff6e0), smoothstep(0.9985f, 0.9992f, sun));
  c.a = 1;
  return c;
}

Canvas skyFace(const basalt::SkyFace& f, const Noise& clouds, const Noise& stars) {
  const int size = 512;
  Canvas c(size, size);
  c.shade([&](float x, float y, Color) {
    const float s = x / size * 2 - 1, t = y / size * 2 - 1;
    return skyColour(v3(f.centre) + v3(f.right) * s + v3(f.down) * t, clouds, stars);
  });
  return c;
}

// ----------------------------------------------------------- menu picture
// A bright sunrise with a few coloured balls, light everywhere the menu
// writes its black letters. Stored bottom row first, because the menu
// maps the picture's first row to the bottom of the window.
Canvas menuPicture() {
  const int w = 640, h = 480;
  Canvas c(w, h);
  c.linearGradient(0, 0, 0, h, {{0.0f, Color::hex(0xffe9b8)}, {0.55f, Color::hex(0xffd08a)},
                                {1.0f, Color::hex(0xf6a86a)}});
  const float sx = 500, sy = 150;
  c.glow(sx, sy, 330, Color::rgb(1, 1, 0.85f, 0.8f), Blend::Screen);
  for (int i = 0; i < 14; ++i) {
    const float a = i * kPi / 7 + 0.1f;
    c.line(sx, sy, sx + std::cos(a) * 420, sy + std::sin(a) * 420, 26, Color::rgb(1, 1, 0.9f, 0.16f),
           20, Blend::Screen);
  }
  c.disc(sx, sy, 62, Color::hex(0xfff7d6), 3);
  c.glow(sx, sy, 110, Color::rgb(1, 1, 1, 0.6f), Blend::Add);
  // Soft clouds.
  Rng rng(2101);
  for (int i = 0; i < 9; ++i) {
    const float cx = rng.range(0, w), cy = rng.range(40, 260);
    for (int k = 0; k < 5; ++k)
      c.disc(cx + rng.range(-60, 60), cy + rng.range(-12, 12), rng.range(22, 40),
             Color::rgb(1, 1, 1, 0.28f), 18);
  }
  // Coloured balls drifting up into the light, in the upper right where
  // the menu writes nothing.
  const Color balls[7] = {Color::hex(0xe8402a), Color::hex(0x2fb84a), Color::hex(0xf0d030),
                          Color::hex(0x3a5ae8), Color::hex(0x9a40d8), Color::hex(0x30c8d0),
                          Color::hex(0xf4f4f4)};
  for (int i = 0; i < 11; ++i) {
    const float x = rng.range(300, 630), y = rng.range(12, 105), r = rng.range(7, 16);
    const Color b = balls[i % 7];
    c.disc(x + 2, y + 3, r, Color::rgb(0.5f, 0.3f, 0.1f, 0.18f), 4);
    c.disc(x, y, r, b, 1.2f);
    c.disc(x - r * 0.35f, y - r * 0.35f, r * 0.3f, Color::rgb(1, 1, 1, 0.75f), r * 0.25f);
  }
  Canvas flipped(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) flipped.set(x, y, c.get(x, h - 1 - y));
  return flipped;
}

// ---------------------------------------------------------- ball textures
// Glossy marble in one colour that wraps around the sphere: veins of a
// lighter and a darker tone, seamless in both directions.
Canvas ballTexture(Color base, unsigned seed) {
  const int size = 128;
  Canvas c(size, size);
  c.setWrap(true);
  const Noise n(seed);
  const Color light = mix(base, Color::rgb(1, 1, 1), 0.45f);
  const Color dark = base * 0.55f;
  c.shade([&](float x, float y, Color) {
    const float u = x / size * 4, v = y / size * 4;
    const float warp = n.fractal(u, v, 4, 4, 4);
    const float vein = std::fabs(std::sin((u + warp * 3.0f) * kPi));
    Color col = mix(dark, base, smoothstep(0.0f, 0.35f, vein));
    col = mix(col, light, smoothstep(0.85f, 1.0f, vein) * 0.8f);
    col.a = 1;
    return col;
  });
  return c;
}

// ------------------------------------------------------------ lens flare
// White shapes in alpha: the flare tints them and adds them to the frame.
Canvas flareGlow(float power) {
  const int size = 128;
  Canvas c(size, size);
  c.shade([&](float x, float y, Color) {
    const float d = std::hypot(x - 64, y - 64) / 64;
    const float a = d >= 1 ? 0 : std::pow(1 - d, power);
    return Color::rgb(1, 1, 1, a);
  });
  return c;
}

// The light itself: a hot core in a wide glow.
Canvas flareBigGlow() {
  Canvas c = flareGlow(1.1f);
  c.glow(64, 64, 26, Color::rgb(1, 1, 1, 1), Blend::Add);
  return c;
}

Canvas flareHardGlow() {
  Canvas c = flareGlow(2.5f);
  c.disc(64, 64, 20, Color::rgb(1, 1, 1, 0.9f), 6);
  return c;
}

Canvas flareHalo() {
  const int size = 128;
  Canvas c(size, size);
  c.shade([&](float x, float y, Color) {
    const float d = std::hypot(x - 64, y - 64) / 64;
    const float ring = std::exp(-std::pow((d - 0.78f) / 0.07f, 2.0f));
    const float inner = d < 0.78f ? 0.12f * d : 0;
    return Color::rgb(1, 1, 1, clamp01(ring + inner) * (d < 1 ? 1 : 0));
  });
  return c;
}

Canvas flareStreaks() {
  const int size = 128;
  Canvas c(size, size);
  Rng rng(2301);
  for (int i = 0; i < 12; ++i) {
    const float a = i * kPi / 6 + rng.range(-0.08f, 0.08f);
    const float len = i % 3 == 0 ? 62 : rng.range(30, 50);
    c.line(64, 64, 64 + std::cos(a) * len, 64 + std::sin(a) * len, 2.5f,
           Color::rgb(1, 1, 1, 0.6f), 2.5f, Blend::Add);
  }
  c.glow(64, 64, 24, Color::rgb(1, 1, 1, 0.8f), Blend::Add);
  // Nothing may reach the picture's edge: the flare draws it as a square.
  c.shade([](float x, float y, Color k) {
    const float d = std::hypot(x - 64, y - 64) / 64;
    k.a *= 1 - smoothstep(0.85f, 1.0f, d);
    return k;
  });
  return c;
}

// ------------------------------------------------------------------ cave
Canvas caveRock() {
  const int size = 256;
  Canvas c(size, size);
  c.setWrap(true);
  const Noise n(2401);
  c.shade([&](float x, float y, Color) {
    const float u = x / size * 6, v = y / size * 6;
    const Noise::Cell cell = n.cellular(u, v, 6, 6);
    const float crack = smoothstep(0.0f, 0.12f, cell.f2 - cell.f1);
    const float grain = n.fractal(u * 3, v * 3, 4, 18, 18);
    Color col = mix(Color::hex(0x3a3028), Color::hex(0x8a7460), 0.3f + 0.5f * cell.id);
    col = col * (0.7f + 0.5f * grain);
    col = col * (0.35f + 0.65f * crack);
    col.a = 1;
    return col;
  });
  return c;
}

// The cave around the board: a box x -1..9, z -1..9, y -6.2..8, its walls
// split into tiles whose inner corners are pushed in and out a little. Its
// faces wind counter-clockwise seen from outside (the game culls them and
// shows the inside); each group is a normal and a quad's four vertices.
std::string caveMesh() {
  Rng rng(2501);
  std::string out;
  auto line = [&](char tag, V3 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%c %.4f %.4f %.4f\n", tag, p.x, p.y, p.z);
    out += buf;
  };
  // A wall from origin o spanning a (n steps) and b (m steps); its outside
  // is along a x b.
  auto wall = [&](V3 o, V3 a, V3 b, int na, int nb) {
    const V3 out3 = a.cross(b).unit();
    std::vector<V3> grid((na + 1) * (nb + 1));
    for (int j = 0; j <= nb; ++j)
      for (int i = 0; i <= na; ++i) {
        V3 p = o + a * (static_cast<float>(i) / na) + b * (static_cast<float>(j) / nb);
        if (i > 0 && i < na && j > 0 && j < nb) p = p + out3 * rng.range(-0.35f, 0.35f);
        grid[j * (na + 1) + i] = p;
      }
    for (int j = 0; j < nb; ++j)
      for (int i = 0; i < na; ++i) {
        const V3 p0 = grid[j * (na + 1) + i], p1 = grid[j * (na + 1) + i + 1];
        const V3 p2 = grid[(j + 1) * (na + 1) + i + 1], p3 = grid[(j + 1) * (na + 1) + i];
        line('N', (p1 - p0).cross(p3 - p0).unit());
        line('V', p0);
        line('V', p1);
        line('V', p2);
        line('V', p3);
      }
  };
  const float x0 = -1, x1 = 9, y0 = -6.2f, y1 = 8, z0 = -1, z1 = 9;
  const V3 X{x1 - x0, 0, 0}, Y{0, y1 - y0, 0}, Z{0, 0, z1 - z0};
  wall({x0, y0, z1}, X, Y, 5, 7);             // front, facing +z
  wall({x1, y0, z0}, X * -1, Y, 5, 7);        // back, facing -z
  wall({x1, y0, z1}, Z * -1, Y, 5, 7);        // right, facing +x
  wall({x0, y0, z0}, Z, Y, 5, 7);             // left, facing -x
  wall({x0, y1, z1}, X, Z * -1, 5, 5);        // ceiling, facing +y
  wall({x0, y0, z0}, X, Z, 5, 5);             // floor, facing -y
  return out;
}

#ifdef BASALT_HAS_3DS_WRITER
using model3dswriter::Material;
using model3dswriter::Mesh;
using model3dswriter::MeshBuilder;
using model3dswriter::UV;

// Gives the faces added since `from` to a material.
void wear(Mesh& m, std::size_t from, const std::string& material) {
  model3dswriter::FaceMaterial use{material, {}};
  for (std::size_t f = from; f < m.faces.size(); ++f)
    use.faces.push_back(static_cast<std::uint16_t>(f));
  m.materials.push_back(use);
}

// The launcher, in 3DS units with z up. The game scales it by 1.8 and puts
// its origin at (2.8, -4, 3), so its axis stands at (0.667, -0.556): under
// the ball that waits at (4, 0.5, 4), whose bottom the cup's rim (z 2.2)
// holds. Its foot (z -1.2) rests on the cave floor, thin enough to leave
// room for the next ball waiting beside it.
bool writeLauncher(const std::string& path, std::string* err) {
  Mesh m;
  m.name = "launcher";
  MeshBuilder b(m);
  b.revolve({{0, -1.2f}, {0.3f, -1.2f}, {0.3f, -1.06f}, {0.2f, -1.0f}, {0.13f, -0.9f},
             {0.11f, 1.2f}, {0.19f, 1.32f}, {0.19f, 1.5f}, {0.13f, 1.6f}, {0.15f, 1.8f},
             {0.29f, 2.08f}, {0.29f, 2.2f}, {0.23f, 2.2f}, {0.12f, 2.02f}, {0, 2.02f}},
            24);
  wear(m, 0, "Gunmetal");
  const std::size_t trim = m.faces.size();
  b.torus(0.2f, 0.035f, 1.41f, 24, 6);
  b.torus(0.27f, 0.03f, 2.2f, 24, 6);
  for (int i = 0; i < 3; ++i) b.post(0.17f, kPi * 2 * i / 3, 0.07f, 0.012f, -0.85f, 0.9f);
  wear(m, trim, "Brass");
  for (auto& v : m.vertices) {
    v.x += 0.667f;
    v.y -= 0.556f;
  }
  Material metal;
  metal.name = "Gunmetal";
  metal.ambient = {0.16f, 0.17f, 0.2f};
  metal.diffuse = {0.34f, 0.38f, 0.46f};
  metal.specular = {0.9f, 0.9f, 0.95f};
  metal.shininessPercent = 50;
  metal.strengthPercent = 100;
  metal.twoSided = true;
  // Named but never loaded by the game: the launcher shows its colours.
  metal.textureFile = "metal.jpg";
  Material brass = metal;
  brass.name = "Brass";
  brass.ambient = {0.25f, 0.18f, 0.06f};
  brass.diffuse = {0.85f, 0.62f, 0.2f};
  brass.specular = {1, 0.9f, 0.6f};
  brass.shininessPercent = 64;
  brass.textureFile = "brass.jpg";
  return model3dswriter::write3ds(path, {m}, {metal, brass}, err);
}

// The aim marker: a small arrow pointing up (z) with three fins, centred on
// its origin; scaled by 2 it stands 0.4 high between markers 0.5 apart. It
// names no texture, so it wears the texture of the ball about to fly.
bool writeMarker(const std::string& path, std::string* err) {
  Mesh m;
  m.name = "marker";
  MeshBuilder b(m);
  b.revolve({{0, -0.1f}, {0.022f, -0.1f}, {0.022f, 0.03f}, {0.065f, 0.03f}, {0, 0.1f}}, 12);
  for (int i = 0; i < 3; ++i) b.post(0.04f, kPi * 2 * i / 3, 0.02f, 0.004f, -0.1f, -0.04f);
  wear(m, 0, "Guide");
  Material guide;
  guide.name = "Guide";
  guide.ambient = {0.4f, 0.4f, 0.4f};
  guide.diffuse = {1, 1, 1};
  guide.specular = {0.8f, 0.8f, 0.8f};
  guide.shininessPercent = 40;
  guide.strengthPercent = 100;
  return model3dswriter::write3ds(path, {m}, {guide}, err);
}
#endif

void generateBasalt(Output& out) {
  const Noise clouds(2001), stars(2002);
  for (const basalt::SkyFace& f : basalt::kSkyFaces) out.save(skyFace(f, clouds, stars), f.file);
  out.save(menuPicture(), "Data/sun.jpg");
  const struct {
    const char* file;
    unsigned rgb;
  } balls[8] = {{"Data/black.png", 0x2a2c34}, {"Data/red.png", 0xd82a20},
                {"Data/green.png", 0x2aa83a}, {"Data/yellow.png", 0xe8c828},
                {"Data/blue.png", 0x2848d8},  {"Data/violet.png", 0x8a38c8},
                {"Data/cyan.png", 0x28b8c8},  {"Data/white.png", 0xe8e8ec}};
  for (int n = 0; n < 8; ++n)
    out.save(ballTexture(Color::hex(balls[n].rgb), 2200 + n), balls[n].file);
  out.save(flareBigGlow(), "Data/BigGlow3.png");
  out.save(flareHalo(), "Data/Halo3.png");
  out.save(flareHardGlow(), "Data/HardGlow2.png");
  out.save(flareStreaks(), "Data/Streaks4.png");
  out.save(caveRock(), "Data/cave.png");
  if (out.ok()) {
    const std::string path = out.prepare("stage.txt");
    std::ofstream f(path, std::ios::binary);
    f << caveMesh();
    if (!f) out.fail("cannot write " + path);
  }
#ifdef BASALT_HAS_3DS_WRITER
  std::string err;
  if (out.ok() && !writeLauncher(out.prepare("m1.3ds"), &err)) out.fail("m1.3ds: " + err);
  if (out.ok() && !writeMarker(out.prepare("d2.3ds"), &err)) out.fail("d2.3ds: " + err);
#endif
}

AssetRegistrar reg("basalt", &generateBasalt);

}  // namespace
}  // namespace assetgen
