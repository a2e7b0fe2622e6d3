// The atlas's texture and draw call in OpenGL.
#include <GL/gl.h>

#include <vector>

#include "AtlasTexto.h"
#include "ErroresGL.h"

namespace {

// Acts on whatever OpenGL context is current, so one must exist for every call.
class TexturaAtlasGL : public TexturaAtlas {
 public:
  unsigned int crear(int ancho, int alto) override {
    GLuint t = 0;
    glGenTextures(1, &t);
    if (t == 0) return 0;
    // pasoSinErrores drains earlier errors first, so only a failure of this texture's own setup
    // deletes it and returns 0.
    const bool hecha = pasoSinErrores(glGetError, [&] {
      glBindTexture(GL_TEXTURE_2D, t);
      // Created transparent: filtering at a glyph's edge then reads nothing.
      const std::vector<unsigned char> vacio(static_cast<std::size_t>(ancho) * alto, 0);
      // Alignment 1 because alpha rows are one byte a pixel at any width; the default 4 is
      // restored after.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, ancho, alto, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                   vacio.data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    });
    if (!hecha) {
      glDeleteTextures(1, &t);
      return 0;
    }
    return t;
  }

  void subir(unsigned int t, int x, int y, int w, int h, const unsigned char* alfa) override {
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_ALPHA, GL_UNSIGNED_BYTE, alfa);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }

  void dibujar(unsigned int t, const float* v, int cuenta) override {
    glBindTexture(GL_TEXTURE_2D, t);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // A 16-byte stride is four floats a vertex: position at v, texture coordinates at v + 2.
    glVertexPointer(2, GL_FLOAT, 16, v);
    glTexCoordPointer(2, GL_FLOAT, 16, v + 2);
    glDrawArrays(GL_TRIANGLES, 0, cuenta);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }

  void borrar(unsigned int t) override {
    GLuint n = t;
    glDeleteTextures(1, &n);
  }
};

}  // namespace

AtlasTexto* crearAtlas(int ancho, int alto) {
  // One GL implementation shared by every atlas made through this overload.
  static TexturaAtlasGL gl;
  return crearAtlas(ancho, alto, &gl);
}
