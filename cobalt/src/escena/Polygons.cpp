/*
 * Compiles a box of the given width, height and depth, centred on the origin, into one display
 * list with normals and texture coordinates. drawRectalngle sets the box's material, binds the
 * shared picture with repeat wrapping and calls the list.
 */
#include "Polygons.h"

#include "Primitivas.h"

namespace {
// Every box shares one picture, read once.
const Textura& texturaCajas() {
  // Loaded when the first box is built, so that needs a GL context. Every box copies the same
  // texture name.
  static Textura t = cargarTextura("texturas/textura1.jpg");
  return t;
}

void vertice(float s, float t, float x, float y, float z) {
  glTexCoord2f(s, t);
  glVertex3f(x, y, z);
}
}  // namespace

Polygons::Polygons(float w, float h, float d) : material{1, 1, 1, 1}, textura(texturaCajas()) {
  // A box at least as tall as it is wide lays the front and back picture the other way round.
  const bool ancha = h <= w;
  const float x = w / 2, y = h / 2, z = d / 2;
  lista = glGenLists(1);
  glNewList(lista, GL_COMPILE);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, -1);
  if (ancha) {
    // Coordinates outside 0..1 such as -2 rely on the repeat wrapping set in drawRectalngle.
    vertice(0, -2, -x, -y, -z); vertice(0, 1, x, -y, -z); vertice(0.3f, 1, x, y, -z); vertice(0.3f, -2, -x, y, -z);
  } else {
    vertice(0.3f, -2, -x, -y, -z); vertice(0, -2, x, -y, -z); vertice(0, 1, x, y, -z); vertice(0.3f, 1, -x, y, -z);
  }
  glNormal3f(0, 0, 1);
  if (ancha) {
    vertice(0, 1, -x, -y, z); vertice(0, -2, x, -y, z); vertice(0.3f, -2, x, y, z); vertice(0.3f, 1, -x, y, z);
  } else {
    vertice(0, -2, -x, -y, z); vertice(0.3f, -2, x, -y, z); vertice(0.3f, 1, x, y, z); vertice(0, 1, -x, y, z);
  }
  // The side faces' lower t coordinate also follows the box's orientation.
  const float t = ancha ? 0.7f : -2.0f;
  glNormal3f(1, 0, 0);
  vertice(0, t, x, -y, z); vertice(1, t, x, -y, -z); vertice(1, 1, x, y, -z); vertice(0, 1, x, y, z);
  glNormal3f(-1, 0, 0);
  vertice(1, t, -x, -y, z); vertice(0, t, -x, -y, -z); vertice(0, 1, -x, y, -z); vertice(1, 1, -x, y, z);
  glNormal3f(0, 1, 0);
  vertice(0, 1, -x, y, z); vertice(0, -2, x, y, z); vertice(1, -2, x, y, -z); vertice(1, 1, -x, y, -z);
  glNormal3f(0, -1, 0);
  vertice(0, 1, -x, -y, z); vertice(0, -2, x, -y, z); vertice(1, -2, x, -y, -z); vertice(1, 1, -x, -y, -z);
  glEnd();
  glEndList();
}

// Only the list is deleted; the shared picture stays for the other boxes. Copying is deleted so
// that no list is freed twice.
Polygons::~Polygons() { glDeleteLists(lista, 1); }

void Polygons::setColor(float r, float g, float b, float a) {
  material[0] = r;
  material[1] = g;
  material[2] = b;
  material[3] = a;
}

void Polygons::drawRectalngle(bool texturado) {
  ::material(material);
  bool atada = texturado && usarTextura(textura, true);
  if (!atada) glDisable(GL_TEXTURE_2D);
  glCallList(lista);
  if (atada) soltarTextura();
  // Texturing is left enabled whether or not the picture was bound.
  glEnable(GL_TEXTURE_2D);
}
