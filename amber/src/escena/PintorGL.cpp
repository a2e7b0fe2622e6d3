#include "PintorGL.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cstdio>

#include "AtlasTexto.h"
#include "Burbuja.h"
#include "Color.h"
#include "Comforts.h"
#include "EfectoExplosion.h"
#include "FacetSteps.h"
#include "Hud.h"
#include "Mapa.h"
#include "Texturas.h"

namespace {

const char* const kFuente = "data/fonts/DroidSerif-Regular.ttf";

// An axis-aligned box with its six faces and their normals.
void caja(float x0, float y0, float z0, float x1, float y1, float z1) {
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glVertex3f(x0, y0, z1), glVertex3f(x1, y0, z1), glVertex3f(x1, y1, z1), glVertex3f(x0, y1, z1);
  glNormal3f(0, 0, -1);
  glVertex3f(x1, y0, z0), glVertex3f(x0, y0, z0), glVertex3f(x0, y1, z0), glVertex3f(x1, y1, z0);
  glNormal3f(-1, 0, 0);
  glVertex3f(x0, y0, z0), glVertex3f(x0, y0, z1), glVertex3f(x0, y1, z1), glVertex3f(x0, y1, z0);
  glNormal3f(1, 0, 0);
  glVertex3f(x1, y0, z1), glVertex3f(x1, y0, z0), glVertex3f(x1, y1, z0), glVertex3f(x1, y1, z1);
  glNormal3f(0, 1, 0);
  glVertex3f(x0, y1, z1), glVertex3f(x1, y1, z1), glVertex3f(x1, y1, z0), glVertex3f(x0, y1, z0);
  glNormal3f(0, -1, 0);
  glVertex3f(x0, y0, z0), glVertex3f(x1, y0, z0), glVertex3f(x1, y0, z1), glVertex3f(x0, y0, z1);
  glEnd();
}

// The colour's name in the map file gives its mark's shape; looked up once.
comforts::MarkShape formaDeMarca(const Color& c) {
  static const auto formas = [] {
    std::array<comforts::MarkShape, 4> f{};
    for (int codigo = ROJO; codigo <= AZUL; ++codigo) {
      f[codigo] = comforts::markShapeFor(nombreDeColor(*colorDeCodigo(codigo)));
    }
    return f;
  }();
  for (int codigo = ROJO; codigo <= AZUL; ++codigo) {
    if (c == *colorDeCodigo(codigo)) return formas[codigo];
  }
  return comforts::MarkShape::None;
}

}  // namespace

PintorGL::~PintorGL() { borrarAtlas(atlas_); }

unsigned int PintorGL::esfera(float radio) {
  // Filled and smooth: GLU's sphere as one batch of triangles (the renderer
  // pays for each of GLU's strips, one a stack). In flat shading GLU's own
  // quads, without the triangles' diagonals; in a smooth wire frame GLU's
  // lines, which draw each edge once where quads in line mode draw it twice.
  const int forma = facets::linesShow() ? 2 : facets::facetsShow() ? 1 : 0;
  auto& listas = esferas_[forma];
  auto i = listas.find(radio);
  if (i != listas.end()) return i->second;
  const unsigned int lista = glGenLists(1);
  if (lista != 0) {
    glNewList(lista, GL_COMPILE);
    if (forma == 0) {
      facets::triangleSphere(radio, 10, 10);
    } else {
      GLUquadric* q = gluNewQuadric();
      gluQuadricNormals(q, GLU_SMOOTH);
      gluQuadricTexture(q, GL_TRUE);
      if (forma == 2)
        facets::lineSphere(q, radio, 10, 10);
      else
        gluSphere(q, radio, 10, 10);
      gluDeleteQuadric(q);
    }
    glEndList();
  }
  listas[radio] = lista;
  return lista;
}

void PintorGL::burbuja(const Burbuja& b) {
  const unsigned int lista = esfera(b.diametro / 2);
  glPushMatrix();
  glTranslatef(b.xDibujo(), b.y, 0);
  glColor3ub(static_cast<GLubyte>(b.color->r), static_cast<GLubyte>(b.color->g),
             static_cast<GLubyte>(b.color->b));
  glBindTexture(GL_TEXTURE_2D, b.color->textura);
  glCallList(lista);
  glPopMatrix();
  if (marcas_ && marcas_->marksOn()) {
    marcas_->drawMark3D(formaDeMarca(*b.color), b.xDibujo(), b.y, 0, b.diametro / 2);
  }
}

void PintorGL::marco(const Mapa&) {
  if (listaMarco_ == 0) {
    listaMarco_ = glGenLists(1);
    if (listaMarco_ == 0) return;
    glNewList(listaMarco_, GL_COMPILE);
    glColor3ub(100, 100, 100);
    caja(-2, -2, -2, 36, 0, 2);   // bottom bar
    caja(-2, 0, -2, 0, 40, 2);    // left wall
    caja(-2, 40, -2, 36, 42, 2);  // top bar
    caja(34, 0, -2, 36, 40, 2);   // right wall
    glEndList();
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glCallList(listaMarco_);
}

void PintorGL::explosion(const EfectoExplosion& e) {
  const EfectoExplosion* uno = &e;
  lote(&uno, 1);
}

void PintorGL::explosiones(const std::vector<std::unique_ptr<EfectoExplosion>>& efectos) {
  vivos_.clear();
  for (const auto& e : efectos) {
    if (e) vivos_.push_back(e.get());
  }
  if (!vivos_.empty()) lote(vivos_.data(), vivos_.size());
}

// Each particle is a square in (r, g, b, vida) around its effect's origin,
// added to what is behind it. Faded particles (vida 0 or less) add nothing
// and are left out.
void PintorGL::lote(const EfectoExplosion* const* efectos, std::size_t cuantos) {
  if (!particulaCargada_) {
    particulaCargada_ = true;
    texturaParticula_ = cargarTextura("data/texturas/particle.png", false);
  }
  posiciones_.clear();
  colores_.clear();
  coordenadas_.clear();
  for (std::size_t k = 0; k < cuantos; ++k) {
    const EfectoExplosion& e = *efectos[k];
    for (const Particula& p : e.particulas) {
      if (!(p.vida > 0)) continue;
      const float x = e.x + p.x, y = e.y + p.y, z = p.z + e.desplazamientoZ;
      const float w = e.semiAncho, h = e.semiAlto;
      const float v[12] = {x + w, y + h, z, x - w, y + h, z, x - w, y - h, z, x + w, y - h, z};
      posiciones_.insert(posiciones_.end(), v, v + 12);
      const float c[16] = {p.r, p.g, p.b, p.vida, p.r, p.g, p.b, p.vida,
                           p.r, p.g, p.b, p.vida, p.r, p.g, p.b, p.vida};
      colores_.insert(colores_.end(), c, c + 16);
      static const float t[8] = {1, 1, 0, 1, 0, 0, 1, 0};
      coordenadas_.insert(coordenadas_.end(), t, t + 8);
    }
  }
  if (posiciones_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glBindTexture(GL_TEXTURE_2D, texturaParticula_);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, posiciones_.data());
  glColorPointer(4, GL_FLOAT, 0, colores_.data());
  glTexCoordPointer(2, GL_FLOAT, 0, coordenadas_.data());
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(posiciones_.size() / 3));
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisable(GL_BLEND);
}

bool PintorGL::prepararAtlas() {
  if (atlasIntentado_) return atlas_ != nullptr;
  atlasIntentado_ = true;
  atlas_ = crearAtlas(512, 512);
  if (!atlas_) {
    std::fprintf(stderr, "No se puede crear la textura del texto: el HUD no se dibuja\n");
    return false;
  }
  if (!agregarFuente(atlas_, 0, kFuente)) {
    std::fprintf(stderr, "No se puede leer la fuente \"%s\": el HUD no se dibuja\n", kFuente);
    borrarAtlas(atlas_);
    atlas_ = nullptr;
    return false;
  }
  return true;
}

void PintorGL::hud(Hud& h) {
  if (!prepararAtlas()) return;
  h.atlas = atlas_;
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(0, 640, 0, 480);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glColor3f(0, 1, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The glyphs are textured quads: in the wire frame's line mode only their
  // edges would show, where the glyphs are mostly transparent, and the text
  // could not be read. The HUD stays filled.
  glPushAttrib(GL_POLYGON_BIT);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  empezarDibujo(atlas_);
  dibujarTexto(atlas_, 0, 20, 5, 460, h.lineaNivel().c_str(), nullptr);
  dibujarTexto(atlas_, 0, 20, 5, 440, h.lineaPuntos().c_str(), nullptr);
  terminarDibujo(atlas_);
  glPopAttrib();
  glDisable(GL_BLEND);
  glEnable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}
