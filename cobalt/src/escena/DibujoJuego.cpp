#include "DibujoJuego.h"

#include <GL/gl.h>

#include <memory>

#include "Calidad.h"
#include "Escena.h"
#include "FreeType.h"
#include "Marcas.h"
#include "Polygons.h"
#include "Primitivas.h"
#include "Textura.h"
#include "cargar3D.h"

namespace {
struct Escenario {
  std::unique_ptr<Polygons> pared, techo, linea;
};
Escenario escenario;
Textura metal;
std::unique_ptr<cargar3D> caja;
std::unique_ptr<cargar3D> puntajeModelo;
std::unique_ptr<cargar3D> digitos[10];
const float blanco[4] = {1, 1, 1, 1};

}  // namespace

void iniciarDibujoJuego() {
  // Every board has the same walls: one set of boxes serves all.
  escenario.pared.reset(new Polygons(1, 20, 4));
  escenario.techo.reset(new Polygons(18, 1, 4));
  escenario.linea.reset(new Polygons(16, 0.2f, 4));
  escenario.linea->setColor(1, 0, 0, 0.2f);
  metal = cargarTextura("texturas/metal-texture-8.png");
  caja = cargar3D::crear("modelos/WoodPlanks_Color.jpg", "modelos/WoodenBoxOpen02.obj", true, true,
                         1024, 1024);
  puntajeModelo = cargar3D::crear(nullptr, "modelos/Puntaje.obj", false, true, 0, 0);
  for (int d = 0; d < 10; ++d) {
    std::string nombre = "modelos/numeros/" + std::to_string(d) + ".obj";
    digitos[d] = cargar3D::crear(nullptr, nombre.c_str(), false, true, 0, 0);
  }
}

void dibujarBurbuja(const Burbuja& b, float sx, float sy, float sz) {
  material(b.material);
  glPushMatrix();
  glTranslatef(b.x, b.y, 0);
  glScalef(sx, sy, sz);
  // Normals are not normalised: a scaled bubble (the growing shot, a trail,
  // a burst, a menu cursor) is lit brighter or darker by its scale.
  glScalef(b.radio, b.radio, b.radio);
  // The far half of a closed sphere is never seen: skipping it halves the
  // triangles the software rasteriser has to set up.
  const bool cerrar = facets::filled();
  if (cerrar) glEnable(GL_CULL_FACE);
  const EsferaBurbuja& e = esferaBurbuja(b.radioCreacion);
  glCallList(GAME_HIGH_QUALITY ? e.alta.pick(b.radioCreacion) : e.baja);
  if (cerrar) glDisable(GL_CULL_FACE);
  glPopMatrix();
}

namespace {
void dibujarLanzador(const Lanzador& l) {
  material(l.materialColor);
  bool atada = l.texturas && usarTextura(metal, false);
  if (!atada) glDisable(GL_TEXTURE_2D);
  glPushMatrix();
  glTranslatef(l.xp, l.yp - 2.4f, l.zp);
  glCallList(GAME_HIGH_QUALITY ? primitivas().base.pick(1.2f) : primitivas().baseBaja);
  glRotatef(l.angulo, 0, 0, 1);
  glRotatef(-90, 1, 0, 0);
  glCallList(GAME_HIGH_QUALITY ? primitivas().canon.pick(0.9f) : primitivas().canonBajo);
  glPopMatrix();
  if (atada) soltarTextura();
  glEnable(GL_TEXTURE_2D);
  // The launcher wears the colour of the bubble it holds (a tiny one, hidden
  // inside it): the mark goes on the launcher.
  if (l.burbuja) marcarBurbuja(l.burbuja->color, l.xp, l.yp - 2.4f, l.zp, 1.2f);
}

// The radius a bubble is drawn at: its sphere's, scaled by its radius.
float radioDibujado(const Burbuja& b) { return b.radioCreacion * b.radio; }

void dibujarCaja(const Caja& c, bool texturas) {
  if (c.siguiente) {
    glPushMatrix();
    glTranslatef(-1, 0, 0);
    dibujarBurbuja(*c.siguiente);
    marcarBurbuja(c.siguiente->color, c.siguiente->x, c.siguiente->y, 0, radioDibujado(*c.siguiente));
    glPopMatrix();
  }
  material(c.material);
  glPushMatrix();
  glTranslatef(-11, 0, 0);
  glScalef(3, 3, 3);
  glTranslatef(0, c.desplazamiento, 0);
  glRotatef(180, 0, 0, 1);
  if (caja) {
    caja->setTexturas(texturas);
    caja->render();
  }
  glPopMatrix();
}
}  // namespace

void dibujarPuntaje(int puntaje) {
  if (!puntajeModelo) return;
  int d[10];
  const int n = Score::digitos(puntaje, d);
  glPushMatrix();
  glScalef(1.5f, 1.5f, 1.5f);
  glRotatef(90, 1, 0, 0);
  glTranslatef(8, 0.8f, -6.2f);
  puntajeModelo->render();
  glTranslatef(0.5f * n + 2, 0, 0);
  for (int k = 0; k < n; ++k) {
    if (digitos[d[k]]) digitos[d[k]]->render();
    glTranslatef(-0.5f, 0, 0);
  }
  glPopMatrix();
}

namespace {
// A scenery box at (x, y), half a unit in front of the current frame.
void dibujarCajaEn(float x, float y, Polygons& caja, bool texturado) {
  glPushMatrix();
  glTranslatef(x, y, 0.5f);
  caja.drawRectalngle(texturado);
  glPopMatrix();
}
}  // namespace

void dibujarParedes(float ancho, float alto, bool texturas, bool conLinea) {
  glPushMatrix();
  glTranslatef(0, 0, -1);
  dibujarCajaEn(-ancho / 2, 0, *escenario.pared, texturas);
  dibujarCajaEn(ancho / 2, 0, *escenario.pared, texturas);
  dibujarCajaEn(0, alto / 2, *escenario.techo, texturas);
  if (conLinea) dibujarCajaEn(0, -alto / 2 + 4.9f, *escenario.linea, false);
  dibujarCajaEn(0, -alto / 2, *escenario.techo, texturas);
  glPopMatrix();
}

void DrawScenario(float izq, float der, float techoY, bool texturas) {
  dibujarParedes(der - izq, techoY, texturas, true);
}

void dibujarJugador(const Jugador& j, bool texturas) {
  dibujarCaja(*j.caja, texturas);
  if (j.termino) return;
  dibujarPuntaje(j.getPuntaje());
  glPushMatrix();
  glTranslatef(-7, j.techoY * 0.5f - 2, 0);
  for (int i = 0; i < j.filas; ++i)
    for (int c = 0; c < j.columnas; ++c)
      if (const Burbuja* b = j.matriz[i][c]) {
        dibujarBurbuja(*b);
        marcarBurbuja(b->color, b->x, b->y, 0, radioDibujado(*b));
      }
  dibujarLanzador(*j.lanzador);
  dibujarBurbuja(*j.actual);
  if (j.lanzador->getEstado() == DISPARANDO)
    marcarBurbuja(j.actual->color, j.actual->x, j.actual->y, 0, radioDibujado(*j.actual));
  const float escala = j.explosiones->escala;
  for (NodoBurbuja* n = j.explosiones->primero(); n; n = n->siguiente) {
    const Burbuja& b = *n->burbuja;
    const float s = b.estado == EXPLOTANDO ? b.radio / escala : 1.0f;
    dibujarBurbuja(b, s, s, s);
  }
  glPopMatrix();
  DrawScenario(j.paredIzqX, j.paredDerX, j.techoY, j.texturas);
}

void dibujarExplosiones(const Nivel& n) {
  const Jugador* js[2] = {n.jugador1, n.jugador2};
  const Primitivas& p = primitivas();
  for (const Jugador* j : js) {
    // A finished player's effects no longer move, and are not drawn.
    if (!j || j->termino) continue;
    for (NodoBurbuja* k = j->explosiones->primero(); k; k = k->siguiente) {
      const BurbujaExplotando* e = k->explosion;
      if (!e) continue;
      glPushMatrix();
      material(e->material);
      glTranslatef(e->desplazamientoX(), 8, 0);
      const bool cerrar = facets::filled();
      if (cerrar) glEnable(GL_CULL_FACE);
      // A burst spreads little compared with its distance: one size for all.
      const GLuint esfera = p.particula.pick(0.15f);
      for (const Particula& q : e->particulas) {
        if (!q.visible) continue;
        glPushMatrix();
        glTranslatef(q.xDibujo, q.yDibujo, q.zDibujo);
        glCallList(esfera);
        glPopMatrix();
      }
      if (cerrar) glDisable(GL_CULL_FACE);
      glPopMatrix();
    }
  }
}

void dibujarFin(const FinPartida& f) {
  const freetype::font_data& grande = freetype::fuente(20);
  const freetype::font_data& media = freetype::fuente(16);
  glPushMatrix();
  glLoadIdentity();
  if (f.unJugador) {
    if (f.gano1) {
      glColor3f(0, 1, 0);
      freetype::print(grande, 550, 440, "GANADOR !");
    } else {
      glColor3f(1, 0, 0);
      freetype::print(grande, 530, 440, "PERDEDOR !");
    }
    glColor3f(1, 1, 1);
    freetype::print(media, 500, 400, "Jugador 1: %d puntos", f.puntaje1);
    freetype::print(media, 480, 360, "Espacio para ir al menu");
  } else {
    glColor3f(0, 1, 0);
    for (const std::string& v : f.veredictosDosJugadores()) freetype::print(grande, 520, 440, "%s", v.c_str());
    glColor3f(1, 1, 1);
    freetype::print(media, 500, 400, "Jugador 1: %d puntos", f.puntaje1);
    freetype::print(media, 500, 360, "Jugador 2: %d puntos", f.puntaje2);
    freetype::print(media, 470, 320, "Espacio para ir al menu");
  }
  glPopMatrix();
}

void dibujarNivel(const Nivel& n, bool texturas) {
  // The particles come first, as the effects' update has always drawn them:
  // blended over the black the frame starts with, and kept by the depth
  // test from the sky drawn after them, a fading particle darkens instead
  // of turning transparent.
  dibujarExplosiones(n);
  dibujarFondo(n.ang, texturas);
  if (!n.terminado()) {
    if (n.modo == 0 || !n.jugador2) {
      dibujarJugador(*n.jugador1, texturas);
    } else {
      glPushMatrix();
      glTranslatef(-20, 0, 0);
      dibujarJugador(*n.jugador2, texturas);
      glPopMatrix();
      glPushMatrix();
      glTranslatef(20, 0, 0);
      dibujarJugador(*n.jugador1, texturas);
      glPopMatrix();
    }
  } else {
    dibujarFin(n.fin);
  }
}
