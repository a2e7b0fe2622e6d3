// Display lists compiled once and shared by everything that draws the same
// shape (every bubble of one creation radius is the same sphere, scaled).
#pragma once

#include <GL/gl.h>

// A round shape compiled at a few facet counts, the finest last. In smooth
// shading a shape that covers few pixels is drawn with the coarsest count
// whose outline stays within a quarter pixel of the finest one's: the same
// picture for a fraction of the software rasteriser's time. In flat shading
// and in wire frame the facets themselves are the picture, and the full
// count is drawn.
struct Escalones {
  static const int kMax = 4;
  int facetas[kMax] = {};
  GLuint listas[kMax] = {};
  int cuantos = 0;
  GLuint completa = 0;  // the finest count with every stack

  // For a shape of `radio` units around the origin of the current modelview,
  // seen through the game's 45-degree perspective.
  GLuint elegir(float radio) const;
};

// A bubble's sphere: of its creation radius, so that the draw-time scale by
// the bubble's current radius is the only scale its normals see.
struct EsferaBurbuja {
  Escalones alta;   // 18, 24 and 40 slices; in full 40 x 40
  GLuint baja = 0;  // 15 x 15: low quality
};

struct Primitivas {
  // Smooth shading's steps of spheres have half as many stacks as slices
  // (see pilasCuadradas).
  EsferaBurbuja esfera;           // radius 1: every bubble but the menu cursors
  Escalones base;                 // launcher sphere r 1.2: 18, 24 and 40
  GLuint baseBaja = 0;            // 20
  Escalones canon;                // barrel cone, base radius 0.9: 18, 24 and 40
  GLuint canonBajo = 0;           // 20
  Escalones sol;                  // sun r 2: 24, 40 and 70
  GLuint solBajo = 0;             // 30
  // Sky sphere r 100 around the camera: 60 x 30 in smooth shading, where
  // its facets never show; 60 x 60 where they do; 20 x 20 in low quality.
  GLuint fondoAlto = 0, fondoCompleto = 0, fondoBajo = 0;
  Escalones particula;            // r 0.15: 7, 8 and 10
};

// Builds the lists; needs a current GL context.
void crearPrimitivas();
const Primitivas& primitivas();

// The sphere for bubbles created with `radio`: radius 1 is built with the
// others, any other radius is compiled on first use.
const EsferaBurbuja& esferaBurbuja(float radio);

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

// Whether polygons are filled (not wire frame). Back faces are skipped only
// then: a wire frame shows whole meshes.
bool relleno();
// Whether facets show: flat shading or wire frame.
bool facetasVisibles();

// Sets an ambient-and-diffuse and specular material, shininess 10.
void material(const float rgba[4]);
