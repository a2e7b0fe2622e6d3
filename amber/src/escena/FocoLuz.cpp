/*
 * Stores one OpenGL light's grey colours and direction and sends them in aplicar, where
 * GL_POSITION is transformed by the current modelview, so the caller's matrix turns the light.
 */
#include "FocoLuz.h"

#include <GL/gl.h>

namespace {
void gris(float* v, float g) {
  v[0] = v[1] = v[2] = g;
  v[3] = 1;
}
}  // namespace

FocoLuz::FocoLuz(unsigned int idLuz, float x, float y, float z, float a, float d, float e)
    : idLuz(idLuz), posicion{x, y, z, 0} {
  gris(ambiente, a);
  gris(difusa, d);
  gris(especular, e);
}

void FocoLuz::aplicar() const {
  const GLenum luz = static_cast<GLenum>(idLuz);
  if (!encendida) {
    glDisable(luz);
    return;
  }
  glLightfv(luz, GL_AMBIENT, ambiente);
  glLightfv(luz, GL_DIFFUSE, difusa);
  glLightfv(luz, GL_SPECULAR, especular);
  glLightfv(luz, GL_POSITION, posicion);
  glEnable(luz);
}
