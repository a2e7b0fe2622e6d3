// What a model's material sets when its meshes are drawn, read from the
// Assimp material (no OpenGL here, so that it can be tested alone).
#pragma once

struct aiMaterial;

namespace basalt {

struct MaterialInfo {
  float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
  float specular[4] = {0, 0, 0, 1};
  float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
  float emission[4] = {0, 0, 0, 1};
  // Shininess times its strength, kept within OpenGL's 0..128; without
  // both, 0 and no specular colour at all.
  float shininess = 0;
  bool cullFaces = false;   // the material says two-sided
  bool namesTexture = false;  // a diffuse texture the game does not load
};

MaterialInfo materialOf(const aiMaterial* m);

}  // namespace basalt
