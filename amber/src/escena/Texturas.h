// Pictures to OpenGL textures through SOIL, by the game's relative names.
#pragma once

#include <string>

// A new texture name for the picture at `ruta`, with mipmaps, repeating when
// `repetir` (else clamped to its edges). A picture that cannot be loaded
// gives 0 (drawn untextured) and one line on standard error.
unsigned int cargarTextura(const std::string& ruta, bool repetir);
