#include "Primitivas.h"

#include <GL/glu.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Lanzador.h"

namespace {
Primitivas p;

// Low quality: one list, as many stacks as slices.
GLuint lista(facets::Shape dibujar, int n) { return facets::compile(dibujar, n, n); }

EsferaBurbuja crearEsferaBurbuja(float radio) {
  // The radius goes through a global: a capturing lambda is no Shape.
  static float r;
  r = radio;
  auto esfera = [](GLUquadric* q, int s, int t) { gluSphere(q, r, s, t); };
  EsferaBurbuja e;
  e.alta = facets::build(esfera, {18, 24, 40}, true);
  e.baja = lista(esfera, 15);
  return e;
}

// Spheres of other creation radii than 1, made as they are first drawn.
std::vector<std::pair<float, EsferaBurbuja>> otrasEsferas;
}  // namespace

void crearPrimitivas() {
  p.esfera = crearEsferaBurbuja(1);
  auto base = [](GLUquadric* q, int s, int t) { gluSphere(q, 1.2, s, t); };
  p.base = facets::build(base, {18, 24, 40}, true);
  p.baseBaja = lista(base, 20);
  auto canon = [](GLUquadric* q, int s, int t) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, s, t); };
  p.canon = facets::build(canon, {18, 24, 40}, false);
  p.canonBajo = lista(canon, 20);
  auto sol = [](GLUquadric* q, int s, int t) { gluSphere(q, 2, s, t); };
  p.sol = facets::build(sol, {24, 40, 70}, true);
  p.solBajo = lista(sol, 30);
  auto fondo = [](GLUquadric* q, int s, int t) { gluSphere(q, 100, s, t); };
  p.fondoAlto = facets::compile(fondo, 60, facets::squareStacks(60));
  p.fondoCompleto = lista(fondo, 60);
  p.fondoBajo = lista(fondo, 20);
  p.particula = facets::build([](GLUquadric* q, int s, int t) { gluSphere(q, 0.15, s, t); },
                          {7, 8, 10}, true);
}

const Primitivas& primitivas() { return p; }

const EsferaBurbuja& esferaBurbuja(float radio) {
  if (radio == 1) return p.esfera;
  for (const auto& e : otrasEsferas)
    if (e.first == radio) return e.second;
  otrasEsferas.emplace_back(radio, crearEsferaBurbuja(radio));
  return otrasEsferas.back().second;
}

void material(const float rgba[4]) {
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, rgba);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, rgba);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 10);
}
