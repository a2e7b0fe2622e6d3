/*
 * Draws the screens that are read rather than played: the menu, the row of switches, the level
 * editor and the pause sign. iniciarInterfaz must run first with a GL context. Until then, or when
 * a picture fails, usarTextura returns false and the quads are drawn without a picture. Text goes
 * through freetype::print, which applies the current model-view. For that reason the HUD and the
 * editor's text load the identity first, so their coordinates are plain window pixels. The 3D
 * parts use push/pop so the caller's model-view is unchanged afterwards.
 */
#include "Interfaz.h"

#include <GL/gl.h>

#include "DibujoJuego.h"
#include "FreeType.h"
#include "Marcas.h"
#include "Primitivas.h"
#include "Textura.h"

namespace {
// Empty until iniciarInterfaz loads them.
Textura logo, pausa, flecha;
const float blanco[4] = {1, 1, 1, 1};

// An axis-aligned quad in the z = 0 plane, with texture corners 0..1 and a +z normal so it is lit
// from the front.
void cuadro(float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glTexCoord2f(0, 0); glVertex3f(x0, y0, 0);
  glTexCoord2f(1, 0); glVertex3f(x1, y0, 0);
  glTexCoord2f(1, 1); glVertex3f(x1, y1, 0);
  glTexCoord2f(0, 1); glVertex3f(x0, y1, 0);
  glEnd();
}
}  // namespace

void iniciarInterfaz() {
  logo = cargarTextura("texturas/Glintara_Azul.jpg");
  pausa = cargarTextura("texturas/Pausa (1).png");
  flecha = cargarTextura("texturas/flecha.png");
}

// The text comes first, then the 3D parts. The cursors sit 16 units back and the decorations a
// further 40 behind them.
void dibujarMenu(const MENU& m) {
  const freetype::font_data& f16 = freetype::fuente(16);
  const freetype::font_data& f12 = freetype::fuente(12);
  glColor3f(1, 1, 1);
  freetype::print(f16, 500, 400, "GLINTARA");
  freetype::print(f12, 520, 350, "SINGLEPLAYER");
  freetype::print(f12, 520, 300, "MULTIPLAYER");
  freetype::print(f12, 430, 200, "FACIL   MEDIO   DIFICIL   CUSTOM");
  freetype::print(f16, 1000, 50, "Editor de niveles");
  glColor3f(0.5f, 0.5f, 0.5f);
  freetype::print(f12, 490, 50, "ESPACIO para empezar");
  glColor3f(1, 1, 1);

  glPushMatrix();
  glTranslatef(0, 0.1f, -16);
  dibujarBurbuja(*m.cursorJugadores);
  dibujarBurbuja(*m.cursorDificultad);
  glPushMatrix();
  glTranslatef(0, 0, -40);
  // Walks the decoration list until siguiente is null.
  for (NodoBurbuja* n = m.decorados->primero(); n; n = n->siguiente) dibujarBurbuja(*n->burbuja);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(0, 4, 0);
  glScalef(2, 2, 2);
  material(blanco);
  if (usarTextura(logo, false)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL_REPLACE shows the logo's own colours regardless of lighting. MODULATE is put back
    // afterwards because the rest of the scene draws with it.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Spans x -2..1.5 and y -1..1; after the scale by 2 this is 7 by 4 units, centred 4 units up.
    cuadro(-2, -1, 1.5f, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    soltarTextura();
  } else {
    cuadro(-2, -1, 1.5f, 1);  // a missing picture leaves the logo untextured
  }
  glPopMatrix();
  glPopMatrix();
}

void HUD::draw() const {
  const freetype::font_data& f = freetype::fuente(12);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glPushMatrix();
  // print multiplies by the current model-view, so the identity keeps the labels at plain pixel
  // offsets from (x0, y0).
  glLoadIdentity();
  const float x = static_cast<float>(x0), y = static_cast<float>(y0);
  glColor3f(1, 1, 1);
  freetype::print(f, x, y, "wireframe(R):");
  freetype::print(f, x + 200, y, "facet/interp(F):");
  freetype::print(f, x + 400, y, "texturas(T):");
  freetype::print(f, x + 560, y, "colorLuz(1..4):");
  freetype::print(f, x + 800, y, "Velocidad(M/N):");
  freetype::print(f, x + 830, y + 620, "Quality(H):");
  glColor3f(0, 1, 0);
  freetype::print(f, x + 950, y, "%.2f", velocidad);
  // The quality switch lives outside this file.
  extern bool GAME_HIGH_QUALITY;
  if (GAME_HIGH_QUALITY) {
    freetype::print(f, x + 950, y + 620, "HIGH");
  } else {
    glColor3f(1, 0, 0);
    freetype::print(f, x + 950, y + 620, "LOW");
  }
  // The three switches show the state the player chose; "ON" for the shading
  // switch means flat facets.
  const bool estados[3] = {wireFrame, facetadoInterpolado, texturasOnOff};
  // Each ON/OFF value sits to the right of its own label printed above.
  const float xs[3] = {x + 150, x + 360, x + 520};
  for (int k = 0; k < 3; ++k) {
    if (estados[k]) glColor3f(0, 1, 0); else glColor3f(1, 0, 0);
    freetype::print(f, xs[k], y, estados[k] ? "ON" : "OFF");
  }
  static const char* nombres[4] = {"blanco", "azul", "rojo", "verde"};
  static const float colores[4][3] = {{1, 1, 1}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  // A colour code outside 0..3 is shown as the first entry.
  const int c = (colorLuz >= 0 && colorLuz < 4) ? colorLuz : 0;
  glColor3fv(colores[c]);
  freetype::print(f, x + 710, y, "%s", nombres[c]);
  glColor3f(1, 1, 1);
  glPopMatrix();
  // Restores wire-frame mode, which was turned off for the text.
  if (wireFrame) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

// Uses the same identity model-view so the instructions sit at fixed window pixels.
void HUD::drawEditMode() const {
  const freetype::font_data& f16 = freetype::fuente(16);
  const freetype::font_data& f12 = freetype::fuente(12);
  glPushMatrix();
  glLoadIdentity();
  glColor3f(1, 1, 1);
  freetype::print(f16, 20, 600, "EDITOR DE NIVELES:");
  freetype::print(f12, 20, 550, "1) Clic izq para seleccionar color");
  freetype::print(f12, 20, 520, "2) Clic izq sobre bolas para pintarlas");
  freetype::print(f12, 20, 490, "3) Clic der sobre bolas para borrarlas");
  freetype::print(f12, 20, 460, "4) Presione G para guardar");
  freetype::print(f12, 465, 50, "Para volver al menu presione ESPACIO");
  glPopMatrix();
}

// The argument is ignored, and the sign is textured whenever its picture loaded. The quad is 20 by
// 10 units after the scale, 10 units towards the camera.
void PauseSign::draw(bool) const {
  glPushMatrix();
  glTranslatef(0, 0, 10);
  glScalef(5, 5, 5);
  material(blanco);
  if (usarTextura(pausa, false)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    cuadro(-2, -1, 2, 1);
    soltarTextura();
  } else {
    cuadro(-2, -1, 2, 1);
  }
  glPopMatrix();
}

// Draws walls, then the grid, then the arrow at the selected palette entry, then the palette and
// finally the timed message. The grid's cells are shifted by (-7, alto/2 - 2).
void dibujarEditor(const EditorNivel& e, unsigned ahora) {
  dibujarParedes(e.ancho, e.alto, e.texturas, false);

  glPushMatrix();
  glTranslatef(-7, e.alto / 2 - 2, 0);
  // The last filasReservadas rows are not drawn.
  for (int i = 0; i < e.filas - e.filasReservadas; ++i)
    for (int j = 0; j < e.columnas; ++j)
      if (const Burbuja* b = e.matriz[i][j]) {
        dibujarBurbuja(*b);
        // A white cell is an empty one: no mark.
        if (b->color != BLANCO) marcarBurbuja(b->color, b->x, b->y, 0, b->radioCreacion * b->radio);
      }
  glPopMatrix();

  material(blanco);
  const float y = e.seleccionada->y;
  // The arrow is textured only when the editor's texture switch is on and its picture loaded.
  bool atada = e.texturas && usarTextura(flecha, false);
  if (!atada) glDisable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  // A 2 by 1.6 quad at x 12..14, centred on the selected palette entry's height.
  glTexCoord2f(0, 0.96875f); glVertex3f(12, y - 0.8f, 0);
  glTexCoord2f(1, 0.96875f); glVertex3f(14, y - 0.8f, 0);
  glTexCoord2f(1, 0); glVertex3f(14, y + 0.8f, 0);
  glTexCoord2f(0, 0); glVertex3f(12, y + 0.8f, 0);
  glEnd();
  if (atada) soltarTextura();
  // Texturing is left enabled on both paths, as the code after it expects.
  glEnable(GL_TEXTURE_2D);
  for (Burbuja* p : e.paleta) {
    dibujarBurbuja(*p);
    marcarBurbuja(p->color, p->x, p->y, 0, p->radioCreacion * p->radio);
  }

  // Draws nothing while mensajeVisible returns null for this time.
  if (const char* m = e.mensajeVisible(ahora)) {
    glPushMatrix();
    // Identity, so the message lands at window pixel (950, 140).
    glLoadIdentity();
    glColor3ub(static_cast<GLubyte>(r), static_cast<GLubyte>(g), static_cast<GLubyte>(b));
    freetype::print(freetype::fuente(20), 950, 140, "%s", m);
    glColor3f(1, 1, 1);
    glPopMatrix();
  }
}
