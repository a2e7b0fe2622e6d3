#include "Escena.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace garnet {
namespace {

struct Luz {
  GLfloat ambiente[4] = {0, 0, 0, 1};
  GLfloat difusa[4] = {1, 1, 1, 1};
  GLfloat especular[4] = {1, 1, 1, 1};
  GLfloat posicion[4] = {0, 0, 1, 0};
};

const float kCentro[3] = {4, 3, 0};
const float kOjoInicial[3] = {4, 8, 20};

float ojo[3] = {kOjoInicial[0], kOjoInicial[1], kOjoInicial[2]};
float guinada = 0, cabeceo = 0;  // kept across levels
Luz luz;                         // kept across levels
GLuint listaEsfera = 0;

void esfera(const BolaJuego& b) {
  glColor3f(b.color->r, b.color->g, b.color->b);
  glPushMatrix();
  glTranslatef(b.x, b.y, b.z);
  glCallList(listaEsfera);
  glPopMatrix();
}

// The side limits and the ceiling the shot meets, as thin lines.
void dibujarMarco() {
  glDisable(GL_LIGHTING);
  glColor3f(0.45f, 0.45f, 0.5f);
  glBegin(GL_LINE_STRIP);
  glVertex3f(-1.0f, -3.3f, 0.0f);
  glVertex3f(-1.0f, 10.0f, 0.0f);
  glVertex3f(9.0f, 10.0f, 0.0f);
  glVertex3f(9.0f, -3.3f, 0.0f);
  glEnd();
  glEnable(GL_LIGHTING);
}

void dibujarMira(const Lanzador& l) {
  glDisable(GL_LIGHTING);
  glLineWidth(5);
  glColor3f(1, 1, 1);
  glBegin(GL_LINES);
  glVertex3f(Lanzador::X0, Lanzador::Y0, 0);
  glVertex3f(Lanzador::X0 + l.direccionMira.x, Lanzador::Y0 + l.direccionMira.y,
             l.direccionMira.z);
  glEnd();
  glLineWidth(1);
  glEnable(GL_LIGHTING);
}

void dibujarHud(const Lanzador& l) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, 0.1, 10);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor3f(0.12f, 0.12f, 0.18f);
  glBegin(GL_QUADS);
  glVertex3f(-1, -1, -1);
  glVertex3f(1, -1, -1);
  glVertex3f(1, -0.65f, -1);
  glVertex3f(-1, -0.65f, -1);
  glEnd();
  if (l.bolaSiguiente) {
    const Color& c = *l.bolaSiguiente->color;
    glColor3f(c.r, c.g, c.b);
    glTranslatef(-0.32f, -0.73f, -1);
    glScalef(0.12f, 0.12f, 0.12f);  // the list is radius 0.5: 0.06 here
    glCallList(listaEsfera);
  }
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace

void iniciarEscena() {
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_NORMALIZE);
  glEnable(GL_BLEND);
  // A new context has no lists: the old name means nothing now.
  listaEsfera = glGenLists(1);
  GLUquadric* q = gluNewQuadric();
  glNewList(listaEsfera, GL_COMPILE);
  gluSphere(q, 0.5, 20, 20);
  glEndList();
  gluDeleteQuadric(q);
  detenerParticulas();
}

void reiniciarCamara() {
  for (int i = 0; i < 3; ++i) ojo[i] = kOjoInicial[i];
}

void dibujarEscena(const Tablero& tablero, const Lanzador& lanzador, const Partida& partida) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 4.0 / 3.0, 0.1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(ojo[0], ojo[1], ojo[2], kCentro[0], kCentro[1], kCentro[2], 0, 1, 0);

  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glLightfv(GL_LIGHT0, GL_AMBIENT, luz.ambiente);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, luz.difusa);
  glLightfv(GL_LIGHT0, GL_SPECULAR, luz.especular);
  glLightfv(GL_LIGHT0, GL_POSITION, luz.posicion);
  glEnable(GL_LIGHT0);
  glPolygonMode(GL_FRONT_AND_BACK, partida.alambre ? GL_LINE : GL_FILL);
  glShadeModel(partida.sombreadoPlano ? GL_FLAT : GL_SMOOTH);

  dibujarMarco();
  dibujarMira(lanzador);
  if (lanzador.bolaDisparo) esfera(*lanzador.bolaDisparo);
  for (int i = 0; i < Tablero::FILAS; ++i)
    for (int j = 0; j < Tablero::COLUMNAS; ++j)
      if (const BolaJuego* b = tablero.bola(i, j)) esfera(*b);

  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  dibujarHud(lanzador);
}

void presetLuz(int tecla) {
  Luz l;
  switch (tecla) {
    case 2:
      l.difusa[1] = l.difusa[2] = 0;
      break;
    case 3:
      l.posicion[0] = l.posicion[1] = l.posicion[2] = 1;
      break;
    case 4:
      l.posicion[1] = -1;
      l.posicion[2] = 0;
      break;
    default:
      break;
  }
  luz = l;
}

void orbitar(int dGuinada, int dCabeceo) {
  const float dx = ojo[0] - kCentro[0], dy = ojo[1] - kCentro[1], dz = ojo[2] - kCentro[2];
  const float r = std::sqrt(dx * dx + dy * dy + dz * dz);
  guinada += static_cast<float>(dGuinada);
  cabeceo += static_cast<float>(dCabeceo);
  const float g = guinada * 3.1415927f / 180.0f, c = cabeceo * 3.1415927f / 180.0f;
  ojo[0] = kCentro[0] + r * std::sin(g) * std::cos(c);
  ojo[1] = kCentro[1] + r * std::sin(c);
  ojo[2] = kCentro[2] + r * std::cos(g) * std::cos(c);
}

void acercar(float dz) { ojo[2] += dz; }

void iniciarParticulas(float, float, float, float, float, float) {
  // The burst effect belongs to the full scene; this one draws none.
}

void detenerParticulas() {}

}  // namespace garnet
