// Display lists compiled once at start-up and shared by everything that draws
// the same shape (every bubble is the same unit sphere, scaled).
#pragma once

#include <GL/gl.h>

// A round shape compiled at a few facet counts, the finest last. A shape that
// covers few pixels is drawn with the coarsest count whose outline stays
// within a quarter pixel of the finest one's: the same picture for a fraction
// of the software rasteriser's time.
struct Escalones {
  static const int kMax = 4;
  int facetas[kMax] = {};
  GLuint listas[kMax] = {};
  int cuantos = 0;
  GLuint alambre = 0;  // the finest count with every stack: the wire frame's facets

  // For a shape of `radio` units around the origin of the current modelview,
  // seen through the game's 45-degree perspective; `alambre` in wire frame.
  GLuint elegir(float radio) const;
};

struct Primitivas {
  // Spheres' steps have half as many stacks as slices (see pilasCuadradas).
  Escalones esfera;               // unit sphere: 18, 24 and 40 slices
  GLuint esferaBaja = 0;          // 15: low quality
  Escalones base;                 // launcher sphere r 1.2: 18, 24 and 40
  GLuint baseBaja = 0;            // 20
  Escalones canon;                // barrel cone, base radius 0.9: 18, 24 and 40
  GLuint canonBajo = 0;           // 20
  Escalones sol;                  // sun r 2: 24, 40 and 70
  GLuint solBajo = 0;             // 30
  GLuint fondoAlto = 0, fondoBajo = 0;  // sky sphere r 100 around the camera: 60 x 30, 20 x 20
  Escalones particula;            // r 0.15: 7, 8 and 10
};

// Builds the lists; needs a current GL context.
void crearPrimitivas();
const Primitivas& primitivas();

// Stacks for a sphere of `slices` slices whose facets are as tall as they are
// wide: stacks span half the angle slices do. Rounded up to even so that the
// equator, the outline of a sphere facing the camera, stays a ring of vertices.
int pilasCuadradas(int slices);

// Of `facetas` (ascending), the index of the first whose outline stays within
// a quarter pixel of a circle `radioPx` pixels across; the last when none does.
int escalonPara(const int* facetas, int cuantos, float radioPx);

// Radius in pixels of `radio` units at the origin of the current modelview;
// a huge value when the origin is at or behind the eye.
float radioEnPixeles(float radio);

// Whether polygons are filled (not wire frame). Back faces are skipped and
// facet steps used only then: a wire frame shows whole meshes.
bool relleno();

// Sets an ambient-and-diffuse and specular material, shininess 10.
void material(const float rgba[4]);
