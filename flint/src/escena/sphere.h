// Sphere mesh of quads, drawn from client-side arrays at a position in one of
// the pieces' colours.
#pragma once

#include <vector>

class SolidSphere {
 public:
  std::vector<float> vertices;  // 3 per vertex
  std::vector<float> normals;   // 3 per vertex
  std::vector<float> texcoords; // 2 per vertex
  std::vector<unsigned short> indices;  // 4 per quad; rings * sectors * 4 in all

  SolidSphere(float radius, unsigned rings, unsigned sectors);
  // The display list stays with the context until the program ends.
  ~SolidSphere() = default;
  SolidSphere(const SolidSphere&) = delete;
  SolidSphere& operator=(const SolidSphere&) = delete;

  // Sets the material of `color` (1..4 the pieces' colours, 5 black, any
  // other value keeps the current one) and draws the sphere centred at
  // (x, y, z). The mesh is compiled into a display list on the first draw.
  void draw(float x, float y, float z, int color);

  unsigned quads() const { return quads_; }

  // The wire frame's lines: every edge of the quads once (none of length
  // zero), as index pairs.
  std::vector<unsigned short> edges() const;

 private:
  unsigned compile(unsigned mode, const unsigned short* index, int count) const;

  unsigned quads_ = 0;
  unsigned rings_ = 0;
  unsigned lista_ = 0;
  unsigned listaLineas_ = 0;
};

// Sets the front-and-back material of a piece colour (see SolidSphere::draw).
void materialColor(int color);
