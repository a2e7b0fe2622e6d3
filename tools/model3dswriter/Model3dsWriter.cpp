/*
 * Turns meshes and materials into 3DS bytes and writes them to a file. Builder functions turn each
 * part into a Chunk tree, with numbers encoded little-endian by the put helpers. fileChunk nests
 * main → version and editor; editor holds the mesh version, then the materials, then one object
 * per mesh. serialize flattens the tree depth-first and fills in each chunk's length once its
 * children are written. write3ds checks every mesh with fits3ds before building anything, creates
 * the parent folder, and hands the bytes to winpath::writeAtomically.
 */
#include "Model3dsWriter.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "WinPath.h"

namespace model3dswriter {

void putU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  // Low byte first; e.g. 0x4D4D is written as 4D 4D, and 0x1234 as 34 12.
  out.push_back(static_cast<char>(v >> 8));
}

void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putFloat(std::string& out, float v) {
  std::uint32_t bits;
  // memcpy takes the float's bit pattern without aliasing issues, and it is then written like any
  // 32-bit value.
  std::memcpy(&bits, &v, sizeof bits);
  putU32(out, bits);
}

Chunk vertexListChunk(const std::vector<Vec3>& vertices) {
  Chunk c;
  c.id = kVertexList;
  // The count field is 16-bit, so larger lists would be truncated; write3ds rejects them first
  // through fits3ds.
  putU16(c.data, static_cast<std::uint16_t>(vertices.size()));
  for (const Vec3& v : vertices) {
    putFloat(c.data, v.x);
    putFloat(c.data, v.y);
    putFloat(c.data, v.z);
  }
  return c;
}

Chunk faceListChunk(const std::vector<Face>& faces) {
  Chunk c;
  c.id = kFaceList;
  putU16(c.data, static_cast<std::uint16_t>(faces.size()));
  for (const Face& f : faces) {
    putU16(c.data, f.a);
    putU16(c.data, f.b);
    putU16(c.data, f.c);
    putU16(c.data, f.flags);
  }
  Chunk smooth;
  smooth.id = kSmoothGroup;
  // One 32-bit mask per face, all set to group 1, so a reader smooths across every shared vertex.
  // Edges stay sharp only where faces use separate vertices.
  for (std::size_t i = 0; i < faces.size(); ++i) putU32(smooth.data, 1);
  c.children.push_back(smooth);
  return c;
}

Chunk mappingListChunk(const std::vector<UV>& uvs) {
  Chunk c;
  c.id = kMappingList;
  putU16(c.data, static_cast<std::uint16_t>(uvs.size()));
  for (const UV& t : uvs) {
    putFloat(c.data, t.u);
    putFloat(c.data, t.v);
  }
  return c;
}

Chunk objectChunk(const Mesh& mesh) {
  Chunk obj;
  obj.id = kObject;
  // The name with its zero terminator forms the data, ahead of the mesh child.
  obj.data = mesh.name;
  obj.data.push_back('\0');
  Chunk tri;
  tri.id = kTriMesh;
  tri.children.push_back(vertexListChunk(mesh.vertices));
  Chunk faces = faceListChunk(mesh.faces);
  // Each material group is nested inside the face list, after the smoothing chunk: the name, a
  // zero byte, a 16-bit count, then the face indices.
  for (const FaceMaterial& m : mesh.materials) {
    Chunk use;
    use.id = kFaceMaterial;
    use.data = m.material;
    use.data.push_back('\0');
    putU16(use.data, static_cast<std::uint16_t>(m.faces.size()));
    for (std::uint16_t f : m.faces) putU16(use.data, f);
    faces.children.push_back(use);
  }
  tri.children.push_back(faces);
  // With no uvs the mapping list is left out entirely.
  if (!mesh.uvs.empty()) tri.children.push_back(mappingListChunk(mesh.uvs));
  // Identity placement, as modelling tools write it.
  Chunk matrix;
  matrix.id = kLocalMatrix;
  // Three axis rows of the identity, then a zero translation.
  const float m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (float f : m) putFloat(matrix.data, f);
  tri.children.push_back(matrix);
  obj.children.push_back(tri);
  return obj;
}

namespace {

Chunk colourChunk(std::uint16_t id, const Colour& c) {
  Chunk outer;
  outer.id = id;
  Chunk rgb;
  rgb.id = kColour24;
  for (float v : {c.r, c.g, c.b}) {
    // Clamps to 0–1 and rounds: 0.5 gives 127.5 + 0.5, so 128; 1.2 gives 255.
    const float clamped = v < 0 ? 0 : v > 1 ? 1 : v;
    rgb.data.push_back(static_cast<char>(static_cast<unsigned char>(clamped * 255 + 0.5f)));
  }
  outer.children.push_back(rgb);
  return outer;
}

Chunk percentChunk(std::uint16_t id, int percent) {
  Chunk outer;
  outer.id = id;
  Chunk value;
  value.id = kPercentInt;
  // Values are clamped to 0–100 before narrowing, e.g. 150 → 100 and −5 → 0.
  putU16(value.data, static_cast<std::uint16_t>(percent < 0 ? 0 : percent > 100 ? 100 : percent));
  outer.children.push_back(value);
  return outer;
}

}  // namespace

Chunk materialChunk(const Material& m) {
  Chunk c;
  c.id = kMaterial;
  Chunk name;
  name.id = kMaterialName;
  name.data = m.name;
  name.data.push_back('\0');
  c.children.push_back(name);
  c.children.push_back(colourChunk(kMaterialAmbient, m.ambient));
  c.children.push_back(colourChunk(kMaterialDiffuse, m.diffuse));
  c.children.push_back(colourChunk(kMaterialSpecular, m.specular));
  c.children.push_back(percentChunk(kMaterialShininess, m.shininessPercent));
  c.children.push_back(percentChunk(kMaterialShininessStrength, m.strengthPercent));
  Chunk shading;
  shading.id = kMaterialShading;
  putU16(shading.data, static_cast<std::uint16_t>(m.shading));
  c.children.push_back(shading);
  if (m.twoSided) {
    Chunk two;
    two.id = kMaterialTwoSided;
    // The flag needs no data, but Assimp skips chunks without any.
    putU16(two.data, 0);
    c.children.push_back(two);
  }
  if (!m.textureFile.empty()) {
    // The map chunk starts with a 100% strength sub-chunk, as percentChunk builds it, followed by
    // the file name.
    Chunk map = percentChunk(kMaterialTextureMap, 100);
    Chunk file;
    file.id = kMapFileName;
    file.data = m.textureFile;
    file.data.push_back('\0');
    map.children.push_back(file);
    c.children.push_back(map);
  }
  return c;
}

Chunk fileChunk(const std::vector<Mesh>& meshes, const std::vector<Material>& materials) {
  Chunk main;
  main.id = kMain;
  Chunk version;
  version.id = kVersion;
  // Both the file version and the mesh version are written as 3.
  putU32(version.data, 3);
  main.children.push_back(version);
  Chunk editor;
  editor.id = kEditor;
  Chunk meshVersion;
  meshVersion.id = kMeshVersion;
  putU32(meshVersion.data, 3);
  editor.children.push_back(meshVersion);
  // Materials come before the objects inside the editor chunk.
  for (const Material& m : materials) editor.children.push_back(materialChunk(m));
  for (const Mesh& m : meshes) editor.children.push_back(objectChunk(m));
  main.children.push_back(editor);
  return main;
}

namespace {

void append(std::string& out, const Chunk& chunk) {
  const std::size_t start = out.size();
  putU16(out, chunk.id);
  putU32(out, 0);  // patched below once the size is known
  out += chunk.data;
  for (const Chunk& child : chunk.children) append(out, child);
  // The length covers the 6-byte header, the data and every child, e.g. 8 for 2 data bytes and no
  // children. A forced length replaces only this field; all bytes are still written.
  const std::uint32_t length =
      chunk.length ? *chunk.length : static_cast<std::uint32_t>(out.size() - start);
  std::string bytes;
  putU32(bytes, length);
  // Overwrites the placeholder in the four bytes after the 2-byte id.
  out.replace(start + 2, 4, bytes);
}

}  // namespace

std::string serialize(const Chunk& chunk) {
  std::string out;
  append(out, chunk);
  return out;
}

bool fits3ds(const Mesh& mesh, std::string* error) {
  // 0xFFFF is the largest 16-bit count.
  const std::size_t limit = 0xFFFF;
  if (mesh.vertices.size() > limit || mesh.faces.size() > limit || mesh.uvs.size() > limit) {
    if (error) *error = "a 3DS list holds at most 65535 entries";
    return false;
  }
  for (const Face& f : mesh.faces) {
    // Every face corner must index an existing vertex. The uvs count is not compared with the
    // vertex count.
    if (f.a >= mesh.vertices.size() || f.b >= mesh.vertices.size() ||
        f.c >= mesh.vertices.size()) {
      if (error) *error = "a face refers to a vertex that does not exist";
      return false;
    }
  }
  for (const FaceMaterial& m : mesh.materials) {
    for (std::uint16_t f : m.faces) {
      // Material face lists may only name faces that exist in this mesh.
      if (f >= mesh.faces.size()) {
        if (error) *error = "a material names a face that does not exist";
        return false;
      }
    }
  }
  return true;
}

bool write3ds(const std::string& path, const std::vector<Mesh>& meshes, std::string* error) {
  // Same as the full overload, with no materials.
  return write3ds(path, meshes, {}, error);
}

bool write3ds(const std::string& path, const std::vector<Mesh>& meshes,
              const std::vector<Material>& materials, std::string* error) {
  for (const Mesh& m : meshes) {
    // The first failing mesh stops the write with fits3ds's message, and nothing is written.
    if (!fits3ds(m, error)) return false;
  }
  // The asset generator writes into a fresh runtime folder ("extra/...").
  const std::filesystem::path parent = std::filesystem::path(winpath::resolve(path)).parent_path();
  std::error_code ec;
  // ec keeps create_directories from throwing, and its result is not checked; only
  // writeAtomically's result is returned.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return winpath::writeAtomically(path, serialize(fileChunk(meshes, materials)), error);
}

}  // namespace model3dswriter
