// A unit sphere cut like a GLU sphere: `rebanadas` slices around the z axis
// and `pilas` stacks from the +z pole to the -z pole, as triangles wound
// counter-clockwise seen from outside. The scene puts all the board's
// bubbles into one batch with it instead of a hundred separate spheres.
#pragma once

#include <vector>

namespace garnet {

struct MallaEsfera {
  std::vector<float> puntos;         // x, y, z on the unit sphere: also the normals
  std::vector<unsigned> triangulos;  // three indices each
};

MallaEsfera mallaEsfera(int rebanadas, int pilas);

}  // namespace garnet
