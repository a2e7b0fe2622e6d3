/*
 * Compiles a brick frame model into one display list, draws it, and loads the brick texture. The
 * constructor records normals and texture coordinates only when the model has them. It keeps the
 * two flags and the material for draw, which sets texture, colour material and lighting from them.
 * draw then calls the list, unbinds the texture and turns colour material off. cargarLadrillo
 * returns 0 on every failure. All of this code needs a current GL context.
 */
#include "Marco.h"

#include <GL/glu.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace dolomite {

MarcoGL::MarcoGL(const GeometriaMarco& g)
    : hasNormals_(g.hasNormals), hasMaterials_(g.hasMaterials), material_(g.material) {
  list_ = glGenLists(1);
  glNewList(list_, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  // Every three corners in order make one triangle.
  for (const VerticeMarco& v : g.corners) {
    if (g.hasNormals) glNormal3fv(v.normal);
    if (g.hasTexcoords) glTexCoord2fv(v.texcoord);
    glVertex3fv(v.vertex);
  }
  glEnd();
  glEndList();
}

MarcoGL::~MarcoGL() {
  if (list_) glDeleteLists(list_, 1);
}

void MarcoGL::draw(GLuint brick) const {
  glBindTexture(GL_TEXTURE_2D, brick);
  if (hasMaterials_)
    glEnable(GL_COLOR_MATERIAL);
  else
    glDisable(GL_COLOR_MATERIAL);
  if (hasNormals_)
    glEnable(GL_LIGHTING);
  else
    glDisable(GL_LIGHTING);
  if (hasMaterials_) {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material_.ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material_.diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material_.specular);
    // OpenGL takes 0 to 128 and ignores anything else.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(material_.shininess, 0.0f, 128.0f));
    // With colour material on, this colour drives the material as well.
    glColor4fv(material_.diffuse);
  }
  glCallList(list_);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_COLOR_MATERIAL);
}

GLuint cargarLadrillo() {
  glEnable(GL_TEXTURE_2D);
  SDL_Surface* imagen = IMG_Load("ladrillo.png");
  if (!imagen) {
    std::printf("IMG_Load: %s\n", IMG_GetError());
    std::fflush(stdout);
    return 0;
  }
  // Whatever the picture's own layout (palette, alpha, padded rows), the
  // upload gets tight rows of red, green and blue bytes of its size.
  SDL_PixelFormat rgb{};
  rgb.BitsPerPixel = 24;
  rgb.BytesPerPixel = 3;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  // Red in the lowest byte puts the bytes in memory in red, green, blue order, which is how GL_RGB
  // reads them.
  rgb.Rmask = 0x0000ff, rgb.Gmask = 0x00ff00, rgb.Bmask = 0xff0000;
  rgb.Rshift = 0, rgb.Gshift = 8, rgb.Bshift = 16;
#else
  rgb.Rmask = 0xff0000, rgb.Gmask = 0x00ff00, rgb.Bmask = 0x0000ff;
  rgb.Rshift = 16, rgb.Gshift = 8, rgb.Bshift = 0;
#endif
  // No alpha bits, so any alpha in the picture is dropped.
  rgb.Aloss = 8;
  SDL_Surface* convertida = SDL_ConvertSurface(imagen, &rgb, SDL_SWSURFACE);
  SDL_FreeSurface(imagen);
  if (!convertida) {
    std::printf("IMG_Load: %s\n", SDL_GetError());
    std::fflush(stdout);
    return 0;
  }
  const int w = convertida->w, h = convertida->h;
  std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
  SDL_LockSurface(convertida);
  // Rows start pitch bytes apart, which can exceed w * 3 because of padding. Copying only w * 3
  // bytes per row drops that padding, so a 10-pixel row with pitch 32 gives 30 bytes.
  for (int y = 0; y < h; ++y)
    std::copy_n(static_cast<const unsigned char*>(convertida->pixels) + size_t(y) * convertida->pitch,
                size_t(w) * 3, pixels.data() + size_t(y) * w * 3);
  SDL_UnlockSurface(convertida);
  SDL_FreeSurface(convertida);

  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Tight rows need alignment 1, because a 10-pixel row is 30 bytes, not a multiple of 4. The
  // default of 4 is restored right after.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    std::printf("Error loading texture from %p pixels! %s\n", static_cast<void*>(pixels.data()),
                reinterpret_cast<const char*>(gluErrorString(error)));
    std::fflush(stdout);
    glDeleteTextures(1, &texture);
    return 0;
  }
  glDisable(GL_TEXTURE_2D);
  return texture;
}

}  // namespace dolomite
