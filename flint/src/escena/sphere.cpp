/*
 * Builds a sphere of quads as flat arrays of positions, normals and texture coordinates, and draws
 * it at a point in a piece colour. The constructor fills the arrays and the quad indices ring by
 * ring. On the first draw in each mode, draw records the mesh into a display list through compile:
 * the quads for filled or flat-shaded drawing, and the edge pairs from edges for a smooth wire
 * frame. Each list is then reused by every later draw in that mode.
 */
#include "sphere.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

// Vertex (r, s) sits at index r * sectors + s. rings and sectors must each be at least 2, because
// R and S divide by them less one, and rings * sectors must stay within 65536 to fit the unsigned
// short indices.
SolidSphere::SolidSphere(float radius, unsigned rings, unsigned sectors) {
  const float pi = 3.14159265358979f;
  const float R = 1.0f / static_cast<float>(rings - 1);
  const float S = 1.0f / static_cast<float>(sectors - 1);
  vertices.reserve(rings * sectors * 3);
  normals.reserve(rings * sectors * 3);
  texcoords.reserve(rings * sectors * 2);
  for (unsigned r = 0; r < rings; ++r) {
    for (unsigned s = 0; s < sectors; ++s) {
      // At r = 0 and r = rings - 1, sin(pi * r * R) is 0, so every vertex of those two rings lands
      // on a pole.
      const float y = std::sin(-pi / 2 + pi * r * R);
      const float x = std::cos(2 * pi * s * S) * std::sin(pi * r * R);
      const float z = std::sin(2 * pi * s * S) * std::sin(pi * r * R);
      texcoords.push_back(s * S);
      texcoords.push_back(r * R);
      vertices.push_back(x * radius);
      vertices.push_back(y * radius);
      vertices.push_back(z * radius);
      normals.push_back(x);
      normals.push_back(y);
      normals.push_back(z);
    }
  }
  // Only (rings - 1) * (sectors - 1) quads are filled, 121 for the 12 x 12 mesh; quads_ keeps that
  // count, and draw uses no more indices than that.
  indices.assign(rings * sectors * 4, 0);
  unsigned k = 0;
  for (unsigned r = 0; r + 1 < rings; ++r) {
    for (unsigned s = 0; s + 1 < sectors; ++s) {
      indices[k++] = static_cast<unsigned short>(r * sectors + s);
      indices[k++] = static_cast<unsigned short>(r * sectors + s + 1);
      indices[k++] = static_cast<unsigned short>((r + 1) * sectors + s + 1);
      indices[k++] = static_cast<unsigned short>((r + 1) * sectors + s);
    }
  }
  quads_ = k / 4;
  rings_ = rings;
}

void materialColor(int color) {
  static const float difusa[6][4] = {{0, 0, 0, 1},   {0, 0, 0.6f, 1}, {0.6f, 0, 0, 1},
                                     {0, 0.6f, 0.6f, 1}, {0.6f, 0.6f, 0, 1}, {0, 0, 0, 1}};
  static const float especular[6][4] = {{0, 0, 0, 1},   {0, 0, 0.9f, 1}, {0.9f, 0, 0, 1},
                                        {0, 0.9f, 0.9f, 1}, {0.9f, 0.9f, 0, 1}, {0, 0, 0, 1}};
  static const float ambiente[4] = {0, 0, 0, 1};
  // Any colour outside 1..5 returns before touching GL, so the current material stays.
  if (color < 1 || color > 5) return;
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambiente);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, difusa[color]);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, especular[color]);
}

namespace {
// A smooth wire frame: there the quads' edges can be drawn as lines (in flat
// shading a quad's edges take the quad's one colour, a line's its own end's).
bool smoothLines() {
  GLint mode[2], model;
  glGetIntegerv(GL_POLYGON_MODE, mode);
  glGetIntegerv(GL_SHADE_MODEL, &model);
  return mode[0] == GL_LINE && model == GL_SMOOTH;
}
}  // namespace

unsigned SolidSphere::compile(unsigned mode, const unsigned short* index, int count) const {
  // The arrays are read when glDrawElements is compiled, so the list holds the mesh itself; the
  // client state pushed around it is restored for the caller.
  const unsigned lista = glGenLists(1);
  glNewList(lista, GL_COMPILE);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, vertices.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
  glTexCoordPointer(2, GL_FLOAT, 0, texcoords.data());
  glDrawElements(mode, count, GL_UNSIGNED_SHORT, index);
  glPopClientAttrib();
  glEndList();
  return lista;
}

void SolidSphere::draw(float x, float y, float z, int color) {
  materialColor(color);
  unsigned lista;
  // The list is chosen by the polygon and shade modes current at each call, so one sphere follows
  // the render switches frame to frame.
  if (smoothLines()) {
    // The wire frame: the quads' outlines, each edge once (quads in line mode
    // draw every inner edge twice, and the software renderer pays per line).
    if (!listaLineas_) {
      const std::vector<unsigned short> lines = edges();
      listaLineas_ = compile(GL_LINES, lines.data(), static_cast<int>(lines.size()));
    }
    lista = listaLineas_;
  } else {
    if (!lista_) lista_ = compile(GL_QUADS, indices.data(), static_cast<int>(quads_ * 4));
    lista = lista_;
  }
  glPushMatrix();
  glTranslatef(x, y, z);
  glCallList(lista);
  glPopMatrix();
}

std::vector<unsigned short> SolidSphere::edges() const {
  // sectors is recovered from the vertex count: 144 vertices over 12 rings give 12.
  const unsigned sectors = rings_ ? static_cast<unsigned>(vertices.size() / 3 / rings_) : 0;
  std::vector<unsigned short> lines;
  // A ring's edges (none at the poles, where the ring is one point), then
  // the edges from each ring to the next.
  for (unsigned r = 0; r < rings_; ++r) {
    // For 12 x 12 this yields 10 rings of 11 edges plus 11 gaps of 12 edges, 242 lines in all.
    const bool pole = r == 0 || r + 1 == rings_;
    for (unsigned s = 0; !pole && s + 1 < sectors; ++s) {
      lines.push_back(static_cast<unsigned short>(r * sectors + s));
      lines.push_back(static_cast<unsigned short>(r * sectors + s + 1));
    }
    for (unsigned s = 0; r + 1 < rings_ && s < sectors; ++s) {
      lines.push_back(static_cast<unsigned short>(r * sectors + s));
      lines.push_back(static_cast<unsigned short>((r + 1) * sectors + s));
    }
  }
  return lines;
}
