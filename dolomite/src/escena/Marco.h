// The brick frame model compiled into a display list, and the brick picture
// that textures it.
#pragma once

#include <GL/gl.h>

#include "ModeloMarco.h"

namespace dolomite {

class MarcoGL {
 public:
  explicit MarcoGL(const GeometriaMarco& geometria);
  ~MarcoGL();
  MarcoGL(const MarcoGL&) = delete;
  MarcoGL& operator=(const MarcoGL&) = delete;

  // Textured with `brick` (0: none), lit when the model has normals,
  // coloured by its material when it has materials.
  void draw(GLuint brick) const;

 private:
  GLuint list_ = 0;
  bool hasNormals_, hasMaterials_;
  GLMmaterial material_;
};

// Reads "ladrillo.png" into a texture. A picture that cannot be read gives
// 0 (no texture), after "IMG_Load: ..." on standard output.
GLuint cargarLadrillo();

}  // namespace dolomite
