#include "Escena.h"

#include <GL/glu.h>

#include <memory>

#include "Calidad.h"
#include "Primitivas.h"
#include "Textura.h"
#include "cargar3D.h"

bool GAME_HIGH_QUALITY = true;
float luz_position2[4] = {20, 10, 30, 1};
float luz_color[4] = {1, 1, 1, 1};

namespace {
float angulo = 0;
Textura texIDSUN;
Textura texFondo;
std::unique_ptr<cargar3D> astronauta;
std::unique_ptr<cargar3D> satellite;
const float blanco[4] = {1, 1, 1, 1};
}  // namespace

void cargarTexturaSun() { texIDSUN = cargarTextura("texturas/sun.png"); }
void cargarAstronauta() {
  astronauta = cargar3D::crear("texturas/foil_gold_ramp.png", "modelos/NEAR_07.obj", true, true, 256, 256);
}
void cargarSatellite() {
  satellite = cargar3D::crear(nullptr, "modelos/cassini.obj", false, true, 256, 256);
}

namespace {
void estadoFijo() {
  glClearColor(0, 0, 0, 0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 1.7714285850524902, 0.1, 200);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_LIGHT0);
  glEnable(GL_BLEND);
  // Normals are not normalised: what is drawn under a scale (the box, the
  // score digits, the pause sign, shrinking and growing bubbles) is lit
  // darker or brighter by that scale, which is part of this game's look.
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
}  // namespace

void iniciarEscena() {
  estadoFijo();
#ifdef COBALT_CON_MODELOS
  // Material libraries may name pictures; the reader loads them as textures.
  glmSetTextureLoader(glmLoadTexture);
#endif
  crearPrimitivas();
  cargarTexturaSun();
  texFondo = cargarTextura("texturas/fondo.jpg");
  cargarAstronauta();
  cargarSatellite();
}

void TheLighter(unsigned t, bool texturas) {
  angulo += t * 0.036f;
  glPushMatrix();
  glTranslatef(luz_position2[0], luz_position2[1], luz_position2[2]);
  glRotatef(90, 1, 0, 0);
  glDisable(GL_LIGHTING);
  glColor4f(1, 1, 1, 1);
  bool atada = texturas && usarTextura(texIDSUN, true);
  if (!atada) glDisable(GL_TEXTURE_2D);
  glRotatef(angulo, -1, 0, 1);
  glCallList(GAME_HIGH_QUALITY ? primitivas().sol.pick(2) : primitivas().solBajo);
  if (atada) soltarTextura();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_LIGHTING);
  const float origen[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, origen);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, luz_color);
  glPopMatrix();
}

void dibujarFondo(float ang, bool texturas) {
  material(blanco);
  bool atada = false;
  if (texturas) {
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glScalef(7, 7, 1);
    glMatrixMode(GL_MODELVIEW);
    atada = usarTextura(texFondo, true);
  }
  if (!atada) glDisable(GL_TEXTURE_2D);
  glPushMatrix();
  glRotatef(ang, 0, 1, 0);
  glRotatef(ang, 1, 0, 0);
  glRotatef(90, 1, 0, 0);
  // The sky is opaque and behind everything: no blending and no depth writes
  // spare the software rasteriser a read and a write on every pixel.
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  const Primitivas& p = primitivas();
  glCallList(!GAME_HIGH_QUALITY    ? p.fondoBajo
             : facets::linesShow() ? p.fondoLineas
             : facets::facetsShow() ? p.fondoCompleto
                                    : p.fondoAlto);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glPopMatrix();
  if (texturas) {
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
  if (atada) soltarTextura();
  glEnable(GL_TEXTURE_2D);
  // Hands the sky, the frame's largest fill, to the renderer now: a software
  // renderer's threads fill it while this thread prepares the boards' many
  // small triangles, instead of doing both one after the other at the swap.
  glFlush();
}

void drawAstronauta(float tita, bool texturas) {
  if (!astronauta) return;
  astronauta->setTexturas(texturas);
  glPushMatrix();
  glRotatef(tita, 0.3f, 1, 0);
  glTranslatef(37, 0, 0);
  astronauta->render();
  glPopMatrix();
}

void drawSatellite(float tita, bool texturas) {
  if (!satellite) return;
  satellite->setTexturas(texturas);
  glPushMatrix();
  glRotatef(-tita, -0.3f, 1, 0);
  glTranslatef(37, 0, 10);
  satellite->render();
  glPopMatrix();
}
