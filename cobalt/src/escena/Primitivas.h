// Display lists compiled once at start-up and shared by everything that draws
// the same shape (every bubble is the same unit sphere, scaled).
#pragma once

#include <GL/gl.h>

struct Primitivas {
  GLuint esferaAlta = 0, esferaBaja = 0;      // unit sphere, 40 and 15 subdivisions
  GLuint esferaMedia = 0, esferaChica = 0;    // 24 and 18: high quality for small spheres
  GLuint baseAlta = 0, baseBaja = 0;          // launcher sphere r 1.2, 40 and 20
  GLuint canonAlto = 0, canonBajo = 0;        // barrel cone, 40 and 20
  GLuint solAlto = 0, solBajo = 0;            // sun r 2, 70 and 30
  GLuint fondoAlto = 0, fondoBajo = 0;        // sky sphere r 100, 60 and 20
  GLuint particula = 0;                       // r 0.15, 10
};

// Builds the lists; needs a current GL context.
void crearPrimitivas();
const Primitivas& primitivas();

// Sets an ambient-and-diffuse and specular material, shininess 10.
void material(const float rgba[4]);
