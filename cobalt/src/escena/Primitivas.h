// Display lists compiled once and shared by everything that draws the same
// shape (every bubble of one creation radius is the same sphere, scaled).
#pragma once

#include <GL/gl.h>

#include "FacetSteps.h"

using Escalones = facets::Steps;

// A bubble's sphere: of its creation radius, so that the draw-time scale by
// the bubble's current radius is the only scale its normals see.
struct EsferaBurbuja {
  Escalones alta;   // 18, 24 and 40 slices; in full 40 x 40
  GLuint baja = 0;  // 15 x 15: low quality
};

struct Primitivas {
  // Smooth shading's steps of spheres have half as many stacks as slices
  // (see facets::squareStacks).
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
  GLuint fondoLineas = 0;         // 60 x 60 as lines: smooth wire frame
  Escalones particula;            // r 0.15: 7, 8 and 10
};

// Builds the lists; needs a current GL context.
void crearPrimitivas();
const Primitivas& primitivas();

// The sphere for bubbles created with `radio`: radius 1 is built with the
// others, any other radius is compiled on first use.
const EsferaBurbuja& esferaBurbuja(float radio);

// Sets an ambient-and-diffuse and specular material, shininess 10.
void material(const float rgba[4]);
