/*
 * Loads the game's two pictures with SDL_image, refuses any larger than GL allows, turns their
 * pixels into packed RGB or RGBA bytes and uploads them as linear-filtered textures. pixelesParaGL
 * walks the surface with pixel, which reads one raw value, and SDL_GetRGBA splits it into
 * channels; loadtex passes the shared Mode, so the format chosen for one picture carries to the
 * next.
 */
#include "texturas.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "WinPath.h"
#include "dibujo.h"

namespace {

// The upload format: RGB until a picture with 4 bytes a pixel has been read,
// RGBA for it and every picture after it.
GLenum Mode = GL_RGB;
// The picture being loaded; every path through the loop leaves it null.
SDL_Surface* tex = nullptr;

// Rows start pitch bytes apart, so any padding at a row's end is never read.
Uint32 pixel(const SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: {
      Uint16 v;
      // memcpy reads the value without an unaligned access.
      std::memcpy(&v, p, 2);
      return v;
    }
    case 3:
      // The three bytes are assembled in the machine's byte order, as a wider read would see them.
      return SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16
                                             : p[2] | p[1] << 8 | p[0] << 16;
    default: {
      Uint32 v;
      std::memcpy(&v, p, 4);
      return v;
    }
  }
}

}  // namespace

std::vector<unsigned char> pixelesParaGL(SDL_Surface* s, GLenum modo) {
  std::vector<unsigned char> out;
  // Only 1 to 4 bytes a pixel are readable by pixel; anything else, null or empty gives nothing.
  if (!s || s->w <= 0 || s->h <= 0 || s->format->BytesPerPixel < 1 || s->format->BytesPerPixel > 4)
    return out;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) < 0) return out;
  // Any mode but GL_RGBA gives three channels.
  const int canales = modo == GL_RGBA ? 4 : 3;
  // A 64 x 32 RGB picture reserves 6144 bytes.
  out.reserve(static_cast<size_t>(s->w) * s->h * canales);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixel(s, x, y), s->format, &r, &g, &b, &a);
      out.push_back(r);
      out.push_back(g);
      out.push_back(b);
      if (canales == 4) out.push_back(a);
    }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return out;
}

void loadtex() {
  static const char* const archivos[2] = {"test1.bmp", "text2.bmp"};
  // Three names are made in texts; the loop fills the first two.
  glGenTextures(3, texts);
  for (int i = 0; i < 2; ++i) {
    tex = IMG_Load(winpath::resolve(archivos[i]).c_str());
    // A failed load is told and skipped, leaving that name without an image.
    if (!tex) {
      std::fprintf(stderr, "flint: no se puede cargar %s: %s\n", archivos[i], IMG_GetError());
      continue;
    }
    GLint maximo = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximo);
    if (tex->w > maximo || tex->h > maximo) {
      std::fprintf(stderr, "flint: %s mide %d x %d, mas de lo que admite GL (%d)\n", archivos[i],
                   tex->w, tex->h, static_cast<int>(maximo));
      SDL_FreeSurface(tex);
      tex = nullptr;
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, texts[i]);
    if (tex->format->BytesPerPixel == 4) Mode = GL_RGBA;
    // The pixels are brought to Mode's layout: a picture is never read
    // beyond its own size, whatever it holds.
    const std::vector<unsigned char> datos = pixelesParaGL(tex, Mode);
    // An unreadable surface uploads nothing, yet its filters are still set.
    if (!datos.empty()) {
      // Rows are packed without padding, so alignment must be 1: a 3-pixel RGB row is 9 bytes, not
      // 12.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, Mode, tex->w, tex->h, 0, Mode, GL_UNSIGNED_BYTE, datos.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL keeps its own copy after upload, so the surface can go.
    SDL_FreeSurface(tex);
    tex = nullptr;
  }
}
