#include "Primitivas.h"

#include <GL/glu.h>

#include <cmath>
#include <initializer_list>

#include "Lanzador.h"

namespace {
Primitivas p;

GLuint lista(void (*dibujar)(GLUquadric*, int), int n) {
  GLUquadric* q = gluNewQuadric();
  gluQuadricNormals(q, GLU_SMOOTH);
  gluQuadricTexture(q, GL_TRUE);
  GLuint l = glGenLists(1);
  glNewList(l, GL_COMPILE);
  dibujar(q, n);
  glEndList();
  gluDeleteQuadric(q);
  return l;
}

Escalones escalones(void (*dibujar)(GLUquadric*, int), std::initializer_list<int> facetas) {
  Escalones e;
  for (int n : facetas) {
    e.facetas[e.cuantos] = n;
    e.listas[e.cuantos] = lista(dibujar, n);
    ++e.cuantos;
  }
  return e;
}
}  // namespace

void crearPrimitivas() {
  p.esfera = escalones([](GLUquadric* q, int n) { gluSphere(q, 1, n, n); }, {18, 24, 40});
  p.esferaBaja = lista([](GLUquadric* q, int n) { gluSphere(q, 1, n, n); }, 15);
  p.base = escalones([](GLUquadric* q, int n) { gluSphere(q, 1.2, n, n); }, {18, 24, 40});
  p.baseBaja = lista([](GLUquadric* q, int n) { gluSphere(q, 1.2, n, n); }, 20);
  p.canon = escalones([](GLUquadric* q, int n) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, n, n); },
                      {18, 24, 40});
  p.canonBajo = lista([](GLUquadric* q, int n) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, n, n); }, 20);
  p.sol = escalones([](GLUquadric* q, int n) { gluSphere(q, 2, n, n); }, {24, 40, 70});
  p.solBajo = lista([](GLUquadric* q, int n) { gluSphere(q, 2, n, n); }, 30);
  p.fondoAlto = lista([](GLUquadric* q, int n) { gluSphere(q, 100, n, n); }, 60);
  p.fondoBajo = lista([](GLUquadric* q, int n) { gluSphere(q, 100, n, n); }, 20);
  p.particula = escalones([](GLUquadric* q, int n) { gluSphere(q, 0.15, n, n); }, {7, 8, 10});
}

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

GLuint Escalones::elegir(float radio) const {
  // A wire frame shows every facet: there the count itself is the picture.
  GLint modo[2];
  glGetIntegerv(GL_POLYGON_MODE, modo);
  if (modo[0] != GL_FILL) return listas[cuantos - 1];
  return listas[escalonPara(facetas, cuantos, radioEnPixeles(radio))];
}

const Primitivas& primitivas() { return p; }

void material(const float rgba[4]) {
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, rgba);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, rgba);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 10);
}
