// The static pieces of a game frame: the sky box and the cave mesh around
// the board, each one display list.
#pragma once

#include "Figure.h"

namespace basalt {

class Skybox : public Figure {
 public:
  // The six face textures in the order of kSkyFaces.
  explicit Skybox(const int textures[6]);
  void build() override;
  // Unlit and behind everything: it writes no depth.
  void draw() const;

 private:
  int textures_[6];
};

class StageMesh : public Figure {
 public:
  explicit StageMesh(int wallTexture) : texture_(wallTexture) {}
  // "stage.txt"; a file that cannot be opened gives an empty list.
  void build() override;
  // Drawn with its front faces culled: the walls facing the camera open up.
  void draw() const;

 private:
  int texture_;
};

}  // namespace basalt
