// The models as the game reads them: what a file that cannot be read
// leaves, and the material rules the scene applies to each mesh (no window
// needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "Material.h"
#include "Model3D.h"
#include "ModelFile.h"
#include "Model3dsWriter.h"

namespace basalt {
namespace {

// The name is appended straight onto TempDir(), which gtest returns ending in a path separator.
std::string temp(const char* name) { return testing::TempDir() + name; }

// The byte count is given explicitly, so embedded zero bytes are written. A failed ASSERT only
// returns from this helper.
void writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// One triangle with UVs. When a material name is given, it covers face 0; nullptr leaves the mesh
// without a material list.
model3dswriter::Mesh triangle(const char* material) {
  model3dswriter::Mesh m;
  m.name = "tri";
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m.faces = {{0, 1, 2}};
  m.uvs = {{0, 0}, {1, 0}, {0, 1}};
  if (material) m.materials = {{material, {0}}};
  return m;
}

TEST(Material, ColoursShininessCullingAndTextureAsTheSceneTakesThem) {
  model3dswriter::Material shiny;
  shiny.name = "Shiny";
  shiny.diffuse = {1, 0, 0};
  shiny.specular = {1, 1, 1};
  shiny.shininessPercent = 50;
  shiny.strengthPercent = 80;
  shiny.twoSided = true;
  shiny.textureFile = "never.png";
  model3dswriter::Material matte;
  matte.name = "Matte";
  matte.shading = 2;  // Gouraud: no shininess kept
  matte.specular = {1, 1, 1};
  const std::string path = temp("materials.3ds");
  ASSERT_TRUE(model3dswriter::write3ds(path, {triangle("Shiny")}, {shiny, matte}));
  Assimp::Importer importer;
  const aiScene* scene = importModel(importer, path);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();
  const aiMesh* mesh = scene->mMeshes[0];
  EXPECT_TRUE(mesh->HasNormals()) << "the preset makes normals";
  const MaterialInfo info = materialOf(scene->mMaterials[mesh->mMaterialIndex]);
  EXPECT_FLOAT_EQ(info.diffuse[0], 1);
  EXPECT_FLOAT_EQ(info.diffuse[1], 0);
  // The expected 40 equals 50 percent shininess × 80 percent strength.
  EXPECT_NEAR(info.shininess, 40, 1e-3);
  EXPECT_TRUE(info.cullFaces);
  EXPECT_TRUE(info.namesTexture);

  // The same importer is reused, and its second read replaces the first scene, so `scene` is taken
  // again from the new call.
  ASSERT_TRUE(model3dswriter::write3ds(path, {triangle("Matte")}, {shiny, matte}));
  scene = importModel(importer, path);
  ASSERT_NE(scene, nullptr);
  const MaterialInfo plain = materialOf(scene->mMaterials[scene->mMeshes[0]->mMaterialIndex]);
  // Gouraud shading drops shininess, and with it the specular colour, even though white was set.
  EXPECT_EQ(plain.shininess, 0);
  EXPECT_EQ(plain.specular[0], 0) << "no shininess, no specular colour";
  EXPECT_EQ(plain.specular[3], 0);
  EXPECT_FALSE(plain.cullFaces);
  EXPECT_FALSE(plain.namesTexture);
}

// A model that cannot be read draws nothing and is named once on standard
// error with the cause; nothing reaches OpenGL (no context here), and a
// readable file says nothing.
TEST(ModelFile, AFileThatCannotBeReadLeavesNoListAndOneLine) {
  const std::string broken = temp("broken.3ds");
  // A six-byte file that is too short to be a whole model.
  writeFile(broken, std::string("MM\x10\0\0\0", 6));
  const std::string empty = temp("empty.3ds");
  writeFile(empty, "");
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", temp("nowhere.3ds")},
      {"cut short", broken},
      {"empty", empty},
  };
  // For each unreadable file, importModel returns null and prints exactly one line that starts
  // with the path. Model3D::build then leaves display list 0 and also prints one line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    Assimp::Importer importer;
    EXPECT_EQ(importModel(importer, c.path), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // rfind from position 0 returning 0 means the text starts with this prefix.
    EXPECT_EQ(err.rfind(c.path + ": cannot read the model (", 0), 0u) << err;

    Model3D model(c.path);
    testing::internal::CaptureStderr();
    model.build();
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(model.displayList(), 0u);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }

  const std::string good = temp("good.3ds");
  model3dswriter::Material plain;
  plain.name = "Plain";
  ASSERT_TRUE(model3dswriter::write3ds(good, {triangle("Plain")}, {plain}));
  // A readable model must print nothing, which is checked against the exact empty string.
  testing::internal::CaptureStderr();
  Assimp::Importer importer;
  const aiScene* scene = importModel(importer, good);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->mRootNode, nullptr);
  EXPECT_EQ(scene->mNumMeshes, 1u);
}

}  // namespace
}  // namespace basalt
