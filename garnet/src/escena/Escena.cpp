#include "Escena.h"

#include "FacetSteps.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "Hud.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif
#ifndef GL_BGR
#define GL_BGR 0x80E0
#endif
#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace garnet {
namespace {

// Names in the current context; 0 for none.
GLuint texturas[NUM_TEXTURAS] = {};
GLuint listaEsfera = 0;     // radius 0.5, 20 x 20, triangles
GLuint listaEsferaCuads = 0;  // the same as GLU's quads, for flat shading
GLuint listaEsferaLineas = 0;  // the same sphere as its lines, for wire frame
GLuint listaEsferaHud = 0;  // radius 0.06, 20 x 20
GLuint listaSuelo = 0;
GLuint listaBase = 0;
GLuint listasMarco = 0;  // NUM_PARTES_MARCO consecutive lists, part 1 first

GLenum formatoGL(FormatoPixel f) {
  switch (f) {
    case FormatoPixel::RGBA: return GL_RGBA;
    case FormatoPixel::BGRA: return GL_BGRA;
    case FormatoPixel::RGB: return GL_RGB;
    case FormatoPixel::BGR: return GL_BGR;
  }
  return GL_RGBA;
}

void cargarTexturas(const std::vector<Pixeles>& imagenes) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 0; i < NUM_TEXTURAS; ++i) {
    // The filter of the texture loaded just before turns to nearest here:
    // every texture but the last one is sampled that way, as it always was.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    texturas[i] = 0;
    if (i >= static_cast<int>(imagenes.size()) || !imagenes[i].valida()) continue;
    const Pixeles& p = imagenes[i];
    glGenTextures(1, &texturas[i]);
    glBindTexture(GL_TEXTURE_2D, texturas[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, p.bytesPorPixel == 4 ? GL_RGBA : GL_RGB, p.ancho, p.alto, 0,
                 formatoGL(p.formato), GL_UNSIGNED_BYTE, p.datos.data());
  }
}

void cara(const Cara& c) {
  glNormal3f(c.nx, c.ny, c.nz);
  for (const Vertice& v : c.v) {
    glTexCoord2f(v.u, v.v);
    glVertex3f(v.x, v.y, v.z);
  }
}

void compilarListas(const std::vector<TrianguloBase>& base) {
  GLUquadric* q = gluNewQuadric();
  // Smooth and filled: GLU's sphere as one batch of triangles (the same
  // corners), since the software renderer pays for each of GLU's strips,
  // twenty a sphere. In flat shading each of GLU's quads takes one colour,
  // which two triangles would not: there GLU's own quads.
  listaEsfera = glGenLists(1);
  glNewList(listaEsfera, GL_COMPILE);
  facets::triangleSphere(0.5f, 20, 20);
  glEndList();
  listaEsferaCuads = glGenLists(1);
  glNewList(listaEsferaCuads, GL_COMPILE);
  gluSphere(q, 0.5, 20, 20);
  glEndList();
  // Smooth wire frame draws the lines themselves: the same edges as the
  // faces in line mode, each once, without turning a hundred spheres' faces
  // into lines a frame. (Flat shading colours a quad's edges by the quad.)
  listaEsferaLineas = glGenLists(1);
  glNewList(listaEsferaLineas, GL_COMPILE);
  facets::lineSphere(q, 0.5f, 20, 20);
  glEndList();
  listaEsferaHud = glGenLists(1);
  glNewList(listaEsferaHud, GL_COMPILE);
  gluSphere(q, SIGUIENTE_RADIO, 20, 20);
  glEndList();
  gluDeleteQuadric(q);

  listaSuelo = glGenLists(1);
  glNewList(listaSuelo, GL_COMPILE);
  glBegin(GL_QUADS);
  cara(caraSuelo());
  glEnd();
  glEndList();

  listasMarco = glGenLists(NUM_PARTES_MARCO);
  for (int parte = 1; parte <= NUM_PARTES_MARCO; ++parte) {
    glNewList(listasMarco + parte - 1, GL_COMPILE);
    glBegin(GL_QUADS);
    for (const Cara& c : carasMarco(parte)) cara(c);
    glEnd();
    glEndList();
  }

  // The model has no texture of its own; its coordinates go in all the same.
  listaBase = glGenLists(1);
  glNewList(listaBase, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  for (const TrianguloBase& t : base) {
    glNormal3fv(t.normal);
    for (int k = 0; k < 3; ++k) {
      glTexCoord2fv(t.uv[k]);
      glVertex3fv(t.p[k]);
    }
  }
  glEnd();
  glEndList();
}

// Closed meshes show only their outside: their back faces are skipped
// (not in wire frame, which shows both).
void cerradas(bool si, const Partida& partida) {
  if (si && !partida.alambre)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
}

void esfera(const BolaJuego& b, const Partida& partida) {
  glColor3f(b.color->r, b.color->g, b.color->b);
  glPushMatrix();
  glTranslatef(b.x, b.y, b.z);
  glCallList(partida.sombreadoPlano ? listaEsferaCuads
             : partida.alambre      ? listaEsferaLineas
                                    : listaEsfera);
  glPopMatrix();
}

// The particles and the aim line are lit like everything else, with the
// normal the floor left: (0, 1, 0), which the default light, shining along
// -z, meets edge-on, so they show mostly the ambient share of their colour.
void normalDelSuelo() { glNormal3f(0, 1, 0); }

void dibujarParticulas(const Particulas& ps) {
  // Each square is the two triangles of a four-vertex strip (top right, top
  // left, bottom right, bottom left), so a wire frame shows its diagonal;
  // one batch for all of them.
  glBegin(GL_TRIANGLES);
  const float m = Particulas::MITAD;
  for (const Particula& p : ps.particulas) {
    glColor4f(p.r, p.g, p.b, p.vida);
    const float x0 = p.x - m, x1 = p.x + m, y0 = p.y - m, y1 = p.y + m;
    glVertex3f(x1, y1, p.z);
    glVertex3f(x0, y1, p.z);
    glVertex3f(x1, y0, p.z);
    glVertex3f(x1, y0, p.z);
    glVertex3f(x0, y1, p.z);
    glVertex3f(x0, y0, p.z);
  }
  glEnd();
}

void dibujarMira(const Lanzador& l) {
  glLineWidth(5);
  glColor3f(1, 1, 1);
  glBegin(GL_LINES);
  glVertex3f(Lanzador::X0, Lanzador::Y0, 0);
  glVertex3f(Lanzador::X0 + l.direccionMira.x, Lanzador::Y0 + l.direccionMira.y,
             l.direccionMira.z);
  glEnd();
  glLineWidth(1);
}

void dibujarHud(const EstadoEscena& e) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, 0.1, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  // The strip is there to be read: it stays filled in wire frame, where its
  // pictures would otherwise shrink to bare outlines.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // Only seen where a picture is missing.
  glColor3f(0.12f, 0.1f, 0.14f);
  for (const ElementoHud& h :
       elementosHud(e.partida.nivelActual, e.tablero.centenas, e.tablero.decenas,
                    e.tablero.unidades)) {
    if (h.textura != SIN_CAMBIO) glBindTexture(GL_TEXTURE_2D, texturas[h.textura]);
    if (h.colorPanel) glColor3f(1, 0, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(h.u0, 1);
    glVertex3f(h.x0, h.y0, HUD_Z);
    glTexCoord2f(h.u1, 1);
    glVertex3f(h.x1, h.y0, HUD_Z);
    glTexCoord2f(h.u1, 0);
    glVertex3f(h.x1, h.y1, HUD_Z);
    glTexCoord2f(h.u0, 0);
    glVertex3f(h.x0, h.y1, HUD_Z);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
  if (const BolaJuego* s = e.lanzador.bolaSiguiente.get()) {
    glColor3f(s->color->r, s->color->g, s->color->b);
    glTranslatef(SIGUIENTE_X, SIGUIENTE_Y, HUD_Z);
    glCallList(listaEsferaHud);
    if (e.marcas && e.marcas->activas()) {
      e.marcas->encima(nombreDeColor(codigoDeColor(s->color)), 0, 0, SIGUIENTE_RADIO);
      e.marcas->volcar();
    }
  }
}

void marcar(Marcas& m, const BolaJuego& b) {
  m.enBola(nombreDeColor(codigoDeColor(b.color)), b.x, b.y, b.z, 0.5f);
}

}  // namespace

void iniciarEscena(const std::vector<Pixeles>& imagenes, const std::vector<TrianguloBase>& base) {
  // In a new context these names mean nothing and deleting them does
  // nothing; in the same context it keeps a restart from leaking.
  glDeleteTextures(NUM_TEXTURAS, texturas);
  if (listaEsfera) glDeleteLists(listaEsfera, 1);
  if (listaEsferaCuads) glDeleteLists(listaEsferaCuads, 1);
  if (listaEsferaLineas) glDeleteLists(listaEsferaLineas, 1);
  if (listaEsferaHud) glDeleteLists(listaEsferaHud, 1);
  if (listaSuelo) glDeleteLists(listaSuelo, 1);
  if (listaBase) glDeleteLists(listaBase, 1);
  if (listasMarco) glDeleteLists(listasMarco, NUM_PARTES_MARCO);
  glBindTexture(GL_TEXTURE_2D, 0);

  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_NORMALIZE);
  // Default factors: alpha has no visible effect.
  glEnable(GL_BLEND);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);

  cargarTexturas(imagenes);
  compilarListas(base);
}

bool escenaViva() { return listaEsfera != 0 && glIsList(listaEsfera); }

void dibujarEscena(const EstadoEscena& e) {
  const Partida& partida = e.partida;
  const Lanzador& lanzador = e.lanzador;
  // Drawn at 800 x 600 whatever the window's size (a larger window shows
  // the picture scaled); the context's first viewport is the window's.
  glViewport(0, 0, ANCHO_ESCENA, ALTO_ESCENA);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 4.0 / 3.0, 0.1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(e.camara.ojo[0], e.camara.ojo[1], e.camara.ojo[2], Camara::CENTRO[0],
            Camara::CENTRO[1], Camara::CENTRO[2], 0, 1, 0);

  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glLightfv(GL_LIGHT0, GL_AMBIENT, e.luz.ambiente);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, e.luz.difusa);
  glLightfv(GL_LIGHT0, GL_SPECULAR, e.luz.especular);
  glLightfv(GL_LIGHT0, GL_POSITION, e.luz.posicion);
  glEnable(GL_LIGHT0);
  glPolygonMode(GL_FRONT_AND_BACK, partida.alambre ? GL_LINE : GL_FILL);
  glShadeModel(partida.sombreadoPlano ? GL_FLAT : GL_SMOOTH);

  // Launcher base: it has no picture, so it shows the current colour, the
  // one the HUD's next bubble left at the end of the frame before.
  if (lanzador.bolaSiguiente) {
    const Color& c = *lanzador.bolaSiguiente->color;
    glColor3f(c.r, c.g, c.b);
  }
  cerradas(true, partida);
  glPushMatrix();
  glTranslatef(4, 0, 0);
  glRotatef(-90, 1, 0, 0);
  glScalef(0.05f, 0.05f, 0.05f);
  glCallList(listaBase);
  glPopMatrix();

  // Floor.
  cerradas(false, partida);
  if (partida.texturas) {
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, texturas[TEX_SUELO]);
  }
  glColor3f(1, 1, 1);
  glCallList(listaSuelo);
  glDisable(GL_TEXTURE_2D);

  normalDelSuelo();
  if (e.particulas.particulasActivas) dibujarParticulas(e.particulas);

  dibujarMira(lanzador);
  cerradas(true, partida);
  Marcas* marcas = e.marcas && e.marcas->activas() ? e.marcas : nullptr;
  if (lanzador.bolaDisparo) {
    esfera(*lanzador.bolaDisparo, partida);
    if (marcas) marcar(*marcas, *lanzador.bolaDisparo);
  }
  const BolaJuego* ultima = lanzador.bolaDisparo.get();
  // One small list per bubble: a single list of the whole board, made again
  // whenever the board changes, measured no faster in Mesa's software
  // renderer.
  for (int i = 0; i < Tablero::FILAS; ++i)
    for (int j = 0; j < Tablero::COLUMNAS; ++j)
      if (const BolaJuego* b = e.tablero.bola(i, j)) {
        esfera(*b, partida);
        if (marcas) marcar(*marcas, *b);
        ultima = b;
      }

  // Frame, in the colour the last bubble drawn left.
  if (ultima) glColor3f(ultima->color->r, ultima->color->g, ultima->color->b);
  if (partida.texturas) {
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  }
  for (int parte = 1; parte <= NUM_PARTES_MARCO; ++parte) {
    glBindTexture(GL_TEXTURE_2D, texturas[TEX_PARTE1 + parte - 1]);
    glCallList(listasMarco + parte - 1);
  }
  glDisable(GL_TEXTURE_2D);
  // After the frame, so that it hides the marks of the bubbles it hides.
  if (marcas) marcas->volcar();

  glDisable(GL_DEPTH_TEST);
  dibujarHud(e);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace garnet
