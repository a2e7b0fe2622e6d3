// The fixed geometry of the game screen: the five textured parts of the
// frame around the playfield, the floor, and the launcher base read from
// "extra/base.3ds". Plain numbers that the scene compiles into display lists.
#pragma once

#include <vector>

#include "Modelo3ds.h"

namespace garnet {

struct Vertice {
  float x, y, z;
  float u, v;
};

// A quad, counter-clockwise seen from the side its normal points to.
struct Cara {
  float nx, ny, nz;
  Vertice v[4];
};

// Faces of frame part 1..5 (texture "extra/parteN.jpg"); empty otherwise.
// 5: the top beam, all six faces. 1: the inner faces of both pillars and the
// underside of the left one. 2: the pillars' front faces. 3: their outer
// faces. 4: their back faces and tops, and the underside of the right one.
std::vector<Cara> carasMarco(int parte);
constexpr int NUM_PARTES_MARCO = 5;

// The floor quad at y = -3.3 (x -1..9, z -2..2), facing up.
Cara caraSuelo();

struct TrianguloBase {
  float normal[3];  // (b - a) x (c - a), not normalised
  float uv[3][2];
  float p[3][3];
};

// The triangles of a mesh with a normal each. Faces naming vertices beyond
// the mesh are left out.
std::vector<TrianguloBase> triangulosBase(const MallaBase& malla);

// Reads "extra/base.3ds" into `modeloBase`. A missing file, or one with no
// usable triangle, leaves no triangles; a damaged file keeps what was read.
// Each of these says so on standard error. Gives the triangles to draw.
std::vector<TrianguloBase> cargarBase();

}  // namespace garnet
