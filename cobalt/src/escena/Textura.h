// Pictures as OpenGL textures. Each picture is read and uploaded once; drawing
// only binds it and picks the filter the quality switch asks for.
#pragma once

#include <GL/gl.h>

struct Textura {
  GLuint nombre = 0;  // 0: the picture could not be loaded; draw untextured
  int ancho = 0, alto = 0;
  bool valida() const { return nombre != 0; }
};

// Reads a picture with FreeImage (format from its contents, else its name) and
// uploads it. On failure prints why and returns an empty Textura.
Textura cargarTextura(const char* archivo);

// Binds t with linear or nearest filtering by the quality switch and enables
// texturing; false (and nothing bound) when t is empty.
bool usarTextura(const Textura& t, bool repetir);
void soltarTextura();
