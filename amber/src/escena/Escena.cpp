#include "Escena.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "CargadorModelo.h"
#include "Color.h"
#include "FocoLuz.h"
#include "Texturas.h"

void iniciarGL() {
  glClearColor(0, 0, 0, 0);
  glEnable(GL_DEPTH_TEST);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  const GLfloat ambiente[4] = {0.4f, 0.4f, 0.4f, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiente);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 4.0 / 3.0, 0.1, 700);
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT);
}

void cargarTexturasColores() {
  for (int codigo = ROJO; codigo <= AZUL; ++codigo) {
    colorDeCodigo(codigo)->textura = cargarTextura(archivoTexturaColor(codigo), true);
  }
}

void aplicarInterruptoresYLuces(const Interruptores& s, float anguloLuces,
                                const std::vector<FocoLuz*>& luces) {
  if (s.texturas) {
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  glPolygonMode(GL_FRONT_AND_BACK, s.alambre ? GL_LINE : GL_FILL);
  glShadeModel(s.sombreadoPlano ? GL_FLAT : GL_SMOOTH);
  if (!s.iluminacion) {
    glDisable(GL_LIGHTING);
    return;
  }
  glPushMatrix();
  glLoadIdentity();
  glRotatef(anguloLuces, 1, 1, 0);
  glTranslatef(5, 5, 0);
  for (const FocoLuz* l : luces) l->aplicar();
  glEnable(GL_LIGHTING);
  glPopMatrix();
}

void dibujarRuedas(CargadorModelo& lanzador) {
  const float a = lanzador.angulo;
  // The model carries no colour: the wheels take the current one, that of
  // the last bubble the board drew (the loaded one, in the launcher's row).
  // Nor texture coordinates: a bound texture would tint them by one texel.
  glBindTexture(GL_TEXTURE_2D, 0);
  glTranslatef(4 * a / 80, 0, 0);
  lanzador.dibujarEn(18 - 6 * a / 55, 3.3f, -3.6f, 0.2f);
  lanzador.dibujarEn(18 - 4 * a / 55, 1.8f, -3.6f, 0.2f);
  lanzador.dibujarEn(18 - 2 * a / 55, 0.3f, -3.6f, 0.2f);
  lanzador.dibujarEn(18, -1.2f, -3.6f, 0.2f);
}
