// Builds closed solids into a 3DS mesh: solids of revolution, tori and
// boxes. Every surface gets its own vertices, so that averaged vertex
// normals keep the edges between surfaces sharp.
#pragma once

#include <cstdint>
#include <vector>

#include "Model3dsWriter.h"

namespace model3dswriter {

class MeshBuilder {
 public:
  explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

  std::uint16_t vertex(Vec3 p, UV t);
  void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);

  // A closed solid of revolution about z. The profile runs in (radius, z)
  // with the solid on its left-hand side seen from outside, i.e. from the
  // axis at the bottom outwards, up, and back to the axis at the top; the
  // surface normals then point out of the solid.
  void revolve(const std::vector<UV>& profile, int segments);
  // A torus about z: tube of radius `minor` around a circle of radius
  // `major` at height `z0`.
  void torus(float major, float minor, float z0, int segments, int sides);
  // A box standing at radius `r`, angle `angle`, from z0 to z1, with
  // half-widths `radial` and `tangential`.
  void post(float r, float angle, float radial, float tangential, float z0, float z1);

 private:
  Mesh& mesh_;
};

}  // namespace model3dswriter
