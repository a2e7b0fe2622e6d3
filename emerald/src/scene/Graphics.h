// Graphics every screen shares, made once: the bubble textures and spheres,
// the explosion's sprite frames, the spark and smoke pictures, a unit
// square and the wooden cube; the lights; and the cannon's OBJ models.
#pragma once

#include <GL/gl.h>

#include <string>

#include "FacetSteps.h"
#include "LightsState.h"

namespace emerald {

struct SharedGraphics {
  GLuint bubbleTexture[9] = {};  // by colour 1..8
  // The unit sphere: plain, textured with GL_COMBINE, textured with
  // GL_REPLACE.
  facets::Steps plainSphere, texturedSphere, replaceSphere;
  GLuint explosionSheet = 0;
  GLuint spriteFrame[20] = {};
  GLuint spark = 0, smoke = 0, wood = 0;
  GLuint unitQuad = 0, woodCube = 0;
};

void initSharedGraphics();
const SharedGraphics& shared();
// The list of one of the spheres above for the current polygon and shade
// modes and, filled and smooth, its size at the origin of the modelview.
GLuint sphereList(const facets::Steps& sphere);

// A bubble of radius 1 at the current origin, textured or in its plain colour.
void drawBubble(int colour, bool textured);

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
