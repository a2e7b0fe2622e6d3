/*
 * Builds a Wavefront OBJ mesh and its MTL material file in memory, then writes both. Transform is
 * a 3x3 matrix plus a translation and handles points, normals and mirroring. Each shape builder
 * (box, lathe, cylinder, sphere, torus, prism, capsule) lays out polygons in local space and
 * passes them to emit. emit drops repeated corners, transforms points and normals, appends them to
 * the vertex, normal and texcoord lists, and appends face lines to body_. Call beginGroup before
 * shapes to set the material of the faces that follow; write emits all vertex data first and the
 * face body last.
 */
#include "ObjWriter.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265358979f;
float rad(float deg) { return deg * kPi / 180.0f; }
}  // namespace

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 normalize(Vec3 a) {
  float l = length(a);
  // A near-zero vector returns +y rather than dividing by zero, so degenerate axes and segments
  // still give a usable direction.
  return l > 1e-12f ? a * (1.0f / l) : Vec3{0, 1, 0};
}

Transform::Transform() : m_{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, t_{} {}

Transform Transform::translate(Vec3 t) {
  Transform r;
  r.t_ = t;
  return r;
}

Transform Transform::scale(Vec3 s) {
  Transform r;
  r.m_[0][0] = s.x;
  r.m_[1][1] = s.y;
  r.m_[2][2] = s.z;
  return r;
}

Transform Transform::scale(float s) { return scale(Vec3{s, s, s}); }

Transform Transform::rotateX(float degrees) { return rotate({1, 0, 0}, degrees); }
Transform Transform::rotateY(float degrees) { return rotate({0, 1, 0}, degrees); }
Transform Transform::rotateZ(float degrees) { return rotate({0, 0, 1}, degrees); }

// Axis-angle (Rodrigues) matrix. By the right-hand rule, rotateZ(90) maps (1,0,0) to (0,1,0): m00
// = 0 and m10 = 1.
Transform Transform::rotate(Vec3 axis, float degrees) {
  Vec3 a = normalize(axis);
  float c = std::cos(rad(degrees)), s = std::sin(rad(degrees)), k = 1 - c;
  Transform r;
  r.m_[0][0] = c + a.x * a.x * k;
  r.m_[0][1] = a.x * a.y * k - a.z * s;
  r.m_[0][2] = a.x * a.z * k + a.y * s;
  r.m_[1][0] = a.y * a.x * k + a.z * s;
  r.m_[1][1] = c + a.y * a.y * k;
  r.m_[1][2] = a.y * a.z * k - a.x * s;
  r.m_[2][0] = a.z * a.x * k - a.y * s;
  r.m_[2][1] = a.z * a.y * k + a.x * s;
  r.m_[2][2] = c + a.z * a.z * k;
  return r;
}

// Builds a frame whose columns are x, y, z, with local y along a→b and the origin at a, so the
// local point (0, |b-a|, 0) lands on b. The helper switches to +x when the direction is close to
// z, which keeps the cross product from collapsing.
Transform Transform::alongSegment(Vec3 a, Vec3 b) {
  Vec3 y = normalize(b - a);
  Vec3 helper = std::fabs(y.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
  Vec3 x = normalize(cross(y, helper));
  // x and y are unit length and perpendicular, so z is already unit length, and x, y, z forms a
  // right-handed frame that never mirrors.
  Vec3 z = cross(x, y);
  Transform r;
  r.m_[0][0] = x.x, r.m_[1][0] = x.y, r.m_[2][0] = x.z;
  r.m_[0][1] = y.x, r.m_[1][1] = y.y, r.m_[2][1] = y.z;
  r.m_[0][2] = z.x, r.m_[1][2] = z.y, r.m_[2][2] = z.z;
  r.t_ = a;
  return r;
}

// The result applies o first and then this: r.point(p) == point(o.point(p)), so o's translation is
// carried through this transform.
Transform Transform::operator*(const Transform& o) const {
  Transform r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m_[i][j] = m_[i][0] * o.m_[0][j] + m_[i][1] * o.m_[1][j] + m_[i][2] * o.m_[2][j];
  r.t_ = point(o.t_);
  return r;
}

Vec3 Transform::point(Vec3 p) const {
  return {m_[0][0] * p.x + m_[0][1] * p.y + m_[0][2] * p.z + t_.x,
          m_[1][0] * p.x + m_[1][1] * p.y + m_[1][2] * p.z + t_.y,
          m_[2][0] * p.x + m_[2][1] * p.y + m_[2][2] * p.z + t_.z};
}

// Using the cofactor keeps normals perpendicular under non-uniform scale. Under scale(-1,1,1) the
// cofactor is diag(1,-1,-1), which maps (1,0,0) to (1,0,0); the flip turns it into (-1,0,0), the
// outward normal of the mirrored face.
Vec3 Transform::normal(Vec3 n) const {
  // Cofactor matrix = det * inverse transpose; the sign of det keeps the
  // normal on the outside under mirroring.
  const auto& m = m_;
  float c[3][3];
  c[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  c[0][1] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  c[0][2] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  c[1][0] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
  c[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
  c[1][2] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
  c[2][0] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
  c[2][1] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
  c[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  Vec3 r{c[0][0] * n.x + c[0][1] * n.y + c[0][2] * n.z, c[1][0] * n.x + c[1][1] * n.y + c[1][2] * n.z,
         c[2][0] * n.x + c[2][1] * n.y + c[2][2] * n.z};
  return normalize(mirrors() ? r * -1.0f : r);
}

bool Transform::mirrors() const {
  const auto& m = m_;
  float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
              m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
              m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return det < 0;
}

ObjWriter::ObjWriter(bool textured) : textured_(textured) {}

void ObjWriter::addMaterial(const Material& m) { materials_.push_back(m); }

void ObjWriter::beginGroup(const std::string& name, const std::string& material) {
  body_ += "g " + name + "\n";
  body_ += "usemtl " + material + "\n";
}

// Returns the new count, which is the 1-based index that OBJ face lines use. Indices keep counting
// across groups.
int ObjWriter::addVertex(Vec3 p) {
  vertices_.push_back(p);
  return static_cast<int>(vertices_.size());
}

int ObjWriter::addNormal(Vec3 n) {
  normals_.push_back(n);
  return static_cast<int>(normals_.size());
}

int ObjWriter::addTexcoord(Vec2 uv) {
  texcoords_.push_back(uv);
  return static_cast<int>(texcoords_.size());
}

// When trianglesOnly_ is set, polygons are fanned from corner 0 into (0, i, i+1). Textured faces
// print v/t/n; the others print v//n.
void ObjWriter::addFace(const std::vector<Corner>& corners) {
  if (trianglesOnly_ && corners.size() > 3) {
    for (size_t i = 1; i + 1 < corners.size(); ++i) addFace({corners[0], corners[i], corners[i + 1]});
    return;
  }
  char buf[64];
  std::string line = "f";
  for (const Corner& c : corners) {
    if (textured_)
      std::snprintf(buf, sizeof buf, " %d/%d/%d", c.v, c.t, c.n);
    else
      std::snprintf(buf, sizeof buf, " %d//%d", c.v, c.n);
    line += buf;
  }
  body_ += line + "\n";
  ++faces_;
}

void ObjWriter::emit(const Transform& tr, const std::vector<Vec3>& pts,
                     const std::vector<Vec3>& normals, const std::vector<Vec2>& uvs) {
  // Drop repeated corners (poles, cone tips) so no face is degenerate.
  std::vector<size_t> keep;
  // Consecutive duplicate corners are dropped first, then trailing corners that equal the first
  // one. A sphere quad at a pole, with two corners on the pole, becomes a triangle; fewer than 3
  // distinct corners emit nothing.
  for (size_t i = 0; i < pts.size(); ++i)
    if (keep.empty() || length(pts[i] - pts[keep.back()]) > 1e-6f) keep.push_back(i);
  while (keep.size() > 1 && length(pts[keep.back()] - pts[keep.front()]) <= 1e-6f) keep.pop_back();
  if (keep.size() < 3) return;
  std::vector<Corner> cs;
  for (size_t i : keep) {
    Corner c;
    c.v = addVertex(tr.point(pts[i]));
    c.n = addNormal(tr.normal(normals[i]));
    if (textured_) c.t = addTexcoord(uvs[i]);
    cs.push_back(c);
  }
  // A mirroring transform reverses the winding, so the corner order is reversed to keep faces
  // turned outward.
  if (tr.mirrors()) std::vector<Corner>(cs.rbegin(), cs.rend()).swap(cs);
  // Long faces would make long lines: fan them into triangles.
  if (cs.size() <= 4) {
    addFace(cs);
    return;
  }
  for (size_t i = 1; i + 1 < cs.size(); ++i) addFace({cs[0], cs[i], cs[i + 1]});
}

// cross(a, b) == n and the corners run (-1,-1), (1,-1), (1,1), (-1,1) in (a, b), so every face
// winds counterclockwise seen from outside.
void ObjWriter::box(const Transform& tr, Vec3 size, UvRect uv) {
  const Vec3 half = size * 0.5f;
  struct FaceDef {
    Vec3 n, a, b;  // cross(a, b) == n
    float en, ea, eb;
  };
  const FaceDef faces[6] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, half.x, half.y, half.z},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, half.x, half.z, half.y},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, half.y, half.z, half.x},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, half.y, half.x, half.z},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, half.z, half.x, half.y},
      {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}, half.z, half.y, half.x},
  };
  for (const FaceDef& f : faces) {
    const float sa[4] = {-1, 1, 1, -1}, sb[4] = {-1, -1, 1, 1};
    std::vector<Vec3> pts, ns;
    std::vector<Vec2> uvs;
    for (int k = 0; k < 4; ++k) {
      pts.push_back(f.n * f.en + f.a * (sa[k] * f.ea) + f.b * (sb[k] * f.eb));
      ns.push_back(f.n);
      float ua = (sa[k] + 1) * 0.5f, ub = (sb[k] + 1) * 0.5f;
      // The longer face edge goes on u. The +y face of size (2, 2, 4) has ea = half.z = 2 and eb =
      // half.x = 1, so z runs along u; on a tie, a stays on u.
      uvs.push_back(f.ea >= f.eb ? uv.map(ua, ub) : uv.map(ub, ua));
    }
    emit(tr, pts, ns, uvs);
  }
}

// Sweeps (radius, y) profile points around the y axis, with the angle measured from +z toward +x.
// The profile counts as closed when its first and last points coincide.
void ObjWriter::lathe(const Transform& tr, const std::vector<Vec2>& profile, int segments,
                      UvRect uv, bool smooth) {
  const size_t n = profile.size();
  if (n < 2 || segments < 3) return;
  const bool closed = std::fabs(profile.front().x - profile.back().x) < 1e-6f &&
                      std::fabs(profile.front().y - profile.back().y) < 1e-6f;
  // Band normals in the (radius, y) plane: the visible side is to the right
  // of the direction of travel.
  std::vector<Vec2> band(n - 1);
  std::vector<float> along(n, 0.0f);
  for (size_t i = 0; i + 1 < n; ++i) {
    float dr = profile[i + 1].x - profile[i].x, dy = profile[i + 1].y - profile[i].y;
    float l = std::sqrt(dr * dr + dy * dy);
    // The normal is (dy, -dr)/l. A profile rising straight up (dr=0, dy=1) gets (1, 0), pointing
    // radially out; a zero-length band gets (1, 0).
    band[i] = l > 1e-9f ? Vec2{dy / l, -dr / l} : Vec2{1, 0};
    // The running arc length drives v, so texture density along the profile follows the actual
    // distance.
    along[i + 1] = along[i] + l;
  }
  // A zero-length profile uses a total of 1, which avoids dividing by zero for v.
  const float total = along[n - 1] > 0 ? along[n - 1] : 1.0f;
  // Normal at profile point p seen from band b: shared with the neighbour
  // band when the crease is gentle (under about 50 degrees).
  auto pointNormal = [&](size_t b, size_t p) {
    Vec2 own = band[b];
    if (!smooth) return own;
    // The band's start point (p == b) shares the previous band, its end point the next one. A
    // closed profile wraps modulo the n-1 bands, so the first and last bands meet.
    long other = p == b ? static_cast<long>(b) - 1 : static_cast<long>(b) + 1;
    if (closed) other = (other + static_cast<long>(n - 1)) % static_cast<long>(n - 1);
    if (other < 0 || other >= static_cast<long>(n - 1)) return own;
    Vec2 nb = band[static_cast<size_t>(other)];
    // A dot product below 0.64 keeps a hard crease; otherwise the two band normals are averaged.
    if (own.x * nb.x + own.y * nb.y < 0.64f) return own;
    Vec2 s{own.x + nb.x, own.y + nb.y};
    float l = std::sqrt(s.x * s.x + s.y * s.y);
    return l > 1e-9f ? Vec2{s.x / l, s.y / l} : own;
  };
  for (size_t b = 0; b + 1 < n; ++b) {
    Vec2 n0 = pointNormal(b, b), n1 = pointNormal(b, b + 1);
    for (int s = 0; s < segments; ++s) {
      float t0 = 2 * kPi * s / segments, t1 = 2 * kPi * (s + 1) / segments;
      auto at = [&](float t, Vec2 p) { return Vec3{p.x * std::sin(t), p.y, p.x * std::cos(t)}; };
      auto nrm = [&](float t, Vec2 q) { return Vec3{q.x * std::sin(t), q.y, q.x * std::cos(t)}; };
      std::vector<Vec3> pts = {at(t0, profile[b]), at(t1, profile[b]), at(t1, profile[b + 1]),
                               at(t0, profile[b + 1])};
      std::vector<Vec3> ns = {nrm(t0, n0), nrm(t1, n0), nrm(t1, n1), nrm(t0, n1)};
      float u0 = float(s) / segments, u1 = float(s + 1) / segments;
      // v is the arc-length fraction of the profile, so it runs from 0 at the first point to 1 at
      // the last.
      float v0 = along[b] / total, v1 = along[b + 1] / total;
      std::vector<Vec2> uvs = {uv.map(u0, v0), uv.map(u1, v0), uv.map(u1, v1), uv.map(u0, v1)};
      emit(tr, pts, ns, uvs);
    }
  }
}

// Centred on the origin, spanning y from -height/2 to height/2. The side is a two-point lathe
// without smoothing, so its normals stay perpendicular to the slanted wall.
void ObjWriter::cylinder(const Transform& tr, float rBottom, float rTop, float height, int segments,
                         bool caps, UvRect uv) {
  float h = height * 0.5f;
  lathe(tr, {{rBottom, -h}, {rTop, h}}, segments, uv, false);
  if (!caps) return;
  auto disc = [&](float r, float y, float ny) {
    // A zero radius, such as a cone tip, gets no cap.
    if (r <= 0) return;
    for (int s = 0; s < segments; ++s) {
      float t0 = 2 * kPi * s / segments, t1 = 2 * kPi * (s + 1) / segments;
      Vec3 c{0, y, 0}, a{r * std::sin(t0), y, r * std::cos(t0)}, b{r * std::sin(t1), y, r * std::cos(t1)};
      auto flat = [&](Vec3 p) { return uv.map(0.5f + 0.5f * p.x / r, 0.5f + 0.5f * p.z / r); };
      std::vector<Vec3> ns(3, Vec3{0, ny, 0});
      // Seen from +y, a -> b runs clockwise; order so the cap faces out.
      if (ny > 0)
        emit(tr, {c, a, b}, ns, {flat(c), flat(a), flat(b)});
      else
        emit(tr, {c, b, a}, ns, {flat(c), flat(b), flat(a)});
    }
  };
  disc(rBottom, -h, -1);
  disc(rTop, h, 1);
}

// lon turns about y from +z, and lat runs from the equator toward +y. The unit directions serve as
// normals and are scaled by radius to give the points. Partial ranges let capsule draw
// hemispheres, and the pole quads lose their repeated corners in emit.
void ObjWriter::sphere(const Transform& tr, float radius, int slices, int stacks, UvRect uv,
                       float lonMin, float lonMax, float latMin, float latMax) {
  auto at = [&](float lon, float lat) {
    float th = rad(lon), ph = rad(lat);
    return Vec3{std::cos(ph) * std::sin(th), std::sin(ph), std::cos(ph) * std::cos(th)};
  };
  for (int j = 0; j < stacks; ++j) {
    float la0 = latMin + (latMax - latMin) * j / stacks;
    float la1 = latMin + (latMax - latMin) * (j + 1) / stacks;
    for (int i = 0; i < slices; ++i) {
      float lo0 = lonMin + (lonMax - lonMin) * i / slices;
      float lo1 = lonMin + (lonMax - lonMin) * (i + 1) / slices;
      std::vector<Vec3> ns = {at(lo0, la0), at(lo1, la0), at(lo1, la1), at(lo0, la1)};
      std::vector<Vec3> pts;
      for (Vec3 q : ns) pts.push_back(q * radius);
      float u0 = float(i) / slices, u1 = float(i + 1) / slices;
      float v0 = float(j) / stacks, v1 = float(j + 1) / stacks;
      emit(tr, pts, ns, {uv.map(u0, v0), uv.map(u1, v0), uv.map(u1, v1), uv.map(u0, v1)});
    }
  }
}

// The ring is a circle of radius r centred at radius R, starting at angle -pi on the inner edge.
// sides+1 points are generated.
void ObjWriter::torus(const Transform& tr, float R, float r, int segments, int sides, UvRect uv) {
  std::vector<Vec2> ring;
  for (int k = 0; k <= sides; ++k) {
    float a = -kPi + 2 * kPi * k / sides;
    ring.push_back({R + r * std::cos(a), r * std::sin(a)});
  }
  // cos and sin at pi and -pi differ slightly, so the last point is set to the first to make lathe
  // see an exact closed profile and smooth the seam.
  ring.back() = ring.front();
  lathe(tr, ring, segments, uv, true);
}

// Extrudes an xy outline along z from -depth/2 to depth/2. The shoelace sum is twice the signed
// area: the square (0,0),(1,0),(1,1),(0,1) gives +2. A negative sum means clockwise, and such an
// outline is reversed.
void ObjWriter::prism(const Transform& tr, const std::vector<Vec2>& outline, float depth, UvRect uv) {
  if (outline.size() < 3) return;
  std::vector<Vec2> p = outline;
  float area = 0, minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &a = p[i], &b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
    minX = std::fmin(minX, a.x), maxX = std::fmax(maxX, a.x);
    minY = std::fmin(minY, a.y), maxY = std::fmax(maxY, a.y);
  }
  if (area < 0) std::vector<Vec2>(p.rbegin(), p.rend()).swap(p);
  const float h = depth * 0.5f;
  // A zero extent falls back to 1, so a flat outline does not divide by zero in the cap UVs.
  const float w = maxX - minX > 0 ? maxX - minX : 1, hh = maxY - minY > 0 ? maxY - minY : 1;
  auto flat = [&](Vec2 q) { return uv.map((q.x - minX) / w, (q.y - minY) / hh); };
  std::vector<Vec3> front, back, nf, nb;
  std::vector<Vec2> uf, ub;
  for (size_t i = 0; i < p.size(); ++i) {
    front.push_back({p[i].x, p[i].y, h});
    nf.push_back({0, 0, 1});
    uf.push_back(flat(p[i]));
    // The back cap walks the outline in reverse, so it winds counterclockwise seen from -z.
    const Vec2& q = p[p.size() - 1 - i];
    back.push_back({q.x, q.y, -h});
    nb.push_back({0, 0, -1});
    ub.push_back(flat(q));
  }
  emit(tr, front, nf, uf);
  emit(tr, back, nb, ub);
  float perimeter = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &a = p[i], &b = p[(i + 1) % p.size()];
    perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  float run = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &a = p[i], &b = p[(i + 1) % p.size()];
    float len = std::hypot(b.x - a.x, b.y - a.y);
    // Zero-length edges get no side quad and do not advance run.
    if (len < 1e-9f) continue;
    // (dy, -dx) points to the right of travel, which is outward for a counterclockwise outline:
    // the edge (0,0)→(1,0) gets (0,-1,0).
    Vec3 n{(b.y - a.y) / len, -(b.x - a.x) / len, 0};
    float u0 = run / perimeter, u1 = (run + len) / perimeter;
    run += len;
    emit(tr, {{a.x, a.y, -h}, {b.x, b.y, -h}, {b.x, b.y, h}, {a.x, a.y, h}}, {n, n, n, n},
         {uv.map(u0, 0), uv.map(u1, 0), uv.map(u1, 1), uv.map(u0, 1)});
  }
}

// The frame puts local y along a→b with its origin at a. The cylinder is centred, so it is lifted
// by len/2; the lower hemisphere sits at a and the upper one at b. stacks is segments/4 when that
// exceeds 2, otherwise 2: 16 gives 4, 8 gives 2.
void ObjWriter::capsule(const Transform& tr, Vec3 a, Vec3 b, float radius, int segments, UvRect uv) {
  float len = length(b - a);
  Transform frame = tr * Transform::alongSegment(a, b);
  int stacks = segments / 4 > 2 ? segments / 4 : 2;
  cylinder(frame * Transform::translate({0, len * 0.5f, 0}), radius, radius, len, segments, false, uv);
  sphere(frame, radius, segments, stacks, uv, -180, 180, -90, 0);
  sphere(frame * Transform::translate({0, len, 0}), radius, segments, stacks, uv, -180, 180, 0, 90);
}

// The MTL file goes first; if it cannot be opened or written, the OBJ file is never opened. The
// unique_ptr deleters close both files on every return.
bool ObjWriter::write(const std::string& objPath, const std::string& mtlName, std::string& err) const {
  std::string dir;
  size_t slash = objPath.find_last_of('/');
  // dir keeps the trailing slash. A path without a slash leaves dir empty, so the MTL is opened
  // relative to the working directory.
  if (slash != std::string::npos) dir = objPath.substr(0, slash + 1);

  auto closeFile = [](std::FILE* f) { if (f) std::fclose(f); };
  std::unique_ptr<std::FILE, decltype(closeFile)> mtl(std::fopen((dir + mtlName).c_str(), "w"), closeFile);
  if (!mtl) {
    err = "cannot write " + dir + mtlName;
    return false;
  }
  std::fprintf(mtl.get(), "# materials\n");
  for (const Material& m : materials_) {
    std::fprintf(mtl.get(), "newmtl %s\n", m.name.c_str());
    std::fprintf(mtl.get(), "Ka %.4f %.4f %.4f\n", m.ka[0], m.ka[1], m.ka[2]);
    std::fprintf(mtl.get(), "Kd %.4f %.4f %.4f\n", m.kd[0], m.kd[1], m.kd[2]);
    std::fprintf(mtl.get(), "Ks %.4f %.4f %.4f\n", m.ks[0], m.ks[1], m.ks[2]);
    std::fprintf(mtl.get(), "Ns %.4f\n", m.shininess);
    if (!m.mapKd.empty()) std::fprintf(mtl.get(), "map_Kd %s\n", m.mapKd.c_str());
  }
  if (std::fflush(mtl.get()) != 0 || std::ferror(mtl.get())) {
    err = "cannot write " + dir + mtlName;
    return false;
  }

  std::unique_ptr<std::FILE, decltype(closeFile)> obj(std::fopen(objPath.c_str(), "w"), closeFile);
  if (!obj) {
    err = "cannot write " + objPath;
    return false;
  }
  std::FILE* f = obj.get();
  // mtllib names mtlName without dir, since it is written beside the OBJ file.
  std::fprintf(f, "# generated model\nmtllib %s\n", mtlName.c_str());
  for (const Vec3& v : vertices_) std::fprintf(f, "v %.5f %.5f %.5f\n", v.x, v.y, v.z);
  // vt lines appear only for textured writers, matching the v//n face format used otherwise.
  if (textured_)
    for (const Vec2& t : texcoords_) std::fprintf(f, "vt %.5f %.5f\n", t.x, t.y);
  for (const Vec3& n : normals_) std::fprintf(f, "vn %.4f %.4f %.4f\n", n.x, n.y, n.z);
  // The face body comes last, after every v, vt and vn line its indices refer to.
  std::fputs(body_.c_str(), f);
  if (std::fflush(f) != 0 || std::ferror(f)) {
    err = "cannot write " + objPath;
    return false;
  }
  return true;
}

}  // namespace assetgen
