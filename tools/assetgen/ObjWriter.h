// Mesh builder that writes Wavefront OBJ geometry with its MTL library.
//
// Build a model from primitives placed by affine transforms, grouped by
// material, then write it:
//
//   ObjWriter obj(true);                       // with texture coordinates
//   obj.addMaterial({"hull", {0.8f, 0.8f, 0.8f}});
//   obj.beginGroup("hull", "hull");
//   obj.box(Transform::translate({0, 1, 0}), {2, 1, 1});
//   obj.write("out/modelos/ship.obj", "ship.mtl", err);
//
// Every face gets normals; a textured writer also gives every corner a
// texture coordinate ("v/t/n"), an untextured one writes "v//n". Faces wind
// counter-clockwise seen from outside, also under mirroring transforms.
// Lines stay short: some readers read the rest of a line into a small buffer.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float k);
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
float length(Vec3 a);
Vec3 normalize(Vec3 a);

// Affine map p -> M p + t. Compose right to left: (A * B)(p) = A(B(p)).
class Transform {
 public:
  Transform();
  static Transform translate(Vec3 t);
  static Transform scale(Vec3 s);
  static Transform scale(float s);
  static Transform rotateX(float degrees);
  static Transform rotateY(float degrees);
  static Transform rotateZ(float degrees);
  static Transform rotate(Vec3 axis, float degrees);
  // Rigid frame with its origin at a and its y axis pointing to b: a
  // y-aligned primitive moved up by |b - a| / 2 spans the segment.
  static Transform alongSegment(Vec3 a, Vec3 b);

  Transform operator*(const Transform& o) const;
  Vec3 point(Vec3 p) const;
  Vec3 normal(Vec3 n) const;  // inverse transpose, normalised
  bool mirrors() const;       // negative determinant

 private:
  float m_[3][3];
  Vec3 t_;
};

// Sub-rectangle of the texture that a primitive's own 0..1 coordinates
// are mapped into.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Vec2 map(float u, float v) const { return {u0 + (u1 - u0) * u, v0 + (v1 - v0) * v}; }
};

struct Material {
  std::string name;
  float kd[3] = {0.8f, 0.8f, 0.8f};
  float ka[3] = {0.2f, 0.2f, 0.2f};
  float ks[3] = {0.0f, 0.0f, 0.0f};
  // Written as "Ns"; readers of this family multiply it by 128, so 0..1.
  float shininess = 0.1f;
  std::string mapKd;  // texture path as the program opens it, or empty
};

class ObjWriter {
 public:
  explicit ObjWriter(bool textured);

  bool textured() const { return textured_; }
  // Every face written as triangles (for readers that take nothing else).
  void setTrianglesOnly(bool on) { trianglesOnly_ = on; }
  void addMaterial(const Material& m);
  // Starts a group ("g") using a material ("usemtl"); later faces go there.
  void beginGroup(const std::string& name, const std::string& material);

  // Low level; indices are 1-based as in the file.
  struct Corner {
    int v = 0, t = 0, n = 0;
  };
  int addVertex(Vec3 p);
  int addNormal(Vec3 n);
  int addTexcoord(Vec2 uv);
  void addFace(const std::vector<Corner>& corners);

  // Box of the given size centred on the origin. Each face maps the texture
  // rectangle with u along its longer side (wood grain follows a plank).
  void box(const Transform& tr, Vec3 size, UvRect uv = {});
  // Surface of revolution about y from a profile of (radius, y) points.
  // u runs around, v along the profile. smooth: shared normals along the
  // profile; otherwise each profile segment is a flat band.
  void lathe(const Transform& tr, const std::vector<Vec2>& profile, int segments, UvRect uv = {},
             bool smooth = true);
  // Frustum along y from -h/2 to h/2; rTop 0 makes a cone. caps closes ends.
  void cylinder(const Transform& tr, float rBottom, float rTop, float height, int segments,
                bool caps = true, UvRect uv = {});
  // Sphere, or a patch of it between the given longitudes (degrees, 0 looks
  // along +z, 90 along +x) and latitudes (-90 south pole .. 90 north pole).
  // Scale the transform for ellipsoids.
  void sphere(const Transform& tr, float radius, int slices, int stacks, UvRect uv = {},
              float lonMin = -180, float lonMax = 180, float latMin = -90, float latMax = 90);
  // Ring about y with major radius R and tube radius r.
  void torus(const Transform& tr, float R, float r, int segments, int sides, UvRect uv = {});
  // Convex outline in the xy plane, extruded along z from -depth/2 to depth/2.
  void prism(const Transform& tr, const std::vector<Vec2>& convexOutline, float depth,
             UvRect uv = {});
  // Cylinder with hemispherical ends from a to b (local points, then tr).
  void capsule(const Transform& tr, Vec3 a, Vec3 b, float radius, int segments, UvRect uv = {});

  // Writes the OBJ at objPath and the library mtlName beside it.
  bool write(const std::string& objPath, const std::string& mtlName, std::string& err) const;

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int faceCount() const { return faces_; }

 private:
  struct Face {
    std::vector<Corner> corners;
  };
  // Adds a polygon given in local space; normals per corner, CCW from outside.
  void emit(const Transform& tr, const std::vector<Vec3>& pts, const std::vector<Vec3>& normals,
            const std::vector<Vec2>& uvs);

  bool textured_;
  bool trianglesOnly_ = false;
  std::vector<Material> materials_;
  std::vector<Vec3> vertices_, normals_;
  std::vector<Vec2> texcoords_;
  std::string body_;  // groups and faces in order
  int faces_ = 0;
};

}  // namespace assetgen
