/*
 * Loads the six face pictures into the texture slots and draws the box as six textured quads
 * around a given centre. The constructor makes textures and sets their parameters, so it needs a
 * current OpenGL context. dibujar binds each face's texture in turn, so a face whose picture
 * failed (name 0) is drawn untextured.
 */
#include "Skybox.h"

#include <GL/gl.h>

#include "Texturas.h"

Skybox::Skybox() {
  // The order must match the Cara enumeration: index i is both the file loaded here and the face
  // drawn from caras[i].
  const char* const archivos[6] = {"data/skybox/front.jpg", "data/skybox/back.jpg",
                                   "data/skybox/left.jpg",  "data/skybox/right.jpg",
                                   "data/skybox/up.jpg",    "data/skybox/down.jpg"};
  for (int i = 0; i < 6; ++i) {
    texturas[i] = cargarTextura(archivos[i], false);
    // A failed load leaves 0 in the slot and skips the parameter calls, which would otherwise
    // change whatever texture is bound.
    if (texturas[i] == 0) continue;
    // The faces meet without a seam only when their filtering stops at
    // their own edge pixels instead of blending in the border colour.
    glBindTexture(GL_TEXTURE_2D, texturas[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
}

void Skybox::dibujar(float x, float y, float z, float w, float h, float d) const {
  // Corners from centre and size: x = 0 with w = 10 gives x0 = -5 and x1 = 5.
  const float x0 = x - w / 2, x1 = x0 + w;
  const float y0 = y - h / 2, y1 = y0 + h;
  const float z0 = z - d / 2, z1 = z0 + d;
  glColor3f(1, 1, 1);
  struct Vertice {
    float s, t, x, y, z;
  };
  // One row per face, four corners each, as texture s, t then position; on the side faces t is 1
  // at the bottom (y0) and 0 at the top (y1).
  const Vertice caras[6][4] = {
      {{0, 1, x0, y0, z1}, {0, 0, x0, y1, z1}, {1, 0, x1, y1, z1}, {1, 1, x1, y0, z1}},
      {{0, 1, x1, y0, z0}, {0, 0, x1, y1, z0}, {1, 0, x0, y1, z0}, {1, 1, x0, y0, z0}},
      {{0, 0, x0, y1, z0}, {1, 0, x0, y1, z1}, {1, 1, x0, y0, z1}, {0, 1, x0, y0, z0}},
      {{1, 1, x1, y0, z0}, {0, 1, x1, y0, z1}, {0, 0, x1, y1, z1}, {1, 0, x1, y1, z0}},
      {{0, 0, x1, y1, z0}, {1, 0, x1, y1, z1}, {1, 1, x0, y1, z1}, {0, 1, x0, y1, z0}},
      {{0, 0, x0, y0, z0}, {1, 0, x0, y0, z1}, {1, 1, x1, y0, z1}, {0, 1, x1, y0, z0}},
  };
  for (int c = 0; c < 6; ++c) {
    glBindTexture(GL_TEXTURE_2D, texturas[c]);
    glBegin(GL_QUADS);
    for (const Vertice& v : caras[c]) {
      glTexCoord2f(v.s, v.t);
      glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
  }
}
