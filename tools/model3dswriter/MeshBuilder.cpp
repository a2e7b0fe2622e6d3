/*
 * Appends vertices and triangles to the Mesh it was given. Each call of revolve, torus and post
 * creates fresh vertices and never reuses ones from earlier calls or other bands. Every vertex
 * carries a texture coordinate, so vertices and uvs grow in step. Faces refer to vertices by their
 * 16-bit position.
 */
#include "MeshBuilder.h"

#include <cmath>

namespace model3dswriter {

namespace {
const float kPi = 3.14159265f;
}  // namespace

std::uint16_t MeshBuilder::vertex(Vec3 p, UV t) {
  mesh_.vertices.push_back(p);
  mesh_.uvs.push_back(t);
  // The index returned is the new vertex's position in mesh_.vertices.
  return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  mesh_.faces.push_back(Face{a, b, c, 7});
}

void MeshBuilder::revolve(const std::vector<UV>& profile, int segments) {
  // arc[i] is the profile length up to point i, and v = arc/total runs from 0 to 1. Example:
  // (0,0),(3,0),(3,4) gives arc 0, 3, 7 and v = 0, 3/7, 1. arc.back() needs a non-empty profile.
  std::vector<float> arc(profile.size(), 0.0f);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    arc[i] = arc[i - 1] + std::hypot(profile[i].u - profile[i - 1].u,
                                     profile[i].v - profile[i - 1].v);
  }
  const float total = arc.back();
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const UV a = profile[i];
    const UV b = profile[i + 1];
    std::vector<std::uint16_t> ra, rb;
    // j runs up to segments, so angle 0 and 2π get separate seam vertices with u = 0 and u = 1.
    // Each band also gets its own two rings, which keeps band edges sharp.
    for (int j = 0; j <= segments; ++j) {
      const float t = 2.0f * kPi * j / segments;
      const float c = std::cos(t), s = std::sin(t);
      const float u = static_cast<float>(j) / segments;
      ra.push_back(vertex({a.u * c, a.u * s, a.v}, {u, arc[i] / total}));
      rb.push_back(vertex({b.u * c, b.u * s, b.v}, {u, arc[i + 1] / total}));
    }
    for (int j = 0; j < segments; ++j) {
      // A point on the axis (u = 0) collapses its ring, so the triangle that would be degenerate
      // there is skipped. For example, the band from (0,-66) to (24,-66) yields only the second
      // triangle per segment: a fan of 20 forming the bottom disc.
      if (a.u > 0.0f) triangle(ra[j], ra[j + 1], rb[j + 1]);
      if (b.u > 0.0f) triangle(ra[j], rb[j + 1], rb[j]);
    }
  }
}

void MeshBuilder::torus(float major, float minor, float z0, int segments, int sides) {
  std::vector<std::uint16_t> grid;
  // Fills a (sides+1) × (segments+1) grid. p is the angle around the tube and t the angle around
  // z. The last row and column repeat the first, so texture coordinates reach 1.
  for (int k = 0; k <= sides; ++k) {
    const float p = 2.0f * kPi * k / sides;
    for (int j = 0; j <= segments; ++j) {
      const float t = 2.0f * kPi * j / segments;
      const float r = major + minor * std::cos(p);
      grid.push_back(vertex({r * std::cos(t), r * std::sin(t), z0 + minor * std::sin(p)},
                            {static_cast<float>(j) / segments, static_cast<float>(k) / sides}));
    }
  }
  // The row stride of the grid: vertex (k, j) sits at k * row + j.
  const int row = segments + 1;
  for (int k = 0; k < sides; ++k) {
    for (int j = 0; j < segments; ++j) {
      const std::uint16_t v00 = grid[k * row + j], v10 = grid[k * row + j + 1];
      const std::uint16_t v01 = grid[(k + 1) * row + j], v11 = grid[(k + 1) * row + j + 1];
      triangle(v00, v10, v11);
      triangle(v00, v11, v01);
    }
  }
}

void MeshBuilder::post(float r, float angle, float radial, float tangential, float z0, float z1) {
  const Vec3 er{std::cos(angle), std::sin(angle), 0.0f};
  const Vec3 et{-std::sin(angle), std::cos(angle), 0.0f};
  const Vec3 ez{0.0f, 0.0f, 1.0f};
  // The box's centre is r along the radial axis, halfway between z0 and z1.
  const Vec3 centre{er.x * r, er.y * r, (z0 + z1) * 0.5f};
  const float hz = (z1 - z0) * 0.5f;
  // Each face: outward axis n with half-size, in-plane axes u, v with u x v = n.
  struct Side {
    Vec3 n; float hn; Vec3 u; float hu; Vec3 v; float hv;
  };
  auto neg = [](Vec3 a) { return Vec3{-a.x, -a.y, -a.z}; };
  // Check for the first face: et × ez = (cos, sin, 0) = er, its outward axis.
  const Side sides[6] = {
      {er, radial, et, tangential, ez, hz},        {neg(er), radial, ez, hz, et, tangential},
      {et, tangential, ez, hz, er, radial},        {neg(et), tangential, er, radial, ez, hz},
      {ez, hz, er, radial, et, tangential},        {neg(ez), hz, et, tangential, er, radial},
  };
  for (const Side& s : sides) {
    std::uint16_t q[4];
    // With u × v = n, the corners (−,−), (+,−), (+,+), (−,+) run counter-clockwise seen from
    // outside, so both triangles face out. Texture coordinates map the corners onto the unit
    // square.
    const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      const float a = su[i] * s.hu, b = sv[i] * s.hv;
      q[i] = vertex({centre.x + s.n.x * s.hn + s.u.x * a + s.v.x * b,
                     centre.y + s.n.y * s.hn + s.u.y * a + s.v.y * b,
                     centre.z + s.n.z * s.hn + s.u.z * a + s.v.z * b},
                    {(su[i] + 1) * 0.5f, (sv[i] + 1) * 0.5f});
    }
    triangle(q[0], q[1], q[2]);
    triangle(q[0], q[2], q[3]);
  }
}

}  // namespace model3dswriter
