// Marks for colour-blind players: one plain symbol per bubble colour, the same
// symbol for the same colour in every edition and in both languages, drawn
// white with a dark outline so that it reads on any colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace comforts {

enum class MarkShape {
  None,  // no mark (a colour name the family does not know)
  Circle,
  Ring,
  Square,
  Diamond,
  Triangle,      // point up
  TriangleDown,  // point down
  Star,
  Cross,    // +
  Saltire,  // x
  Bar,      // a horizontal bar
};

// The family's one table from colour name to shape. Names are matched without
// regard to letter case, in Spanish or English ("rojo", "Red", "celeste",
// "cyan", ...); violet and magenta are one colour here (no edition has both).
MarkShape markShapeFor(const std::string& colourName);

// Every colour name the table knows, with its shape (for tests and manuals).
struct NamedShape {
  const char* name;
  MarkShape shape;
};
const std::vector<NamedShape>& markShapeTable();

const char* markShapeName(MarkShape s);  // "circle", "triangle", ...

// A mark's outline and its fill as triangles (x, y pairs, three points a
// triangle) in the mark's own square from -1 to 1, y up. The outline is the
// fill grown by a fixed width: drawn first in a dark colour, then the fill
// over it in white.
struct MarkGeometry {
  std::vector<float> outline;
  std::vector<float> fill;
};
const MarkGeometry& markGeometry(MarkShape s);

// How far a mark's outline reaches from its centre at most, as a fraction of
// the mark's size (a sharp point's rim reaches furthest).
constexpr float kMarkExtent = 1.3f;

// A mark rasterised in software: coverage 0..255 of the outline and of the
// fill for each pixel of a box whose top-left pixel is (x0, y0), y down.
struct MarkRaster {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<std::uint8_t> outline, fill;
};
// A mark centred at (cx, cy) (pixel coordinates, y down, pixel centres at
// +0.5) whose symbol reaches `halfSize` pixels from the centre (its outline
// up to kMarkExtent times that).
MarkRaster rasteriseMark(MarkShape s, float cx, float cy, float halfSize);

// Every shape drawn once into one picture, for OpenGL to draw each mark as a
// single textured square: 4 x 4 cells of kMarkCell pixels, a shape in cell
// (int(shape) - 1), its symbol reaching kMarkCellUnit pixels from the cell's
// centre. Two bytes a pixel: grey and coverage, the grey already multiplied
// by the coverage (so that filtering never lightens the rim). Each level
// halves the last, down to 8-pixel cells (a mark's smallest size on screen).
constexpr int kMarkCell = 64;
constexpr int kMarkAtlasCells = 4;
constexpr float kMarkCellUnit = 22.0f;
struct MarkAtlasLevel {
  int size = 0;  // pixels a side
  std::vector<std::uint8_t> greyAlpha;
};
std::vector<MarkAtlasLevel> markAtlas();
constexpr std::uint8_t kMarkRimGrey = 20;

}  // namespace comforts
