// Pictures as OpenGL textures. `Texture` turns its picture upside down so
// that texture coordinate (0, 0) is the picture's lower left corner;
// `loadSprite` keeps it as it is (upper left). A picture that cannot be read
// is reported on standard error and leaves texture name 0, so the object is
// drawn untextured.
#pragma once

#include <SDL.h>

#include <string>

namespace emerald {

class Texture {
 public:
  explicit Texture(const std::string& path);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  void bind() const;
  float aspect() const { return aspect_; }
  unsigned name() const { return *glName_; }

 private:
  unsigned* glName_;
  float aspect_ = 1;
};

unsigned loadSprite(const std::string& path);

// Turns a surface's rows upside down; -1 with the SDL error set when there is
// no surface or no memory for a spare row.
int flipRows(SDL_Surface* surface);

}  // namespace emerald
