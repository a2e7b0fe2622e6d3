/*
 * Compiles round shapes into display lists at several facet counts and picks one per draw from the
 * current GL state. build compiles one list per count, plus a full list and an optional lines list
 * at the finest count. pick measures the shape's on-screen radius with radiusInPixels and passes
 * it to stepFor, except under flat shading or wire frame, where forPixels returns the full or
 * lines list. sphereTriangles fills a buffer sized by sphereFloats, and triangleSphere sends that
 * buffer as one batch.
 */
#include "FacetSteps.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace facets {

// The quadric lives only while the list is recorded, so `shape` must issue all its GL calls inside
// this call.
GLuint compile(Shape shape, int slices, int stacks) {
  GLUquadric* q = gluNewQuadric();
  gluQuadricNormals(q, GLU_SMOOTH);
  gluQuadricTexture(q, GL_TRUE);
  GLuint l = glGenLists(1);
  glNewList(l, GL_COMPILE);
  shape(q, slices, stacks);
  glEndList();
  gluDeleteQuadric(q);
  return l;
}

// Two triangles of three corners per quad, eight floats a corner: 12 slices and 6 stacks take 12 *
// 6 * 48 = 3456 floats.
int sphereFloats(int slices, int stacks) { return slices * stacks * 6 * 8; }

void sphereTriangles(int slices, int stacks, float* out) {
  const float pi = 3.14159265358979f;
  auto corner = [&](int i, int j, float*& o) {
    const float rho = pi * i / stacks;
    // The seam column j == slices reuses theta 0 exactly, so its positions match column 0, while
    // its s coordinate still reaches 1.
    const float theta = j == slices ? 0.0f : 2 * pi * j / slices;
    const float x = -std::sin(theta) * std::sin(rho), y = std::cos(theta) * std::sin(rho), z = std::cos(rho);
    // On the unit sphere the normal equals the position; t runs from 1 at the z = 1 pole (i = 0)
    // to 0 at the other.
    const float v[8] = {static_cast<float>(j) / slices, 1 - static_cast<float>(i) / stacks, x, y, z, x, y, z};
    for (float f : v) *o++ = f;
  };
  float* o = out;
  for (int i = 0; i < stacks; ++i)
    for (int j = 0; j < slices; ++j) {
      // GLU's quad (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) as two triangles.
      corner(i, j, o), corner(i + 1, j, o), corner(i + 1, j + 1, o);
      corner(i, j, o), corner(i + 1, j + 1, o), corner(i, j + 1, o);
    }
}

void triangleSphere(GLUquadric*, int slices, int stacks) { triangleSphere(1, slices, stacks); }

void triangleSphere(float radius, int slices, int stacks) {
  std::vector<float> v(sphereFloats(slices, stacks));
  sphereTriangles(slices, stacks, v.data());
  glBegin(GL_TRIANGLES);
  for (size_t k = 0; k < v.size(); k += 8) {
    glTexCoord2f(v[k], v[k + 1]);
    glNormal3f(v[k + 2], v[k + 3], v[k + 4]);
    // Only the position is scaled, so normals keep unit length.
    glVertex3f(radius * v[k + 5], radius * v[k + 6], radius * v[k + 7]);
  }
  glEnd();
}

void lineSphere(GLUquadric* q, float radius, int slices, int stacks) {
  gluQuadricDrawStyle(q, GLU_LINE);
  gluSphere(q, radius, slices, stacks);
  gluQuadricDrawStyle(q, GLU_FILL);
}

// Filled spheres get square facets: more stacks add triangles the rasteriser
// pays for (tiny ones, at a bubble's size) and no outline.
Steps build(Shape shape, std::initializer_list<int> counts, bool sphere, Shape fullShape,
            Shape linesShape) {
  Steps s;
  for (int c : counts) {
    // Counts past kMax are dropped.
    if (s.n == Steps::kMax) break;
    s.counts[s.n] = c;
    s.lists[s.n] = compile(shape, c, sphere ? squareStacks(c) : c);
    ++s.n;
  }
  const int finest = s.counts[s.n - 1];
  if (fullShape)
    s.full = compile(fullShape, finest, finest);
  else
    s.full = sphere ? compile(shape, finest, finest) : s.lists[s.n - 1];
  if (linesShape) s.fullLines = compile(linesShape, finest, finest);
  return s;
}

// For example, 18 slices give (21 / 4) * 2 = 10 stacks.
int squareStacks(int slices) { return (slices + 3) / 4 * 2; }

int stepFor(const int* counts, int n, float radiusPx) {
  // n slices leave the outline at most r (1 - cos(pi / n)) inside the circle.
  for (int i = 0; i < n; ++i) {
    const float c = static_cast<float>(counts[i]);
    // For 18 slices at 17 px: 17 * (1 - cos 10°) ≈ 0.258, over a quarter pixel, so the next count
    // is tried; at 16 px it is 0.243 and index 0 wins.
    if (radiusPx * (1 - std::cos(3.14159265f / c)) <= 0.25f) return i;
  }
  return n - 1;
}

int wireStepFor(const int* counts, int n, float radiusPx) {
  int best = 0;
  for (int i = 0; i < n; ++i)
    if (2 * 3.14159265f * radiusPx / counts[i] >= 8) best = i;
  return best;
}

float radiusInPixels(float radius) {
  GLfloat m[16], p[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  glGetFloatv(GL_PROJECTION_MATRIX, p);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  // The largest axis scale, so that a stretched shape is never too coarse.
  float scale = 0;
  for (int c = 0; c < 3; ++c)
    scale = std::max(scale, std::sqrt(m[4 * c] * m[4 * c] + m[4 * c + 1] * m[4 * c + 1] + m[4 * c + 2] * m[4 * c + 2]));
  // Clip w of the origin: the eye distance under a perspective, 1 under none.
  const float w = p[11] * m[14] + p[15];
  if (w <= 0.01f) return 1e9f;
  // p[5] maps eye y to normalized device units, and half the viewport height turns those into
  // pixels.
  return radius * scale * std::fabs(p[5]) * (vp[3] / 2.0f) / w;
}

bool filled() {
  GLint mode[2];
  glGetIntegerv(GL_POLYGON_MODE, mode);
  return mode[0] == GL_FILL;
}

bool linesShow() {
  GLint model;
  glGetIntegerv(GL_SHADE_MODEL, &model);
  return model == GL_SMOOTH && !filled();
}

bool facetsShow() {
  GLint model;
  glGetIntegerv(GL_SHADE_MODEL, &model);
  return model == GL_FLAT || !filled();
}

GLuint Steps::forPixels(float radiusPx) const {
  // The radius is ignored here, which is why pick passes 0.
  if (facetsShow()) return fullLines && linesShow() ? fullLines : full;
  return lists[stepFor(counts, n, radiusPx)];
}

GLuint Steps::pick(float radius) const {
  if (facetsShow()) return forPixels(0);
  return lists[stepFor(counts, n, radiusInPixels(radius))];
}

}  // namespace facets
