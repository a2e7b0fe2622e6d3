#include "dibujo.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "bola.h"
#include "juego.h"
#include "logicaJuego.h"
#include "modeloCanion.h"
#include "sphere.h"

GLuint texts[3] = {0, 0, 0};
void (*alDibujarBola)(int color, float x, float y, float z) = nullptr;

namespace {

// One bar of the frame along the top edge, cut `cortes` times along its length.
void barra(float w, float h, int cortes);

const float ambientLight[4] = {0.1f, 0.1f, 0.1f, 1};
float diffuseLight[4] = {1, 1, 1, 1};
const float specularLight[4] = {0.8f, 0.8f, 0.8f, 1};

// One mesh per size: the pieces, the ball and the next colour share the
// 12 x 12 sphere, the falling pieces the 20 x 20 one.
std::unique_ptr<SolidSphere> esferaPieza;
std::unique_ptr<SolidSphere> esferaCaida;

GLuint listaModelo = 0;
constexpr float BRILLO_CANION = 32;
// The board's background and frame bar, cut fine for the fill modes and
// whole for the wire frame (where the cuts would only clutter the outline).
GLuint listaFondo = 0, listaBorde = 0, listaFondoAlambre = 0, listaBordeAlambre = 0;

void compilarModelo() {
  listaModelo = glGenLists(1);
  glNewList(listaModelo, GL_COMPILE);
  glBegin(GL_QUADS);
  for (const caras3d& c : caras) {
    const vector3D& p = vertices[c.a - 1];
    const vector3D& q = vertices[c.b - 1];
    const vector3D& r = vertices[c.c - 1];
    const vector3D& s = vertices[c.d - 1];
    // The file gives no normals: each quad gets its plane's, turned like the
    // model, which is drawn with its depth mirrored.
    float ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
    float vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const float largo = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (largo > 0) {
      glNormal3f(nx / largo, ny / largo, -nz / largo);
    } else {
      glNormal3f(0, 0, -1);
    }
    for (const vector3D* v : {&p, &q, &r, &s}) {
      const vector3D d = puntoDibujado(*v);
      glVertex3f(d.x, d.y, d.z);
    }
  }
  glEnd();
  glEndList();
}

// Lighting is computed at the vertices: the background and the frame are
// cut into small quads so that the spot light shows where it points on them
// (drawn whole, they are lit only as far as their corners are).
// About 20 pixels a cut at the window's size (the board is wider than high):
// finer cuts cost more than they show.
constexpr int CORTES_FONDO_X = 32;
constexpr int CORTES_FONDO_Y = 24;
constexpr int CORTES_BORDE = 24;

void fondo(float w, float h, int cortesX, int cortesY) {
  glNormal3f(0, 0, -1);
  for (int i = 0; i < cortesX; ++i) {
    // Texture coordinates run 0..5 across the board: the picture repeats 5 x 5.
    const float u0 = static_cast<float>(i) / cortesX, u1 = static_cast<float>(i + 1) / cortesX;
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= cortesY; ++j) {
      const float v = static_cast<float>(j) / cortesY;
      glTexCoord2f(5 * u1, 5 * v); glVertex3f(-w + 2 * w * u1, -h + 2 * h * v, radioBola);
      glTexCoord2f(5 * u0, 5 * v); glVertex3f(-w + 2 * w * u0, -h + 2 * h * v, radioBola);
    }
    glEnd();
  }
}

GLuint compilar(const std::function<void()>& dibujo) {
  const GLuint lista = glGenLists(1);
  glNewList(lista, GL_COMPILE);
  dibujo();
  glEndList();
  return lista;
}

void compilarTablero(float w, float h) {
  listaFondo = compilar([=] { fondo(w, h, CORTES_FONDO_X, CORTES_FONDO_Y); });
  listaFondoAlambre = compilar([=] { fondo(w, h, 1, 1); });
  listaBorde = compilar([=] { barra(w, h, CORTES_BORDE); });
  listaBordeAlambre = compilar([=] { barra(w, h, 1); });
}

// A filled sphere's far half is hidden by its near half: it is not
// rasterised. The wire frame shows every facet, far ones too.
void esfera(SolidSphere& s, float x, float y, float z, int color) {
  GLint modo[2];
  glGetIntegerv(GL_POLYGON_MODE, modo);
  const bool lleno = modo[0] == GL_FILL;
  if (lleno) glEnable(GL_CULL_FACE);
  s.draw(x, y, z, color);
  if (lleno) glDisable(GL_CULL_FACE);
}

void texto(float x, float y, const char* s) {
  glRasterPos3f(x, y, 0.1f);
  for (; *s; ++s) glutBitmapCharacter(GLUT_BITMAP_9_BY_15, *s);
}

}  // namespace

void iniciarEscena() {
  esferaPieza = std::make_unique<SolidSphere>(radioBola, 12, 12);
  esferaCaida = std::make_unique<SolidSphere>(radioBola, 20, 20);
  compilarModelo();
  compilarTablero(limiteLados, limiteSuperior);
}

void dibujarModelo(float rot) {
  static const float ambiente[4] = {1, 1, 1, 1};
  static const float difusa[4] = {0.6f, 0.6f, 0.6f, 1};
  static const float especular[4] = {0.9f, 0.9f, 0.9f, 1};
  glPushMatrix();
  glTranslatef(SALIDA_X, SALIDA_Y, 0);
  glRotatef(rot, 0, 0, 1);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambiente);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, difusa);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, especular);
  // At GL's default shininess of 0 the specular 0.9 would whiten every lit
  // face: the cannon would be a flat white shape, lost on the untextured
  // board. It alone gets a highlight; everything after it keeps 0.
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, BRILLO_CANION);
  // The model has no texture coordinates: it is drawn in its material only.
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_TEXTURE_2D);
  glCallList(listaModelo);
  glPopAttrib();
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
  glPopMatrix();
}

void drawTexto() {
  static const float blanco[4] = {1, 1, 1, 1};
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, 2, -2);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Bitmaps take the raster position's colour: unlit and untextured it is
  // the white set here.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  auto blancoYa = [] {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, blanco);
    glColor4fv(blanco);
  };
  char linea[64];
  std::snprintf(linea, sizeof linea, "Puntaje: %d  Nivel: %d", puntaje, nivel);
  blancoYa();
  texto(0.2f, -0.95f, linea);
  if (gan) blancoYa(), texto(-0.5f, -0.95f, "GANO");
  if (perd) blancoYa(), texto(-0.5f, -0.95f, "PERDIO");
  if (detenido) blancoYa(), texto(-0.5f, -0.95f, "PAUSADO");
  glPopAttrib();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void coloresLuz() {
  static const float colores[4][4] = {
      {1, 1, 1, 1}, {0.8f, 0, 0, 1}, {0, 0.8f, 0, 1}, {0, 0, 0.8f, 1}};
  const int k = colorLuz >= 0 && colorLuz < 4 ? colorLuz : 0;
  for (int i = 0; i < 4; ++i) diffuseLight[i] = colores[k][i];
}

void ponerLuz() {
  coloresLuz();
  glPushMatrix();
  glTranslatef(position[0], position[1], 0);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambientLight);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuseLight);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specularLight);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, position2);
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, a);
  glShadeModel(interpolado ? GL_SMOOTH : GL_FLAT);
  glPopMatrix();
}

void dibujarSiguiente() {
  esfera(*esferaPieza, bolaSig.position.x, bolaSig.position.y, -0.1f, siguienteColorBola);
  if (alDibujarBola) alDibujarBola(siguienteColorBola, bolaSig.position.x, bolaSig.position.y, -0.1f);
}

void dibujarBolaEnVuelo() {
  if (!sigueJuego || llego || bola.position.y >= limiteSuperior - radioBola) return;
  esfera(*esferaPieza, bola.position.x, bola.position.y, 0, colorBola);
  if (alDibujarBola) alDibujarBola(colorBola, bola.position.x, bola.position.y, 0);
}

void dibujarCaida() {
  if (!cayendo) return;
  for (int i = 0; i < FILAS; ++i)
    for (int j = 0; j < COLUMNAS; ++j) {
      const Vector2D& c = caen[i][j];
      if (c.x != 0 && c.y != 0) esfera(*esferaCaida, c.x, c.y - 2 * tcaida, 0, 5);
    }
}

void prepararTablero() {
  if (textura) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texts[0]);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  glPolygonMode(GL_FRONT_AND_BACK, wireFrame ? GL_LINE : GL_FILL);
}

void drawBoard(float, float) {
  static const float blanco[4] = {1, 1, 1, 1};
  static const float negro[4] = {0, 0, 0, 1};
  glColor4fv(blanco);
  // The board's own material, so that it does not take the last piece's.
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, blanco);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, negro);
  glBindTexture(GL_TEXTURE_2D, texts[0]);
  glCallList(wireFrame ? listaFondoAlambre : listaFondo);
  glPushMatrix();
  for (int k = 0; k < 4; ++k) {
    if (k != 2) glCallList(wireFrame ? listaBordeAlambre : listaBorde);  // top, left, right: no bottom bar
    glRotatef(90, 0, 0, 1);
  }
  glPopMatrix();
  glBindTexture(GL_TEXTURE_2D, texts[0]);
}

void drawBorder(float w, float h) { barra(w, h, CORTES_BORDE); }

namespace {

void barra(float w, float h, int cortes) {
  const float r = radioBola;
  const float atras = r - 0.001f;
  const float ancho = 0.1f;
  glBindTexture(GL_TEXTURE_2D, texts[1]);
  // The bar's cross-section, inner front edge round to the inner back edge:
  // the front face (z = -r), the top face (y = h + 0.1), the back face and
  // the inner face (y = h). Each point: outer edge or not, its z, and the
  // texture's v there; each face: its normal.
  struct Punto {
    bool fuera;
    float z, v;
  };
  static const Punto puntos[5] = {{false, -1, 1}, {true, -1, 0}, {true, 1, 0}, {false, 1, 1}, {false, -1, 1}};
  static const float normales[4][3] = {{0, 0, -1}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}};
  auto vertice = [&](const Punto& p, float u) {
    // Along the bar the inner edge runs from -w to w, the outer one from
    // -w - 0.1 to w + 0.1: the ends are mitred to meet the next bar.
    const float x = p.fuera ? -w - ancho + (2 * w + 2 * ancho) * u : -w + 2 * w * u;
    glTexCoord2f(u, p.v);
    glVertex3f(x, p.fuera ? h + ancho : h, p.z < 0 ? -r : atras);
  };
  for (int cara = 0; cara < 4; ++cara) {
    // Only the front face is seen from ahead: the others stay whole.
    const int n = cara == 0 ? cortes : 1;
    glNormal3fv(normales[cara]);
    glBegin(GL_QUAD_STRIP);
    for (int k = 0; k <= n; ++k) {
      const float u = static_cast<float>(k) / n;
      vertice(puntos[cara], u);
      vertice(puntos[cara + 1], u);
    }
    glEnd();
  }
  // The mitred ends.
  glBegin(GL_QUADS);
  glNormal3f(0.7071f, -0.7071f, 0);
  for (int k : {0, 1, 2, 3}) vertice(puntos[k], 1);
  glNormal3f(-0.7071f, -0.7071f, 0);
  for (int k : {3, 2, 1, 0}) vertice(puntos[k], 0);
  glEnd();
}

}  // namespace

void drawBola() {
  if (gan) return;
  for (int i = 0; i < FILAS; ++i)
    for (int j = 0; j < COLUMNAS; ++j) {
      const int v = matriz[i][j];
      if (v < PRIMER_COLOR || v > ULTIMO_COLOR) continue;
      const float x = traducirCoordsX(i, j, limiteLados), y = traducirCoordsY(i, 0, limiteSuperior);
      esfera(*esferaPieza, x, y, 0, v);
      if (alDibujarBola) alDibujarBola(v, x, y, 0);
    }
}
