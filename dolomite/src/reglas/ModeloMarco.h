// The brick frame around the board: an OBJ model read from "marco2.obj" in
// the working directory. Its reader differs from the shared one's defaults:
// it names a material that a "usemtl" cannot find (on standard output; the
// group keeps material 0) and an unknown statement before it ends the
// process with status 1. A missing model or library ends it as well.
#pragma once

#include <vector>

#include "glm.h"

namespace dolomite {

extern const char* const ARCHIVO_MARCO;  // "marco2.obj"

// Reads the frame model; the caller frees it with glmDelete.
GLMmodel* leerMarco();

// One corner of the frame's triangles.
struct VerticeMarco {
  float normal[3] = {0, 0, 0};
  float texcoord[2] = {0, 0};
  float vertex[3] = {0, 0, 0};
};

// What the scene compiles and how it draws it: the triangles of the group
// at the head of the model's group list (the one declared last), and that
// group's material.
struct GeometriaMarco {
  std::vector<VerticeMarco> corners;  // three per triangle
  bool hasNormals = false;
  bool hasTexcoords = false;
  bool hasMaterials = false;
  GLMmaterial material{};  // the group's, when hasMaterials
};

GeometriaMarco geometriaMarco(const GLMmodel& model);

}  // namespace dolomite
