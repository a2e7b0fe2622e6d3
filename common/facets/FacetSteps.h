// Round shapes compiled at a few facet counts, the finest last. A shape that
// covers few pixels is drawn with the coarsest count whose outline stays
// within a quarter pixel of the finest one's: the same picture for a fraction
// of the software rasteriser's time. In flat shading and in wire frame the
// facets themselves are the picture, so there the finest is drawn whole.
#pragma once

#include <GL/gl.h>

#include <initializer_list>

struct GLUquadric;

namespace facets {

// Draws a shape with a quadric at the given slices and stacks.
typedef void (*Shape)(GLUquadric*, int slices, int stacks);

struct Steps {
  static const int kMax = 8;
  int counts[kMax] = {};
  GLuint lists[kMax] = {};
  int n = 0;
  GLuint full = 0;  // the finest count with every stack: drawn when facets show
  GLuint fullLines = 0;  // the same as lines, each edge once: smooth wire frame (0: `full`)

  // For a shape of `radius` units around the origin of the current modelview.
  GLuint pick(float radius) const;
  // For a shape `radiusPx` pixels across on screen.
  GLuint forPixels(float radiusPx) const;
};

// The unit sphere GLU draws (same vertices, normals and texture coordinates,
// the poles on z, outward faces counter-clockwise) as one list of triangles:
// eight floats a corner (s, t, normal, position), three corners a triangle.
// One batch instead of a strip per stack: a software renderer pays for
// every batch.
void sphereTriangles(int slices, int stacks, float* out);
int sphereFloats(int slices, int stacks);
// Draws it with one glBegin/glEnd (a Shape; the quadric is not used).
void triangleSphere(GLUquadric*, int slices, int stacks);
// The same of the given radius, its normals still of unit length.
void triangleSphere(float radius, int slices, int stacks);

// GLU's sphere of `radius` in lines (its line draw style): the outlines of
// its quads, each edge once, where quads in line mode draw every inner edge
// twice. The quadric's draw style is set back to fill.
void lineSphere(GLUquadric* q, float radius, int slices, int stacks);

// Compiles `shape` (with normals and texture coordinates) into a list.
GLuint compile(Shape shape, int slices, int stacks);
// One list per count, ascending. Filled spheres get square facets (see
// squareStacks) and a separate full list with as many stacks as slices;
// other shapes keep their stacks. `fullShape`, when given, draws the full
// list instead of `shape` (GLU's quads, say, where `shape` is a batch of
// triangles whose diagonals would show in wire frame and flat shading).
// `linesShape`, when given, draws `fullLines` at the full count.
Steps build(Shape shape, std::initializer_list<int> counts, bool sphere, Shape fullShape = nullptr,
            Shape linesShape = nullptr);

// Stacks for a sphere of `slices` slices whose facets are as tall as they are
// wide: stacks span half the angle slices do. Rounded up to even so that the
// equator, the outline of a sphere facing the camera, stays a ring of vertices.
int squareStacks(int slices);

// Of `counts` (ascending), the index of the first whose outline stays within
// a quarter pixel of a circle `radiusPx` pixels across; the last when none does.
int stepFor(const int* counts, int n, float radiusPx);

// Of `counts` (ascending), the index of the finest whose lines stay at least
// eight pixels apart around a circle `radiusPx` pixels across, so that a wire
// frame still shows its facets; the first when none does. (Denser lines fill
// the shape in solid.)
int wireStepFor(const int* counts, int n, float radiusPx);

// Radius in pixels of `radius` units at the origin of the current modelview,
// under the current projection (perspective or not) and viewport; a huge
// value when the origin is at or behind the eye.
float radiusInPixels(float radius);

// Whether polygons are filled (not wire frame).
bool filled();
// Whether facets show: flat shading or wire frame.
bool facetsShow();
// Whether a shape may be drawn as its lines: wire frame in smooth shading.
// (In flat shading a quad's edges take the quad's one colour; a line's
// segments each take their own end's.)
bool linesShow();

}  // namespace facets
