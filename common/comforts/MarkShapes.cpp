/*
 * Builds each mark as convex polygons in a -1..1 square with y up. shapePolys turns every polygon
 * counter-clockwise, which both grown and inside rely on. Each fill polygon is grown by kOutline
 * into a rim. Fill and rim are cached per shape in a function-static map, filled the first time a
 * shape is asked for. The cached polygons feed three outputs: triangle lists, a software
 * rasteriser taking 4 x 4 samples per pixel, and an atlas of every shape at halving sizes.
 */
#include "MarkShapes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

namespace comforts {

namespace {

// Red and green, the colours most often confused, get the most different
// shapes (a round disc and a pointed triangle); yellow and orange, close in
// hue, a star and a diamond.
const std::vector<NamedShape> kTable = {
    {"red", MarkShape::Circle},        {"rojo", MarkShape::Circle},
    {"green", MarkShape::Triangle},    {"verde", MarkShape::Triangle},
    {"blue", MarkShape::Square},       {"azul", MarkShape::Square},
    {"yellow", MarkShape::Star},       {"amarillo", MarkShape::Star},
    {"orange", MarkShape::Diamond},    {"naranja", MarkShape::Diamond},
    {"violet", MarkShape::Cross},      {"violeta", MarkShape::Cross},
    {"magenta", MarkShape::Cross},     {"cyan", MarkShape::Ring},
    {"celeste", MarkShape::Ring},      {"white", MarkShape::Bar},
    {"blanco", MarkShape::Bar},        {"black", MarkShape::Saltire},
    {"negro", MarkShape::Saltire},     {"grey", MarkShape::TriangleDown},
    {"gray", MarkShape::TriangleDown}, {"gris", MarkShape::TriangleDown},
};

struct Pt {
  float x, y;
};
using Poly = std::vector<Pt>;  // convex, counter-clockwise

constexpr float kPi = 3.14159265358979f;
constexpr float kOutline = 0.2f;  // the dark rim's width
// With kOutline 0.2, a point at radius 1 whose rim is cut 1.5 x 0.2 = 0.3 beyond it reaches 1.3,
// exactly kMarkExtent.
static_assert(1.0f + 1.5f * kOutline <= kMarkExtent, "a sharp point's rim must stay inside the extent");

// With x0 < x1 and y0 < y1 the corners run counter-clockwise in y-up space, so the signed area is
// positive.
Poly rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Poly rotated(Poly p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  for (Pt& q : p) q = {q.x * c - q.y * s, q.x * s + q.y * c};
  return p;
}

// n vertices evenly spaced on a circle of radius r, counter-clockwise from startAngle; the Circle
// is a 24-gon of radius 0.85.
Poly regular(int n, float r, float startAngle) {
  Poly p;
  for (int i = 0; i < n; ++i) {
    const float a = startAngle + 2 * kPi * i / n;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

// Shapes that are not convex are written as several convex pieces, because fan and inside handle
// only convex polygons; the winding of each piece is left to shapePolys.
std::vector<Poly> polysAsWritten(MarkShape s) {
  switch (s) {
    case MarkShape::None: return {};
    case MarkShape::Circle: return {regular(24, 0.85f, 0)};
    // The annulus between radii 0.5 and 0.95 is split into 24 quads, each spanning one 15-degree
    // step.
    case MarkShape::Ring: {
      std::vector<Poly> out;
      const int n = 24;
      const float ro = 0.95f, ri = 0.5f;
      for (int i = 0; i < n; ++i) {
        const float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        out.push_back({{ri * std::cos(a0), ri * std::sin(a0)},
                       {ro * std::cos(a0), ro * std::sin(a0)},
                       {ro * std::cos(a1), ro * std::sin(a1)},
                       {ri * std::cos(a1), ri * std::sin(a1)}});
      }
      return out;
    }
    case MarkShape::Square: return {rect(-0.75f, -0.75f, 0.75f, 0.75f)};
    case MarkShape::Diamond: return {{{0, -1}, {0.85f, 0}, {0, 1}, {-0.85f, 0}}};
    case MarkShape::Triangle: return {{{-1, -0.72f}, {1, -0.72f}, {0, 1}}};
    case MarkShape::TriangleDown: return {{{0, -1}, {1, 0.72f}, {-1, 0.72f}}};
    case MarkShape::Star: {
      // A pentagon and its five points.
      const float R = 1.0f, r = 0.42f;
      std::vector<Poly> out;
      Poly inner;
      for (int i = 0; i < 5; ++i) {
        // The inner vertices sit half a step (pi/5) off the tips, so tip i falls between
        // inner[i-1] and inner[i].
        const float a = kPi / 2 + 2 * kPi * i / 5 + kPi / 5;
        inner.push_back({r * std::cos(a), r * std::sin(a)});
      }
      out.push_back(inner);
      for (int i = 0; i < 5; ++i) {
        const float a = kPi / 2 + 2 * kPi * i / 5;
        const Pt tip{R * std::cos(a), R * std::sin(a)};
        // These tip triangles come out clockwise (negative signed area), so shapePolys reverses
        // them.
        out.push_back({inner[(i + 4) % 5], inner[i], tip});
      }
      return out;
    }
    case MarkShape::Cross: return {rect(-1, -0.3f, 1, 0.3f), rect(-0.3f, -1, 0.3f, 1)};
    case MarkShape::Saltire:
      return {rotated(rect(-0.95f, -0.28f, 0.95f, 0.28f), kPi / 4),
              rotated(rect(-0.95f, -0.28f, 0.95f, 0.28f), -kPi / 4)};
    case MarkShape::Bar: return {rect(-1, -0.34f, 1, 0.34f)};
  }
  return {};
}

// The shoelace formula gives a positive value for counter-clockwise polygons in y-up space; for
// example, the Square's rect from -0.75 to 0.75 gives 2.25.
float signedArea(const Poly& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt& q = p[i];
    const Pt& r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return a / 2;
}

// Every polygon counter-clockwise, as growing and the inside test expect.
std::vector<Poly> shapePolys(MarkShape s) {
  std::vector<Poly> ps = polysAsWritten(s);
  for (Poly& p : ps)
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  return ps;
}

// The polygon grown by `d` on every side. A sharp corner's point is cut
// square at 1.5 d from the corner, so that a star's points do not grow long
// spikes yet keep a rim all round.
Poly grown(const Poly& p, float d) {
  // For a counter-clockwise polygon, the normal (dy, -dx) / len points outward. For example, the
  // bottom edge of a rect, which runs toward +x, gets (0, -1).
  const size_t n = p.size();
  std::vector<Pt> normals(n), dirs(n);
  for (size_t i = 0; i < n; ++i) {
    const Pt a = p[i], b = p[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    dirs[i] = {dx / len, dy / len};
    normals[i] = {dy / len, -dx / len};
  }
  const float limit = 1.5f * d;
  Poly out;
  for (size_t i = 0; i < n; ++i) {
    const size_t prev = (i + n - 1) % n;
    const Pt na = normals[prev], nb = normals[i];
    const float dot = na.x * nb.x + na.y * nb.y;
    // dot is the cosine of the turn between the two edges. At a square corner dot = 0, so the
    // miter is d * sqrt(2), about 1.414 d. That is within the limit, and the corner moves by d *
    // (na + nb). Sharper corners, with dot nearer -1, give much longer miters and are cut.
    const float miter = d * std::sqrt(2.0f / (1.0f + dot));  // corner to miter point
    if (miter <= limit) {
      const float k = d / (1.0f + dot);
      out.push_back({p[i].x + k * (na.x + nb.x), p[i].y + k * (na.y + nb.y)});
      continue;
    }
    float bx = na.x + nb.x, by = na.y + nb.y;
    const float bl = std::sqrt(bx * bx + by * by);
    bx /= bl;
    by /= bl;
    // Where each grown edge meets the line across the bisector at `limit`.
    const Pt ta = dirs[prev], tb = dirs[i];
    // Each point solves d * (n . b) + s * (t . b) = limit along its grown edge, so both land on
    // the cut line; the corner then yields two vertices instead of one.
    const float sa = (limit - d * (na.x * bx + na.y * by)) / (ta.x * bx + ta.y * by);
    const float sb = (limit - d * (nb.x * bx + nb.y * by)) / (tb.x * bx + tb.y * by);
    out.push_back({p[i].x + d * na.x + sa * ta.x, p[i].y + d * na.y + sa * ta.y});
    out.push_back({p[i].x + d * nb.x + sb * tb.x, p[i].y + d * nb.y + sb * tb.y});
  }
  return out;
}

// Fans out from vertex 0, which is valid only for convex polygons: n vertices give n - 2 triangles
// of 6 floats each, so a square gives 12 floats.
void fan(const Poly& p, std::vector<float>& tri) {
  for (size_t i = 1; i + 1 < p.size(); ++i)
    for (const Pt& q : {p[0], p[i], p[i + 1]}) {
      tri.push_back(q.x);
      tri.push_back(q.y);
    }
}

struct ShapeData {
  std::vector<Poly> fill, outline;
  MarkGeometry geometry;
};

// References into a std::map stay valid as more shapes are added, so returned references outlive
// later calls; None caches empty data.
const ShapeData& shapeData(MarkShape s) {
  static std::map<MarkShape, ShapeData> cache;
  auto it = cache.find(s);
  if (it != cache.end()) return it->second;
  ShapeData d;
  d.fill = shapePolys(s);
  for (const Poly& p : d.fill) d.outline.push_back(grown(p, kOutline));
  for (const Poly& p : d.fill) fan(p, d.geometry.fill);
  for (const Poly& p : d.outline) fan(p, d.geometry.outline);
  return cache.emplace(s, std::move(d)).first->second;
}

// A point counts as inside when it is left of or on every edge of a counter-clockwise convex
// polygon, so points on an edge are inside.
bool inside(const Poly& p, float x, float y) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt a = p[i], b = p[(i + 1) % n];
    if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
  }
  return true;
}

bool insideAny(const std::vector<Poly>& ps, float x, float y) {
  for (const Poly& p : ps)
    if (inside(p, x, y)) return true;
  return false;
}

}  // namespace

// Every whitespace byte is removed, not only at the ends, and each byte is lower-cased, so " Red "
// and "R ed" both match "red"; unknown names give None.
MarkShape markShapeFor(const std::string& colourName) {
  std::string key;
  for (char c : colourName)
    if (!std::isspace(static_cast<unsigned char>(c))) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedShape& n : kTable)
    if (key == n.name) return n.shape;
  return MarkShape::None;
}

const std::vector<NamedShape>& markShapeTable() { return kTable; }

const char* markShapeName(MarkShape s) {
  switch (s) {
    case MarkShape::None: return "none";
    case MarkShape::Circle: return "circle";
    case MarkShape::Ring: return "ring";
    case MarkShape::Square: return "square";
    case MarkShape::Diamond: return "diamond";
    case MarkShape::Triangle: return "triangle";
    case MarkShape::TriangleDown: return "triangle down";
    case MarkShape::Star: return "star";
    case MarkShape::Cross: return "cross";
    case MarkShape::Saltire: return "saltire";
    case MarkShape::Bar: return "bar";
  }
  // Reached only for a value outside the enum.
  return "none";
}

// The triangles are in the unscaled -1..1 square; None gives empty lists.
const MarkGeometry& markGeometry(MarkShape s) { return shapeData(s).geometry; }

// The box is the centre plus or minus halfSize * kMarkExtent, with floor and ceil applied. For cx
// = 10.5 and halfSize = 4, the reach is 5.2, so x0 = 5 and w = 16 - 5 = 11.
MarkRaster rasteriseMark(MarkShape s, float cx, float cy, float halfSize) {
  MarkRaster r;
  // The negated test also rejects NaN and gives an empty raster.
  if (s == MarkShape::None || !(halfSize > 0)) return r;
  const ShapeData& d = shapeData(s);
  const float reach = halfSize * kMarkExtent;
  r.x0 = static_cast<int>(std::floor(cx - reach));
  r.y0 = static_cast<int>(std::floor(cy - reach));
  r.w = static_cast<int>(std::ceil(cx + reach)) - r.x0;
  r.h = static_cast<int>(std::ceil(cy + reach)) - r.y0;
  r.outline.assign(static_cast<size_t>(r.w) * r.h, 0);
  r.fill.assign(static_cast<size_t>(r.w) * r.h, 0);
  constexpr int kSub = 4;  // 4 x 4 samples a pixel
  for (int py = 0; py < r.h; ++py)
    for (int px = 0; px < r.w; ++px) {
      int nOutline = 0, nFill = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const float x = (r.x0 + px + (sx + 0.5f) / kSub - cx) / halfSize;
          // The sign flips because raster rows run down while shape y runs up.
          const float y = -(r.y0 + py + (sy + 0.5f) / kSub - cy) / halfSize;
          if (insideAny(d.fill, x, y)) ++nFill;
          else if (insideAny(d.outline, x, y)) ++nOutline;
        }
      const size_t i = static_cast<size_t>(py) * r.w + px;
      r.fill[i] = static_cast<std::uint8_t>(nFill * 255 / (kSub * kSub));
      // Fill samples are never tested against the rim, so they are added back here. Outline
      // coverage therefore means covered by either, and is never below fill; all 16 samples give
      // 255, 8 give 127.
      r.outline[i] = static_cast<std::uint8_t>((nOutline + nFill) * 255 / (kSub * kSub));
    }
  return r;
}

std::vector<MarkAtlasLevel> markAtlas() {
  static_assert(kMarkCellUnit * kMarkExtent < kMarkCell / 2.0f, "a mark must stay inside its cell");
  std::vector<MarkAtlasLevel> levels;
  // Cells of 64, 32, 16 and 8 pixels give four levels, 256 to 32 pixels a side. halfSize goes 22,
  // 11, 5.5 and 2.75, and the assert holds since 22 x 1.3 = 28.6 < 32.
  for (int level = 0; (kMarkCell >> level) >= 8; ++level) {
    const int cell = kMarkCell >> level;
    MarkAtlasLevel L;
    L.size = cell * kMarkAtlasCells;
    L.greyAlpha.assign(static_cast<size_t>(L.size) * L.size * 2, 0);
    // Shapes 1..10 (Circle to Bar) go into cells 0..9, row k / 4 and column k % 4; the other six
    // cells stay transparent.
    for (int k = 0; k < static_cast<int>(MarkShape::Bar); ++k) {
      const MarkShape shape = static_cast<MarkShape>(k + 1);
      const int cx = (k % kMarkAtlasCells) * cell, cy = (k / kMarkAtlasCells) * cell;
      const MarkRaster r = rasteriseMark(shape, cx + cell / 2.0f, cy + cell / 2.0f, kMarkCellUnit / (1 << level));
      for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
          const int px = r.x0 + x, py = r.y0 + y;
          // Raster pixels outside the shape's own cell are skipped, so no mark spills into a
          // neighbour.
          if (px < cx || py < cy || px >= cx + cell || py >= cy + cell) continue;
          const size_t i = static_cast<size_t>(y) * r.w + x;
          const int o = r.outline[i], f = r.fill[i];
          std::uint8_t* t = &L.greyAlpha[(static_cast<size_t>(py) * L.size + px) * 2];
          // The rim share (o - f) is grey 20 and the fill share is 255, rounded and scaled by 255.
          // For o = 255, f = 0 this gives 20; for o = 128, f = 0 it gives 10; full fill gives 255.
          t[0] = static_cast<std::uint8_t>((kMarkRimGrey * (o - f) + 255 * f + 127) / 255);
          t[1] = static_cast<std::uint8_t>(o);
        }
    }
    levels.push_back(std::move(L));
  }
  return levels;
}

}  // namespace comforts
