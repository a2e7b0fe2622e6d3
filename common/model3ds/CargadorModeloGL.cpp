/*
 * Compiles the loaded mesh into one GL display list and replays it under a transform set on each
 * call.
 */
#include <GL/gl.h>

#include "CargadorModelo.h"

void CargadorModelo::construirLista() {
  // The name is generated once and reused, so later calls recompile the same list; a zero name
  // means generation failed.
  if (lista == 0) lista = glGenLists(1);
  if (lista == 0) return;
  glNewList(lista, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  if (modelo) {
    for (int t = 0; t < modelo->numPoligonos; ++t) {
      for (int k = 0; k < 3; ++k) {
        const int v = modelo->poligonos[t][k];
        glNormal3fv(modelo->normales[v]);
        glVertex3fv(modelo->vertices[v]);
      }
    }
  }
  glEnd();
  glEndList();
}

void CargadorModelo::dibujarEn(float x, float y, float z, float escala) {
  glPushMatrix();
  glTranslatef(x, y, z);
  glScalef(escala, escala, escala);
  glRotatef(angulo, 0.0f, 0.0f, 1.0f);
  if (lista != 0) glCallList(lista);
  glPopMatrix();
}
