#include "Primitivas.h"

#include <GL/glu.h>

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
}  // namespace

void crearPrimitivas() {
  p.esferaAlta = lista([](GLUquadric* q, int n) { gluSphere(q, 1, n, n); }, 40);
  p.esferaMedia = lista([](GLUquadric* q, int n) { gluSphere(q, 1, n, n); }, 24);
  p.esferaChica = lista([](GLUquadric* q, int n) { gluSphere(q, 1, n, n); }, 18);
  p.esferaBaja = lista([](GLUquadric* q, int n) { gluSphere(q, 1, n, n); }, 15);
  p.baseAlta = lista([](GLUquadric* q, int n) { gluSphere(q, 1.2, n, n); }, 40);
  p.baseBaja = lista([](GLUquadric* q, int n) { gluSphere(q, 1.2, n, n); }, 20);
  p.canonAlto = lista([](GLUquadric* q, int n) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, n, n); }, 40);
  p.canonBajo = lista([](GLUquadric* q, int n) { gluCylinder(q, 0.9, 0.1, LARGO_CANON, n, n); }, 20);
  p.solAlto = lista([](GLUquadric* q, int n) { gluSphere(q, 2, n, n); }, 70);
  p.solBajo = lista([](GLUquadric* q, int n) { gluSphere(q, 2, n, n); }, 30);
  p.fondoAlto = lista([](GLUquadric* q, int n) { gluSphere(q, 100, n, n); }, 60);
  p.fondoBajo = lista([](GLUquadric* q, int n) { gluSphere(q, 100, n, n); }, 20);
  p.particula = lista([](GLUquadric* q, int n) { gluSphere(q, 0.15, n, n); }, 10);
}

const Primitivas& primitivas() { return p; }

void material(const float rgba[4]) {
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, rgba);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, rgba);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 10);
}
