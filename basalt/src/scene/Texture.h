// Pictures from disk into OpenGL textures.
#pragma once

#include <string>

namespace basalt {

enum TextureMode {
  TEXTURE_RGB_CLAMP = 0,   // sky box faces, the menu picture
  TEXTURE_RGBA_REPEAT = 1, // balls, flare, cave
  TEXTURE_BMP_RGBA = 2,    // BMP through an SDL read stream
};

// A texture name, or -1 when the picture cannot be read. With `meanRGB`,
// also the picture's mean colour (0..1 each; left as it was on -1).
int loadTexture(const std::string& path, int mode, float* meanRGB = nullptr);
// Binds the texture; -1 (a picture that could not be read) binds none.
void bindTexture(int name);

}  // namespace basalt
