// A 3DS model read with Assimp and compiled into one display list: the node
// tree with each mesh's material colours and shininess.
#pragma once

#include <string>

#include "Figure.h"

namespace basalt {

class Model3D : public Figure {
 public:
  explicit Model3D(std::string path) : path_(std::move(path)) {}
  ~Model3D() override;

  // Imports the file and compiles it; a file Assimp cannot read leaves
  // list 0 (draws nothing), says so on standard error and makes no OpenGL
  // call.
  void build() override;

  void setPosition(float x, float y, float z) {
    x_ = x;
    y_ = y;
    z_ = z;
  }
  void setRotation(float aboutX, float aboutZ) {
    rotX_ = aboutX;
    rotZ_ = aboutZ;
  }
  void setScale(float s) { scale_ = s; }
  // Draws at its place; a tilted model spins about y by `spin` degrees a
  // frame.
  void draw(float spin);

  float rotationY() const { return rotY_; }

 private:
  std::string path_;
  float x_ = 0, y_ = 0, z_ = 0;
  float rotX_ = 0, rotZ_ = 0, rotY_ = 0;
  float scale_ = 1;
};

}  // namespace basalt
