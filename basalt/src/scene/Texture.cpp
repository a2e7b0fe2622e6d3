/*
 * Loads a picture file into an OpenGL texture and returns the texture's name, or -1 if the file
 * cannot be read or converted. BMP mode reads through an SDL read stream, and every other mode
 * goes through SDL_image. Each picture is first converted to tightly ordered R, G, B (or R, G, B,
 * A) bytes. Its rows are then copied into one packed buffer, which feeds both the optional mean
 * colour and the upload.
 */
#include "Texture.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "WinPath.h"

namespace basalt {

namespace {

// Copies any surface into 24- or 32-bit bytes in R, G, B(, A) order, so that
// the upload never reads past a picture whose pixels are laid out otherwise.
SDL_Surface* convert(SDL_Surface* s, bool alpha) {
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
  // On big-endian machines each mask names the bytes R, G, B (and A) from the highest byte down,
  // so the bytes in memory still come out in R, G, B(, A) order.
  const Uint32 r = alpha ? 0xFF000000 : 0xFF0000, g = alpha ? 0x00FF0000 : 0x00FF00,
               b = alpha ? 0x0000FF00 : 0x0000FF, a = alpha ? 0x000000FF : 0;
#else
  const Uint32 r = 0x000000FF, g = 0x0000FF00, b = 0x00FF0000, a = alpha ? 0xFF000000 : 0;
#endif
  // The 1 x 1 surface only supplies its pixel format for the conversion and is freed right after.
  SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, alpha ? 32 : 24, r, g, b, a);
  if (!like) return nullptr;
  SDL_Surface* out = SDL_ConvertSurface(s, like->format, SDL_SWSURFACE);
  SDL_FreeSurface(like);
  return out;
}

}  // namespace

int loadTexture(const std::string& path, int mode, float* meanRGB) {
  const std::string file = winpath::resolve(path);
  SDL_Surface* picture = nullptr;
  if (mode == TEXTURE_BMP_RGBA) {
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) picture = SDL_LoadBMP_RW(rw, 1);
  } else {
    picture = IMG_Load(file.c_str());
  }
  if (!picture) return -1;
  // Only TEXTURE_RGB_CLAMP drops alpha; TEXTURE_RGBA_REPEAT and TEXTURE_BMP_RGBA both upload four
  // bytes a pixel.
  const bool alpha = mode != TEXTURE_RGB_CLAMP;
  SDL_Surface* pixels = convert(picture, alpha);
  SDL_FreeSurface(picture);
  if (!pixels) return -1;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // TEXTURE_BMP_RGBA sets no wrap mode, so its texture keeps OpenGL's default wrapping.
  if (mode == TEXTURE_RGB_CLAMP) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else if (mode == TEXTURE_RGBA_REPEAT) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  // Rows packed tightly, whatever padding the surface's rows carry.
  const size_t row = static_cast<size_t>(pixels->w) * (alpha ? 4 : 3);
  // For example, a 101-pixel-wide RGB picture has 303-byte packed rows, even if the surface pads
  // each row to 304 bytes.
  std::vector<unsigned char> packed(row * static_cast<size_t>(pixels->h));
  SDL_LockSurface(pixels);
  const unsigned char* source = static_cast<const unsigned char*>(pixels->pixels);
  for (int y = 0; y < pixels->h; ++y)
    std::memcpy(packed.data() + row * y, source + static_cast<size_t>(pixels->pitch) * y, row);
  SDL_UnlockSurface(pixels);
  // Each channel's sum is divided by pixels x 255. Two RGBA pixels with red 255 and 0 give 255 /
  // 510 = 0.5.
  if (meanRGB && !packed.empty()) {
    const size_t step = alpha ? 4 : 3;
    double sum[3] = {0, 0, 0};
    for (size_t n = 0; n < packed.size(); n += step)
      for (int c = 0; c < 3; ++c) sum[c] += packed[n + c];
    const double count = static_cast<double>(packed.size() / step) * 255;
    for (int c = 0; c < 3; ++c) meanRGB[c] = static_cast<float>(sum[c] / count);
  }
  // Packed rows need not be a multiple of 4 bytes long, so unpacking is set to byte alignment for
  // this upload only. It is then put back to 4, OpenGL's default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = alpha ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, format, pixels->w, pixels->h, 0, format, GL_UNSIGNED_BYTE,
               packed.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  SDL_FreeSurface(pixels);
  return static_cast<int>(name);
}

// A negative name, such as the -1 returned for a picture that failed to load, binds texture 0
// instead.
void bindTexture(int name) { glBindTexture(GL_TEXTURE_2D, name < 0 ? 0 : static_cast<GLuint>(name)); }

}  // namespace basalt
