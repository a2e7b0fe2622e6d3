// The static pieces of a game frame: the sky box and the cave mesh around
// the board, each one display list.
#pragma once

#include "Figure.h"

namespace basalt {

class Skybox : public Figure {
 public:
  // The six face textures in the order of kSkyFaces, and each picture's
  // mean colour (r, g, b).
  Skybox(const int textures[6], const float plainColours[6][3]);
  void build() override;
  // Unlit and behind everything: it writes no depth. With the frame's
  // texturing off each face is its picture's mean colour (white faces would
  // hide the white head-up text drawn over the sky).
  void draw(bool textures) const;

 private:
  int textures_[6];
  float plain_[6][3];
  unsigned plainList_ = 0;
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
