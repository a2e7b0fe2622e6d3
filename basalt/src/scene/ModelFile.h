// Reading a model file with Assimp, apart from compiling it into a display
// list (no OpenGL here, so that it can be tested alone).
#pragma once

#include <string>

struct aiScene;
namespace Assimp {
class Importer;
}

namespace basalt {

// Assimp's real-time quality preset: what the game imports its models with.
constexpr unsigned kModelImportFlags = 0x79ACB;

// The model at `path` (found as winpath finds every file) as `importer` reads
// it; the importer keeps the scene. Null when the file cannot be read or
// holds no node tree to draw, said in one line on standard error naming the
// file and Assimp's reason.
const aiScene* importModel(Assimp::Importer& importer, const std::string& path);

}  // namespace basalt
