// Graphics every screen shares, made once: the bubble textures and spheres,
// the explosion's sprite frames, the spark and smoke pictures, a unit
// square and the wooden cube; the lights; and the cannon's OBJ models.
#pragma once

#include <GL/gl.h>

#include <string>

#include "FacetSteps.h"
#include "LightsState.h"

namespace emerald {

// A unit sphere at a few facet counts up to the finest, 100 x 100. Filled,
// it is drawn at the coarsest count that looks the same at its size (see
// common/facets); in wire frame at the finest whose lines stay apart, as
// denser ones would draw it solid.
struct SphereSteps {
  // Filled (GLU's quads where facets show), smooth wire frame (lines), flat
  // wire frame (GLU's quads in line mode, each edge in its quad's colour).
  facets::Steps filled, wire, flatWire;
  GLuint pick(float radius) const;
  GLuint forPixels(float radiusPx) const;
};

struct SharedGraphics {
  GLuint bubbleTexture[9] = {};  // by colour 1..8
  SphereSteps plainSphere, texturedSphere, replaceSphere;  // plain, GL_COMBINE, GL_REPLACE
  GLuint explosionSheet = 0;
  GLuint spriteFrame[20] = {};
  GLuint spark = 0, smoke = 0, wood = 0;
  GLuint unitQuad = 0, woodCube = 0;
};

void initSharedGraphics();
const SharedGraphics& shared();

// A bubble of radius 1 at the current origin, textured or in its plain colour.
void drawBubble(int colour, bool textured);
// The bubbles' surface: a glossy highlight over the texture.
void bubbleMaterial();

// A model of triangles from an OBJ file compiled into one display list; a
// file that cannot be read gives an empty model and a message.
class ObjModel {
 public:
  explicit ObjModel(const std::string& path);
  ~ObjModel();
  ObjModel(const ObjModel&) = delete;
  ObjModel& operator=(const ObjModel&) = delete;
  void draw() const;
  size_t triangles() const { return triangles_; }

 private:
  GLuint displayList_ = 0;
  size_t triangles_ = 0;
};

}  // namespace emerald
