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

// Filled steps of the spheres are one batch of triangles each (the software
// renderer pays for every one of GLU's strips); where facets show, the full
// list is GLU's own quads, without the triangles' diagonals, and in wire
// frame GLU's lines, which draw each edge once.
EsferaBurbuja crearEsferaBurbuja(float radio) {
  // The radius goes through a global: a capturing lambda is no Shape.
  static float r;
  r = radio;
  auto esfera = [](GLUquadric* q, int s, int t) { gluSphere(q, r, s, t); };
  EsferaBurbuja e;
  e.alta = facets::build([](GLUquadric*, int s, int t) { facets::triangleSphere(r, s, t); },
                         {18, 24, 40}, true, esfera,
                         [](GLUquadric* q, int s, int t) { facets::lineSphere(q, r, s, t); });
  e.baja = lista(esfera, 15);
  return e;
}

// Spheres of other creation radii than 1, made as they are first drawn.
std::vector<std::pair<float, EsferaBurbuja>> otrasEsferas;
}  // namespace

void crearPrimitivas() {
  p.esfera = crearEsferaBurbuja(1);
  auto base = [](GLUquadric* q, int s, int t) { gluSphere(q, 1.2, s, t); };
  p.base = facets::build([](GLUquadric*, int s, int t) { facets::triangleSphere(1.2f, s, t); },
                         {18, 24, 40}, true, base,
                         [](GLUquadric* q, int s, int t) { facets::lineSphere(q, 1.2f, s, t); });
  p.baseBaja = lista(base, 20);
  auto canon = [](GLUquadric* q, int s, int t) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, s, t); };
  p.canon = facets::build(canon, {18, 24, 40}, false);
  p.canonBajo = lista(canon, 20);
  auto sol = [](GLUquadric* q, int s, int t) { gluSphere(q, 2, s, t); };
  p.sol = facets::build([](GLUquadric*, int s, int t) { facets::triangleSphere(2, s, t); },
                        {24, 40, 70}, true, sol,
                        [](GLUquadric* q, int s, int t) { facets::lineSphere(q, 2, s, t); });
  p.solBajo = lista(sol, 30);
  auto fondo = [](GLUquadric* q, int s, int t) { gluSphere(q, 100, s, t); };
  p.fondoAlto = facets::compile(fondo, 60, facets::squareStacks(60));
  p.fondoCompleto = lista(fondo, 60);
  p.fondoLineas = lista([](GLUquadric* q, int s, int t) { facets::lineSphere(q, 100, s, t); }, 60);
  p.fondoBajo = lista(fondo, 20);
  p.particula = facets::build([](GLUquadric*, int s, int t) { facets::triangleSphere(0.15f, s, t); },
                              {7, 8, 10}, true,
                              [](GLUquadric* q, int s, int t) { gluSphere(q, 0.15, s, t); },
                              [](GLUquadric* q, int s, int t) { facets::lineSphere(q, 0.15f, s, t); });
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
