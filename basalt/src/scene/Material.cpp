/*
 * Reads an Assimp material into MaterialInfo. It starts from OpenGL's default material values and
 * overwrites each colour the material defines.
 */
#include "Material.h"

#include <algorithm>

#include <assimp/material.h>

namespace basalt {

namespace {

void colour(const aiMaterial* m, const char* key, unsigned type, unsigned index, float out[4]) {
  // Seeded with the current value, so a failed lookup leaves out unchanged.
  aiColor4D c(out[0], out[1], out[2], out[3]);
  if (aiGetMaterialColor(m, key, type, index, &c) != AI_SUCCESS) return;
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out[3] = c.a;
}

}  // namespace

MaterialInfo materialOf(const aiMaterial* m) {
  MaterialInfo info;
  colour(m, AI_MATKEY_COLOR_DIFFUSE, info.diffuse);
  colour(m, AI_MATKEY_COLOR_SPECULAR, info.specular);
  colour(m, AI_MATKEY_COLOR_AMBIENT, info.ambient);
  colour(m, AI_MATKEY_COLOR_EMISSIVE, info.emission);
  float shininess = 0, strength = 0;
  unsigned n1 = 1, n2 = 1;
  if (aiGetMaterialFloatArray(m, AI_MATKEY_SHININESS, &shininess, &n1) == AI_SUCCESS &&
      aiGetMaterialFloatArray(m, AI_MATKEY_SHININESS_STRENGTH, &strength, &n2) == AI_SUCCESS) {
    // For example, shininess 40 with strength 4 gives 160, which is clamped to 128.
    info.shininess = std::clamp(shininess * strength, 0.0f, 128.0f);
  } else {
    info.shininess = 0;
    // Without both keys, all four specular components become 0, alpha included.
    std::fill(info.specular, info.specular + 4, 0.0f);
  }
  int twoSided = 0;
  unsigned n3 = 1;
  info.cullFaces =
      aiGetMaterialIntegerArray(m, AI_MATKEY_TWOSIDED, &twoSided, &n3) == AI_SUCCESS && twoSided;
  aiString texture;
  info.namesTexture = m->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS;
  return info;
}

}  // namespace basalt
