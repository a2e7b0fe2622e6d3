// Display lists compiled once at start-up and shared by everything that draws
// the same shape (every bubble is the same unit sphere, scaled).
#pragma once

#include <GL/gl.h>

#include "FacetSteps.h"

using Escalones = facets::Steps;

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

// Sets an ambient-and-diffuse and specular material, shininess 10.
void material(const float rgba[4]);
