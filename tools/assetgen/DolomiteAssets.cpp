// Edition dolomite: the brick picture "ladrillo.png" and the frame model
// "marco2.obj" (with "marco2.mtl") it textures: two brick pillars on plinths
// and a flat arch of wedge-shaped voussoirs with a keystone, framing the
// board.
//
// The game draws the model one unit lower than it is modelled, so here the
// board's ceiling bar is at y = 3, its side walls at x = -1.5 and 1.5, and
// its floor line at y = -0.5; the arrow turns about (0, -0.8) and the
// magazine's balls wait at (-1, -1) and (-2, -1), half a unit in front. The
// frame keeps clear of all that. Everything is one group (the game draws
// only the group declared last) with one material; texture coordinates are
// planar and in world units, so bricks keep one size and stay level on
// every face.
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

// --------------------------------------------------------------- picture

// One copy of the picture covers this many world units each way: 4 bricks
// of 0.25 by 8 courses of 0.125.
constexpr float kTile = 1.0f;
constexpr int kSize = 256;
constexpr int kBricksAcross = 4, kCourses = 8;
constexpr float kMortar = 2.5f;  // half the joint, pixels

float fract(float v) { return v - std::floor(v); }

Canvas ladrillo() {
  Canvas c(kSize, kSize);
  c.setWrap(true);
  Noise grain(1901), clay(1902), dirt(1903);
  const float bw = float(kSize) / kBricksAcross, bh = float(kSize) / kCourses;
  const Color reds[] = {Color::hex(0x8e3a22), Color::hex(0xa14528), Color::hex(0x7b3020),
                        Color::hex(0x93472c), Color::hex(0x6e2a1a), Color::hex(0xa8502e)};
  c.shade([&](float x, float y, Color) {
    const int course = int(y / bh);
    const float shift = (course % 2) * bw * 0.5f;
    const float bx = x + shift;
    const int brick = int(std::floor(bx / bw)) % kBricksAcross;
    const float lx = fract(bx / bw) * bw, ly = fract(y / bh) * bh;
    // Distance to the nearest joint, pixels.
    const float edge = std::min(std::min(lx, bw - lx), std::min(ly, bh - ly));
    const float u = x / kSize, v = y / kSize;
    const float n = grain.fractal(u * 32, v * 32, 3, 32, 32);
    if (edge < kMortar) {
      const float m = 0.62f + 0.12f * (n - 0.5f) - 0.1f * (1 - edge / kMortar);
      return Color::rgb(m, m * 0.96f, m * 0.9f);
    }
    // Each brick its own fired colour, mottled, with worn darker rims and a
    // light upper edge.
    const float id = hash01(1904, brick, course);
    Color base = mix(reds[int(id * 6) % 6], reds[int(id * 37) % 6], 0.35f);
    const float mottle = clay.fractal(u * 12, v * 12, 4, 12, 12);
    const float speck = dirt.value(u * 96, v * 96, 96, 96);
    float k = 0.85f + 0.35f * (mottle - 0.5f) + 0.12f * (n - 0.5f);
    if (speck > 0.78f) k *= 0.7f;
    const float rim = std::min(1.0f, (edge - kMortar) / 3.0f);
    k *= 0.78f + 0.22f * rim;
    if (ly - kMortar < 2.0f) k *= 1.12f;
    Color col = base * k;
    col.a = 1;
    return col;
  });
  c.blur(1, 1);
  return c;
}

// ----------------------------------------------------------------- model

// A flat face, its corners counter-clockwise seen from outside.
void cara(ObjWriter& obj, const std::vector<Vec3>& pts) {
  const Vec3 n = normalize(cross(pts[1] - pts[0], pts[2] - pts[0]));
  const int ni = obj.addNormal(n);
  const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  std::vector<ObjWriter::Corner> corners;
  for (const Vec3& p : pts) {
    Vec2 uv;
    if (az >= ax && az >= ay)
      uv = {p.x, p.y};
    else if (ax >= ay)
      uv = {p.z, p.y};
    else
      uv = {p.x, p.z};
    corners.push_back({obj.addVertex(p), obj.addTexcoord({uv.x / kTile, uv.y / kTile}), ni});
  }
  obj.addFace(corners);
}

// A block: a convex outline in the xy plane, counter-clockwise, from z0 at
// the back to z1 at the front.
void bloque(ObjWriter& obj, const std::vector<Vec2>& outline, float z0, float z1) {
  std::vector<Vec3> front, back;
  for (const Vec2& p : outline) front.push_back({p.x, p.y, z1});
  for (auto it = outline.rbegin(); it != outline.rend(); ++it) back.push_back({it->x, it->y, z0});
  cara(obj, front);
  cara(obj, back);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    cara(obj, {{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}});
  }
}

void caja(ObjWriter& obj, float x0, float y0, float x1, float y1, float z0, float z1) {
  bloque(obj, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, z0, z1);
}

ObjWriter marco() {
  ObjWriter obj(true);
  Material brick;
  brick.name = "ladrillo";
  brick.kd[0] = brick.kd[1] = brick.kd[2] = 0.9f;
  brick.ka[0] = brick.ka[1] = brick.ka[2] = 0.4f;
  brick.ks[0] = brick.ks[1] = brick.ks[2] = 0.05f;
  brick.shininess = 0.05f;
  obj.addMaterial(brick);
  obj.beginGroup("marco", "ladrillo");

  const float ceiling = 3.0f, inner = 1.5f, outer = 2.0f, depth = 0.25f;
  for (float s : {-1.0f, 1.0f}) {
    auto box = [&](float xa, float y0, float xb, float y1, float z) {
      caja(obj, std::min(s * xa, s * xb), y0, std::max(s * xa, s * xb), y1, -z, z);
    };
    box(inner, -1.45f, outer, ceiling - 0.2f, depth);                   // shaft
    box(inner - 0.05f, -1.75f, outer + 0.1f, -1.45f, depth + 0.06f);    // plinth
    box(inner - 0.02f, -1.45f, outer + 0.05f, -1.35f, depth + 0.03f);   // its moulding
    box(inner, ceiling - 0.2f, outer + 0.08f, ceiling, depth + 0.04f);  // capital
  }

  // The flat arch over the board: wedges whose joints all point at one
  // centre far below, so they widen upwards; a small gap between them reads
  // as mortar. The middle one, the keystone, stands out.
  const int wedges = 13;
  const float top = ceiling + 0.42f, span = outer + 0.08f;
  const Vec2 centre{0, ceiling - 4.5f};
  auto joint = [&](float xBottom, float y) {
    // Where the line from the centre through (xBottom, ceiling) meets height y.
    return centre.x + (xBottom - centre.x) * (y - centre.y) / (ceiling - centre.y);
  };
  const float gap = 0.012f;
  for (int i = 0; i < wedges; ++i) {
    const float a = -span + 2 * span * float(i) / wedges + gap;
    const float b = -span + 2 * span * float(i + 1) / wedges - gap;
    const float z = i == wedges / 2 ? depth + 0.07f : depth;
    bloque(obj, {{a, ceiling}, {b, ceiling}, {joint(b, top), top}, {joint(a, top), top}}, -z, z);
  }
  // A course of headers along the top of the arch.
  caja(obj, -span - 0.12f, top, span + 0.12f, top + 0.1f, -depth - 0.05f, depth + 0.05f);
  return obj;
}

void generateDolomite(Output& out) {
  out.save(ladrillo(), "ladrillo.png");
  out.save(marco(), "marco2.obj", "marco2.mtl");
}

AssetRegistrar registrar("dolomite", &generateDolomite);

}  // namespace
}  // namespace assetgen
