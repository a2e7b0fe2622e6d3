/*
 * Returns the importer's scene for a model only when it has a root node; otherwise it writes one
 * line to standard error and returns null.
 */
#include "ModelFile.h"

#include <cstdio>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "WinPath.h"

namespace basalt {

const aiScene* importModel(Assimp::Importer& importer, const std::string& path) {
  const aiScene* scene = importer.ReadFile(winpath::resolve(path), kModelImportFlags);
  if (scene && scene->mRootNode) return scene;
  const char* why = importer.GetErrorString();
  std::fprintf(stderr, "%s: cannot read the model (%s)\n", path.c_str(),
               why && *why ? why : "no node tree");
  return nullptr;
}

}  // namespace basalt
