// The two textures, read with SDL_image and handed to GL.
#pragma once

#include <GL/gl.h>
#include <SDL.h>

#include <vector>

// Generates the texture names and loads "test1.bmp" and "text2.bmp" into the
// first two. A picture that cannot be read leaves its texture empty.
void loadtex();

// A picture's pixels in GL's layout `modo` (GL_RGB or GL_RGBA, red first),
// rows top first and packed without padding, whatever the picture's own
// layout (paletted, 16-bit, BGR...). Empty when the surface cannot be read.
std::vector<unsigned char> pixelesParaGL(SDL_Surface* s, GLenum modo);
