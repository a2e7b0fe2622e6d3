#include "Primitivas.h"

#include <GL/glu.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Lanzador.h"

namespace {
Primitivas p;

typedef void (*Forma)(GLUquadric*, int slices, int stacks);

GLuint lista(Forma dibujar, int slices, int stacks) {
  GLUquadric* q = gluNewQuadric();
  gluQuadricNormals(q, GLU_SMOOTH);
  gluQuadricTexture(q, GL_TRUE);
  GLuint l = glGenLists(1);
  glNewList(l, GL_COMPILE);
  dibujar(q, slices, stacks);
  glEndList();
  gluDeleteQuadric(q);
  return l;
}

GLuint lista(Forma dibujar, int n) { return lista(dibujar, n, n); }

// Smoothly shaded spheres get square facets: more stacks add triangles the
// rasteriser pays for (tiny ones, at a bubble's size) and no outline. A
// cone's stacks are kept. Flat shading and the wire frame draw every stack.
Escalones escalones(Forma dibujar, std::initializer_list<int> facetas, bool esfera) {
  Escalones e;
  for (int n : facetas) {
    e.facetas[e.cuantos] = n;
    e.listas[e.cuantos] = lista(dibujar, n, esfera ? pilasCuadradas(n) : n);
    ++e.cuantos;
  }
  const int fina = e.facetas[e.cuantos - 1];
  e.completa = esfera ? lista(dibujar, fina) : e.listas[e.cuantos - 1];
  return e;
}

EsferaBurbuja crearEsferaBurbuja(float radio) {
  // The radius goes through a global: a capturing lambda is no Forma.
  static float r;
  r = radio;
  auto esfera = [](GLUquadric* q, int s, int t) { gluSphere(q, r, s, t); };
  EsferaBurbuja e;
  e.alta = escalones(esfera, {18, 24, 40}, true);
  e.baja = lista(esfera, 15);
  return e;
}

// Spheres of other creation radii than 1, made as they are first drawn.
std::vector<std::pair<float, EsferaBurbuja>> otrasEsferas;
}  // namespace

void crearPrimitivas() {
  p.esfera = crearEsferaBurbuja(1);
  auto base = [](GLUquadric* q, int s, int t) { gluSphere(q, 1.2, s, t); };
  p.base = escalones(base, {18, 24, 40}, true);
  p.baseBaja = lista(base, 20);
  auto canon = [](GLUquadric* q, int s, int t) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, s, t); };
  p.canon = escalones(canon, {18, 24, 40}, false);
  p.canonBajo = lista(canon, 20);
  auto sol = [](GLUquadric* q, int s, int t) { gluSphere(q, 2, s, t); };
  p.sol = escalones(sol, {24, 40, 70}, true);
  p.solBajo = lista(sol, 30);
  auto fondo = [](GLUquadric* q, int s, int t) { gluSphere(q, 100, s, t); };
  p.fondoAlto = lista(fondo, 60, pilasCuadradas(60));
  p.fondoCompleto = lista(fondo, 60);
  p.fondoBajo = lista(fondo, 20);
  p.particula = escalones([](GLUquadric* q, int s, int t) { gluSphere(q, 0.15, s, t); },
                          {7, 8, 10}, true);
}

int pilasCuadradas(int slices) { return (slices + 3) / 4 * 2; }

int escalonPara(const int* facetas, int cuantos, float radioPx) {
  // n slices leave the outline at most r (1 - cos(pi / n)) inside the circle.
  for (int i = 0; i < cuantos; ++i) {
    const float n = static_cast<float>(facetas[i]);
    if (radioPx * (1 - std::cos(3.14159265f / n)) <= 0.25f) return i;
  }
  return cuantos - 1;
}

float radioEnPixeles(float radio) {
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  const float escala = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
  const float distancia = -m[14];
  if (distancia <= 0.1f) return 1e9f;
  // Pixels per unit at that distance with the game's 45-degree field of view.
  return radio * escala * (vp[3] / 2.0f) / (0.41421356f * distancia);
}

bool relleno() {
  GLint modo[2];
  glGetIntegerv(GL_POLYGON_MODE, modo);
  return modo[0] == GL_FILL;
}

bool facetasVisibles() {
  GLint sombreado;
  glGetIntegerv(GL_SHADE_MODEL, &sombreado);
  return sombreado == GL_FLAT || !relleno();
}

GLuint Escalones::elegir(float radio) const {
  if (facetasVisibles()) return completa;
  return listas[escalonPara(facetas, cuantos, radioEnPixeles(radio))];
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
