// Writes 3DS mesh files: the launcher base model of garnet, the wheel of
// amber, and the small hand-made files the reader tests feed to the reader.
// Chunks are built as a tree and their lengths computed on serialisation, so
// a test can also place unknown chunks anywhere or force a wrong length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model3dswriter {

struct Vec3 {
  float x, y, z;
};
struct UV {
  float u, v;
};
struct Face {
  std::uint16_t a, b, c;
  std::uint16_t flags = 0;
};

// One node of a 3DS file. `data` comes right after the 6-byte header and
// before the children. `length`, when set, is written instead of the real
// length (for malformed test files).
struct Chunk {
  std::uint16_t id = 0;
  std::string data;
  std::vector<Chunk> children;
  std::optional<std::uint32_t> length;
};

// The ids a mesh file uses.
enum : std::uint16_t {
  kMain = 0x4D4D,
  kVersion = 0x0002,
  kEditor = 0x3D3D,
  kMeshVersion = 0x3D3E,
  kObject = 0x4000,
  kTriMesh = 0x4100,
  kVertexList = 0x4110,
  kFaceList = 0x4120,
  kFaceMaterial = 0x4130,
  kMappingList = 0x4140,
  kSmoothGroup = 0x4150,
  kLocalMatrix = 0x4160,
  kMaterial = 0xAFFF,
  kMaterialName = 0xA000,
  kMaterialAmbient = 0xA010,
  kMaterialDiffuse = 0xA020,
  kMaterialSpecular = 0xA030,
  kMaterialShininess = 0xA040,
  kMaterialShininessStrength = 0xA041,
  kMaterialTwoSided = 0xA081,
  kMaterialShading = 0xA100,
  kMaterialTextureMap = 0xA200,
  kMapFileName = 0xA300,
  kColour24 = 0x0011,
  kPercentInt = 0x0030,
};

struct Colour {
  float r, g, b;
};

// A material of the editor block: colours (stored as 24-bit RGB), the
// shininess and its strength as whole percentages, and optionally the file
// name of a diffuse texture map.
struct Material {
  std::string name;
  Colour ambient{0.2f, 0.2f, 0.2f};
  Colour diffuse{0.8f, 0.8f, 0.8f};
  Colour specular{0, 0, 0};
  int shininessPercent = 0;
  int strengthPercent = 0;
  bool twoSided = false;
  // 1 flat, 2 Gouraud, 3 Phong, 4 metal: readers keep the shininess only
  // for Phong and metal.
  int shading = 3;
  std::string textureFile;
};

// Faces of a mesh that wear a material (by name).
struct FaceMaterial {
  std::string material;
  std::vector<std::uint16_t> faces;
};

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Face> faces;
  std::vector<UV> uvs;  // one per vertex, or empty for none
  std::vector<FaceMaterial> materials;  // written inside the face list
};

// Little-endian field encoders, for building chunk data by hand.
void putU16(std::string& out, std::uint16_t v);
void putU32(std::string& out, std::uint32_t v);
void putFloat(std::string& out, float v);

Chunk vertexListChunk(const std::vector<Vec3>& vertices);
// Each face is followed by a smoothing-group sub-chunk, as modelling tools do.
Chunk faceListChunk(const std::vector<Face>& faces);
Chunk mappingListChunk(const std::vector<UV>& uvs);
// Object block (name + zero byte) holding one triangular mesh.
Chunk objectChunk(const Mesh& mesh);
Chunk materialChunk(const Material& material);
// Main chunk: version, editor with mesh version, the materials and one
// object per mesh.
Chunk fileChunk(const std::vector<Mesh>& meshes, const std::vector<Material>& materials = {});

std::string serialize(const Chunk& chunk);

// Lists longer than 65535 entries cannot be stored (counts are 16-bit).
bool fits3ds(const Mesh& mesh, std::string* error = nullptr);

// Writes `meshes` as one 3DS file, atomically, creating missing folders on
// the way. False (with `error`) when a mesh does not fit or the file cannot
// be written.
bool write3ds(const std::string& path, const std::vector<Mesh>& meshes,
              std::string* error = nullptr);
bool write3ds(const std::string& path, const std::vector<Mesh>& meshes,
              const std::vector<Material>& materials, std::string* error = nullptr);

// Garnet's launcher base: a round stepped pedestal with a cup that holds the
// loaded bubble and a ring on four posts around it. Model units, z up; the
// game draws it at (4, 0, 0) rotated -90 degrees about x and scaled by 0.05,
// so z = -66 lands on the floor (y = -3.3) and the cup rim (z = -50) just
// under the bubble that waits at (4, -2, 0) with radius 0.5.
Mesh launcherBaseMesh();
bool writeLauncherBase3ds(const std::string& path);

}  // namespace model3dswriter
