/*
 * Loads pictures through SDL_image and converts each to 32-bit RGBA, with the bytes R, G, B, A in
 * memory on either byte order. It then uploads them with mipmaps. Texture also turns the rows over
 * and owns its GL name; loadSprite leaves the rows as they are and returns a bare name.
 */
#include "Texture.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL_image.h>

#include <cstdio>

#include "Image.h"
#include "WinPath.h"

namespace emerald {

namespace {
// The picture as 32-bit RGBA in memory order, whatever the file held (the
// upload reads four bytes a pixel); null when it cannot be read.
SDL_Surface* loadRgba(const std::string& path) {
  SDL_Surface* raw = IMG_Load(winpath::resolve(path).c_str());
  if (!raw) {
    std::fprintf(stderr, "Error loading texture: %s\n", path.c_str());
    return nullptr;
  }
  // The masks depend on byte order so the bytes in memory always read R, G, B, A, which GL_RGBA
  // with GL_UNSIGNED_BYTE expects.
  SDL_PixelFormat f{};
  f.BitsPerPixel = 32;
  f.BytesPerPixel = 4;
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
  f.Rmask = 0xff000000, f.Gmask = 0x00ff0000, f.Bmask = 0x0000ff00, f.Amask = 0x000000ff;
  f.Rshift = 24, f.Gshift = 16, f.Bshift = 8, f.Ashift = 0;
#else
  f.Rmask = 0x000000ff, f.Gmask = 0x0000ff00, f.Bmask = 0x00ff0000, f.Amask = 0xff000000;
  f.Rshift = 0, f.Gshift = 8, f.Bshift = 16, f.Ashift = 24;
#endif
  f.alpha = 255;
  SDL_Surface* rgba = SDL_ConvertSurface(raw, &f, SDL_SWSURFACE);
  SDL_FreeSurface(raw);
  // Padded rows are refused, because the upload reads the rows as w * 4 bytes back to back.
  if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->pitch != rgba->w * 4) {
    std::fprintf(stderr, "Error loading texture: %s\n", path.c_str());
    if (rgba) SDL_FreeSurface(rgba);
    return nullptr;
  }
  return rgba;
}

void upload(SDL_Surface* s) {
  SDL_LockSurface(s);
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, s->w, s->h, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
  SDL_UnlockSurface(s);
}
}  // namespace

int flipRows(SDL_Surface* surface) {
  if (!surface) {
    SDL_SetError("Surface is NULL");
    return -1;
  }
  SDL_LockSurface(surface);
  const bool ok = emerald::flipRows(static_cast<unsigned char*>(surface->pixels), surface->pitch, surface->h);
  SDL_UnlockSurface(surface);
  if (!ok) {
    SDL_SetError("Not enough memory for image inversion");
    return -1;
  }
  return 0;
}

// The name starts at 0 and stays 0, with aspect 1, when the picture cannot be read.
Texture::Texture(const std::string& path) : glName_(new unsigned(0)) {
  SDL_Surface* s = loadRgba(path);
  flipRows(s);  // reports "Surface is NULL" when there is no picture
  if (!s) return;
  aspect_ = textureAspect(s->w, s->h);
  glGenTextures(1, glName_);
  glBindTexture(GL_TEXTURE_2D, *glName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  upload(s);
  SDL_FreeSurface(s);
}

Texture::~Texture() {
  // Name 0 was never generated, so there is nothing to delete.
  if (*glName_) glDeleteTextures(1, glName_);
  delete glName_;
}

void Texture::bind() const { glBindTexture(GL_TEXTURE_2D, *glName_); }

unsigned loadSprite(const std::string& path) {
  SDL_Surface* s = loadRgba(path);
  if (!s) return 0;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  upload(s);
  SDL_FreeSurface(s);
  // Set after the upload on the still-bound texture; the GL_REPLACE environment is not per texture
  // and stays for later draws.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  return name;
}

}  // namespace emerald
