/*
 * Wraps SOIL's loader: resolves the relative name, asks for mipmaps and optionally repeating, and
 * on failure prints SOIL's reason while still returning 0.
 */
#include "Texturas.h"

#include <SOIL/SOIL.h>

#include <cstdio>

#include "WinPath.h"

unsigned int cargarTextura(const std::string& ruta, bool repetir) {
  unsigned int banderas = SOIL_FLAG_MIPMAPS;
  if (repetir) banderas |= SOIL_FLAG_TEXTURE_REPEATS;
  const unsigned int t = SOIL_load_OGL_texture(winpath::resolve(ruta).c_str(), SOIL_LOAD_AUTO,
                                               SOIL_CREATE_NEW_ID, banderas);
  if (t == 0) {
    std::fprintf(stderr, "No se puede cargar la textura \"%s\": %s\n", ruta.c_str(),
                 SOIL_last_result());
  }
  return t;
}
