// The launcher's and markers' files as Assimp reads them, and the material
// rules the scene applies to each mesh (no window needed).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "Material.h"
#include "Model3dsWriter.h"

namespace basalt {
namespace {

constexpr unsigned kImportFlags = 0x79ACB;

std::string temp(const char* name) { return testing::TempDir() + name; }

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
  const aiScene* scene = importer.ReadFile(path, kImportFlags);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();
  const aiMesh* mesh = scene->mMeshes[0];
  EXPECT_TRUE(mesh->HasNormals()) << "the preset makes normals";
  const MaterialInfo info = materialOf(scene->mMaterials[mesh->mMaterialIndex]);
  EXPECT_FLOAT_EQ(info.diffuse[0], 1);
  EXPECT_FLOAT_EQ(info.diffuse[1], 0);
  EXPECT_NEAR(info.shininess, 40, 1e-3);
  EXPECT_TRUE(info.cullFaces);
  EXPECT_TRUE(info.namesTexture);

  ASSERT_TRUE(model3dswriter::write3ds(path, {triangle("Matte")}, {shiny, matte}));
  scene = importer.ReadFile(path, kImportFlags);
  ASSERT_NE(scene, nullptr);
  const MaterialInfo plain = materialOf(scene->mMaterials[scene->mMeshes[0]->mMaterialIndex]);
  EXPECT_EQ(plain.shininess, 0);
  EXPECT_EQ(plain.specular[0], 0) << "no shininess, no specular colour";
  EXPECT_EQ(plain.specular[3], 0);
  EXPECT_FALSE(plain.cullFaces);
  EXPECT_FALSE(plain.namesTexture);
}

TEST(Material, AFileAssimpCannotReadGivesNoScene) {
  const std::string path = temp("broken.3ds");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("MM\x10", f);
  std::fclose(f);
  Assimp::Importer importer;
  EXPECT_EQ(importer.ReadFile(path, kImportFlags), nullptr);
}

}  // namespace
}  // namespace basalt
