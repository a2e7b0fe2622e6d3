#include "Model3dsWriter.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "WinPath.h"

namespace model3dswriter {

void putU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putFloat(std::string& out, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  putU32(out, bits);
}

Chunk vertexListChunk(const std::vector<Vec3>& vertices) {
  Chunk c;
  c.id = kVertexList;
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
  obj.data = mesh.name;
  obj.data.push_back('\0');
  Chunk tri;
  tri.id = kTriMesh;
  tri.children.push_back(vertexListChunk(mesh.vertices));
  tri.children.push_back(faceListChunk(mesh.faces));
  if (!mesh.uvs.empty()) tri.children.push_back(mappingListChunk(mesh.uvs));
  // Identity placement, as modelling tools write it.
  Chunk matrix;
  matrix.id = kLocalMatrix;
  const float m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (float f : m) putFloat(matrix.data, f);
  tri.children.push_back(matrix);
  obj.children.push_back(tri);
  return obj;
}

Chunk fileChunk(const std::vector<Mesh>& meshes) {
  Chunk main;
  main.id = kMain;
  Chunk version;
  version.id = kVersion;
  putU32(version.data, 3);
  main.children.push_back(version);
  Chunk editor;
  editor.id = kEditor;
  Chunk meshVersion;
  meshVersion.id = kMeshVersion;
  putU32(meshVersion.data, 3);
  editor.children.push_back(meshVersion);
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
  const std::uint32_t length =
      chunk.length ? *chunk.length : static_cast<std::uint32_t>(out.size() - start);
  std::string bytes;
  putU32(bytes, length);
  out.replace(start + 2, 4, bytes);
}

}  // namespace

std::string serialize(const Chunk& chunk) {
  std::string out;
  append(out, chunk);
  return out;
}

bool fits3ds(const Mesh& mesh, std::string* error) {
  const std::size_t limit = 0xFFFF;
  if (mesh.vertices.size() > limit || mesh.faces.size() > limit || mesh.uvs.size() > limit) {
    if (error) *error = "a 3DS list holds at most 65535 entries";
    return false;
  }
  for (const Face& f : mesh.faces) {
    if (f.a >= mesh.vertices.size() || f.b >= mesh.vertices.size() ||
        f.c >= mesh.vertices.size()) {
      if (error) *error = "a face refers to a vertex that does not exist";
      return false;
    }
  }
  return true;
}

bool write3ds(const std::string& path, const std::vector<Mesh>& meshes, std::string* error) {
  for (const Mesh& m : meshes) {
    if (!fits3ds(m, error)) return false;
  }
  // The asset generator writes into a fresh runtime folder ("extra/...").
  const std::filesystem::path parent = std::filesystem::path(winpath::resolve(path)).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return winpath::writeAtomically(path, serialize(fileChunk(meshes)), error);
}

}  // namespace model3dswriter
