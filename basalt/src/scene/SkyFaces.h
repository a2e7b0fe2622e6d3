// How the six sky pictures sit on the sky box: each face is seen from the
// inside with its picture upright. The asset generator paints every pixel
// from the direction this table gives it, so that the edges meet.
#pragma once

namespace basalt {

struct SkyFace {
  const char* file;
  float centre[3];  // direction of the face's middle
  float right[3];   // direction of the picture's x axis
  float down[3];    // direction of the picture's rows
};

// The picture's (s, t) in [0, 1] (t = 0 the top row) looks along
// centre + (2s - 1) right + (2t - 1) down.
inline const SkyFace kSkyFaces[6] = {
    {"Data/front.jpg", {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
    {"Data/back.jpg", {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    {"Data/left.jpg", {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {"Data/right.jpg", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {"Data/top.jpg", {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {"Data/bottom.jpg", {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

}  // namespace basalt
