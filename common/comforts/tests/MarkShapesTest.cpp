/*
 * Checks the mark shapes: the symbol each colour name maps to, each shape's triangle geometry, its
 * rasterised coverage, and the atlas picture of all shapes. kEditions lists every edition's colour
 * names. Each edition's colours must map to distinct shapes that still differ when drawn at the
 * smallest size. inTriangles is an independent point-in-triangle test for comparing rasters
 * against geometry, and picture renders a raster as text for failure messages.
 */
#include "MarkShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace comforts {
namespace {

// The colour names each edition uses, as its levels and pictures name them.
struct Edition {
  const char* name;
  std::vector<std::string> colours;
};
// Colour names per edition, spelt as each edition spells them, including mixed case and both
// languages.
const std::vector<Edition> kEditions = {
    {"amber", {"rojo", "verde", "azul"}},
    {"basalt", {"black", "red", "green", "yellow", "blue", "violet", "cyan", "white"}},
    {"cobalt", {"red", "blue", "green", "yellow", "orange"}},
    {"dolomite", {"gris", "blanco", "amarillo", "rojo", "verde", "azul"}},
    {"emerald", {"red", "yellow", "blue", "green", "black", "magenta", "grey", "orange"}},
    {"flint", {"blue", "red", "cyan", "yellow"}},
    {"garnet", {"Rojo", "Azul", "Verde", "Amarillo", "Violeta", "Celeste"}},
};

// No colour may map to None, and no two colours of one edition may share a shape; set insertion
// fails on a repeat.
TEST(MarkShapes, EveryEditionsColoursHaveShapesAllDifferent) {
  for (const Edition& e : kEditions) {
    std::set<MarkShape> seen;
    for (const std::string& c : e.colours) {
      const MarkShape s = markShapeFor(c);
      EXPECT_NE(s, MarkShape::None) << e.name << " " << c;
      EXPECT_TRUE(seen.insert(s).second) << e.name << ": " << c << " repeats " << markShapeName(s);
    }
  }
}

// Names in either language, any letter case and surrounding spaces give one shape; magenta shares
// violet's shape. Each group must differ from the others, and names that are unknown, empty,
// numeric or merely close like "rojizo" give None.
TEST(MarkShapes, OneColourHasOneShapeInBothLanguagesAndAnyCase) {
  const std::vector<std::vector<std::string>> same = {
      {"red", "rojo", "Rojo", "RED"},      {"green", "verde", "Verde"},   {"blue", "azul", "Azul"},
      {"yellow", "amarillo", "Amarillo"},  {"orange", "naranja"},         {"violet", "violeta", "Violeta", "magenta"},
      {"cyan", "celeste", "Celeste"},      {"white", "blanco"},           {"black", "negro"},
      {"grey", "gray", "gris", " Gris "},
  };
  std::set<MarkShape> groups;
  for (const auto& names : same) {
    for (const std::string& n : names) EXPECT_EQ(markShapeFor(n), markShapeFor(names[0])) << n;
    EXPECT_TRUE(groups.insert(markShapeFor(names[0])).second) << names[0];
  }
  for (const char* unknown : {"", "unknown", "rojizo", "0"}) EXPECT_EQ(markShapeFor(unknown), MarkShape::None);
}

// Each shape that appears in markShapeTable, taken once even when several names map to it, in the
// set's order.
std::vector<MarkShape> allShapes() {
  std::set<MarkShape> s;
  for (const NamedShape& n : markShapeTable()) s.insert(n.shape);
  return {s.begin(), s.end()};
}

// Geometry is a flat list of triangles, three x,y pairs or six floats each. The fill must stay
// within the unit square and the outline within kMarkExtent, each with a small float tolerance.
TEST(MarkShapes, GeometryStaysInsideTheMarksSquare) {
  for (MarkShape s : allShapes()) {
    const MarkGeometry& g = markGeometry(s);
    ASSERT_FALSE(g.fill.empty()) << markShapeName(s);
    ASSERT_EQ(g.fill.size() % 6, 0u);
    ASSERT_EQ(g.outline.size() % 6, 0u);
    for (float v : g.fill) EXPECT_LE(std::abs(v), 1.0001f) << markShapeName(s);
    for (float v : g.outline) EXPECT_LE(std::abs(v), kMarkExtent + 0.0001f) << markShapeName(s);
  }
}

// Declared here so failure messages above its definition can draw a raster.
std::string picture(const MarkRaster& r);

// For each whole triangle, the signs of the point's cross products against the three edges are
// compared. The point counts as inside, edges included, when the signs do not mix, and any one
// triangle holding it is enough. The i + 5 bound skips a trailing partial triangle.
bool inTriangles(const std::vector<float>& t, float x, float y) {
  for (size_t i = 0; i + 5 < t.size(); i += 6) {
    const float d1 = (x - t[i + 2]) * (t[i + 1] - t[i + 3]) - (t[i] - t[i + 2]) * (y - t[i + 3]);
    const float d2 = (x - t[i + 4]) * (t[i + 3] - t[i + 5]) - (t[i + 2] - t[i + 4]) * (y - t[i + 5]);
    const float d3 = (x - t[i]) * (t[i + 5] - t[i + 1]) - (t[i + 4] - t[i]) * (y - t[i + 1]);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// Fill points are sampled on a 0.02 grid. For each one, eight neighbours at distance 0.12 and
// 45-degree steps (0.785398 rad) must all lie in the outline triangles.
TEST(MarkShapes, TheOutlineSurroundsTheFillEverywhere) {
  // Whatever side of the symbol, the dark rim is there: every point near the
  // fill is covered by the outline.
  const float reach = 0.12f;
  for (MarkShape s : allShapes()) {
    const MarkGeometry& g = markGeometry(s);
    int uncovered = 0;
    for (float y = -1.1f; y <= 1.1f; y += 0.02f)
      for (float x = -1.1f; x <= 1.1f; x += 0.02f) {
        if (!inTriangles(g.fill, x, y)) continue;
        for (int k = 0; k < 8; ++k) {
          const float a = k * 0.785398f, px = x + reach * std::cos(a), py = y + reach * std::sin(a);
          if (!inTriangles(g.outline, px, py)) ++uncovered;
        }
      }
    EXPECT_EQ(uncovered, 0) << markShapeName(s);
  }
}

// Each pixel centre is mapped back to the mark's unit coordinates and compared with the fill
// triangles. Coverage below 64 inside or above 192 outside is a mismatch; values in between are
// allowed on edges. More than 30 inside pixels rules out an empty or tiny raster passing
// trivially.
TEST(MarkShapes, RasterMatchesTheShapesTriangles) {
  // Off the pixel grid, so that no pixel centre falls on an edge.
  const float half = 10, cx = 0.37f, cy = 0.21f;
  for (MarkShape s : allShapes()) {
    const MarkGeometry& g = markGeometry(s);
    const MarkRaster r = rasteriseMark(s, cx, cy, half);
    int mismatched = 0, inside = 0;
    for (int py = 0; py < r.h; ++py)
      for (int px = 0; px < r.w; ++px) {
        // y is negated because raster rows run downward while the geometry's y runs upward.
        const float x = (r.x0 + px + 0.5f - cx) / half, y = -(r.y0 + py + 0.5f - cy) / half;
        const bool tri = inTriangles(g.fill, x, y);
        const std::uint8_t cov = r.fill[static_cast<size_t>(py) * r.w + px];
        inside += tri;
        // Pixels the edge crosses may go either way.
        if (tri && cov < 64) ++mismatched;
        if (!tri && cov > 192) ++mismatched;
      }
    EXPECT_EQ(mismatched, 0) << markShapeName(s) << "\n" << picture(r);
    EXPECT_GT(inside, 30) << markShapeName(s);
  }
}

// Each level halves the cell size; its square side is cell * kMarkAtlasCells, with two bytes per
// pixel, grey then alpha. Cell k holds the shape whose value is k + 1. Cells past Bar's value must
// stay empty, while used cells must cover more than an eighth of their area.
TEST(MarkShapes, TheShapesPictureHoldsEachShapeInItsOwnCellAtEveryLevel) {
  const std::vector<MarkAtlasLevel> levels = markAtlas();
  ASSERT_EQ(levels.size(), 4u);  // cells of 64, 32, 16 and 8 pixels
  for (size_t l = 0; l < levels.size(); ++l) {
    const MarkAtlasLevel& L = levels[l];
    const int cell = kMarkCell >> l;
    ASSERT_EQ(L.size, cell * kMarkAtlasCells);
    ASSERT_EQ(L.greyAlpha.size(), static_cast<size_t>(L.size) * L.size * 2);
    auto at = [&](int x, int y) { return &L.greyAlpha[(static_cast<size_t>(y) * L.size + x) * 2]; };
    for (int k = 0; k < kMarkAtlasCells * kMarkAtlasCells; ++k) {
      const int x0 = (k % kMarkAtlasCells) * cell, y0 = (k / kMarkAtlasCells) * cell;
      const MarkShape shape = static_cast<MarkShape>(k + 1);
      // Shapes with values up to and including Bar have cells; later cells are empty.
      const bool used = k < static_cast<int>(MarkShape::Bar);
      int covered = 0;
      for (int y = y0; y < y0 + cell; ++y)
        for (int x = x0; x < x0 + cell; ++x) {
          covered += at(x, y)[1] > 0;
          EXPECT_LE(at(x, y)[0], at(x, y)[1]) << "grey is premultiplied";
          const bool border = x == x0 || y == y0 || x == x0 + cell - 1 || y == y0 + cell - 1;
          // The empty border of each cell is checked only at the full-size level.
          if (border && l == 0) {
            EXPECT_EQ(at(x, y)[1], 0) << "cell " << k << " stays inside";
          }
        }
      if (!used) {
        EXPECT_EQ(covered, 0) << "cell " << k;
        continue;
      }
      EXPECT_GT(covered, cell * cell / 8) << markShapeName(shape) << " level " << l;
    }
  }
  // A filled shape is white and opaque at its centre; a ring is open there.
  const MarkAtlasLevel& L0 = levels[0];
  // The middle pixel of a shape's cell at level 0, found from the same cell layout as above.
  auto centre = [&](MarkShape s) {
    const int k = static_cast<int>(s) - 1;
    const int x = (k % kMarkAtlasCells) * kMarkCell + kMarkCell / 2, y = (k / kMarkAtlasCells) * kMarkCell + kMarkCell / 2;
    return &L0.greyAlpha[(static_cast<size_t>(y) * L0.size + x) * 2];
  };
  EXPECT_EQ(centre(MarkShape::Square)[0], 255);
  EXPECT_EQ(centre(MarkShape::Square)[1], 255);
  EXPECT_EQ(centre(MarkShape::Ring)[1], 0);
}

// '#' for fill, '+' for outline only, '.' for neither.
std::string picture(const MarkRaster& r) {
  std::string s;
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      const size_t i = static_cast<size_t>(y) * r.w + x;
      // A pixel at or above half coverage in the fill shows as fill even when the outline also
      // covers it.
      s += r.fill[i] >= 128 ? '#' : r.outline[i] >= 128 ? '+' : '.';
    }
    s += '\n';
  }
  return s;
}

// Every pair of one edition's colours is rasterised at half size 5 around the origin. The fill
// masks, thresholded at 128, must differ in at least 12 pixels. Equal widths are asserted because
// the masks are compared index by index on the same grid.
TEST(MarkShapes, ShapesStayApartAtTheSmallestSizeOnScreen) {
  // The least half size the games draw a mark at is five pixels: the
  // symbols of one edition must still differ in many whole pixels there.
  const float half = 5.0f;
  for (const Edition& e : kEditions)
    for (size_t a = 0; a < e.colours.size(); ++a)
      for (size_t b = a + 1; b < e.colours.size(); ++b) {
        const MarkRaster ra = rasteriseMark(markShapeFor(e.colours[a]), 0, 0, half);
        const MarkRaster rb = rasteriseMark(markShapeFor(e.colours[b]), 0, 0, half);
        ASSERT_EQ(ra.w, rb.w);
        int differ = 0;
        for (size_t i = 0; i < ra.fill.size(); ++i) differ += (ra.fill[i] >= 128) != (rb.fill[i] >= 128);
        EXPECT_GE(differ, 12) << e.name << ": " << e.colours[a] << " vs " << e.colours[b] << "\n"
                              << picture(ra) << "\n" << picture(rb);
      }
}

// With the centre at (10.5, 20.5) and half size 8, the raster must span at least x = 2 to 19. The
// outline covers at least as much as the fill at every pixel, and at least 20 pixels each of fill
// and rim-only are required. None, or a half size of zero, gives an empty raster.
TEST(MarkShapes, RasterHasADarkRimAroundTheWhiteSymbol) {
  for (MarkShape s : allShapes()) {
    const MarkRaster r = rasteriseMark(s, 10.5f, 20.5f, 8);
    SCOPED_TRACE(markShapeName(s));
    ASSERT_GT(r.w, 0);
    EXPECT_LE(r.x0, 10 - 8);
    EXPECT_GE(r.x0 + r.w, 11 + 8);
    int fill = 0, rimOnly = 0;
    for (size_t i = 0; i < r.fill.size(); ++i) {
      EXPECT_GE(r.outline[i], r.fill[i]);  // the outline lies under the whole fill
      fill += r.fill[i] >= 128;
      rimOnly += r.outline[i] >= 128 && r.fill[i] < 128;
    }
    EXPECT_GE(fill, 20);
    EXPECT_GE(rimOnly, 20);
  }
  EXPECT_EQ(rasteriseMark(MarkShape::None, 0, 0, 8).w, 0);
  EXPECT_EQ(rasteriseMark(MarkShape::Circle, 0, 0, 0).w, 0);
}

}  // namespace
}  // namespace comforts
