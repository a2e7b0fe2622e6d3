#include <cmath>
#include <string>

#include "MeshBuilder.h"
#include "Model3dsWriter.h"

namespace model3dswriter {

namespace {

const float kPi = 3.14159265f;

}  // namespace

Mesh launcherBaseMesh() {
  Mesh mesh;
  mesh.name = "base";
  MeshBuilder b(mesh);
  const int segments = 20;
  // Three steps down to the floor, then the cup whose rim carries the bubble.
  b.revolve({{0, -66},
             {24, -66},
             {24, -63},
             {23, -62},
             {19, -62},
             {19, -58},
             {14, -58},
             {14, -55},
             {9, -55},
             {9, -50},
             {7.5f, -50},
             {7.5f, -52},
             {0, -52}},
            segments);
  // The ring around the bubble's lower half, clear of it (the bubble's
  // radius is 10 model units around (0, 0, -40)).
  b.torus(11.0f, 1.5f, -46.0f, segments, 6);
  for (int i = 0; i < 4; ++i) {
    b.post(11.0f, kPi * (0.25f + 0.5f * i), 1.0f, 1.0f, -55.0f, -46.0f);
  }
  return mesh;
}

bool writeLauncherBase3ds(const std::string& path) {
  return write3ds(path, {launcherBaseMesh()});
}

}  // namespace model3dswriter
