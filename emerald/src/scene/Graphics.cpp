#include "Graphics.h"

#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Bubble.h"
#include "Lights.h"
#include "ObjParser.h"
#include "Texture.h"
#include "WinPath.h"

namespace emerald {

namespace {
SharedGraphics g;

void quad() {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, 1);
  glTexCoord2f(1, 0);
  glVertex2f(1, 1);
  glTexCoord2f(1, 1);
  glVertex2f(1, -1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, -1);
  glEnd();
}
}  // namespace

const SharedGraphics& shared() { return g; }

namespace {
// The unit sphere as GLU draws it:
// - filled and smoothly shaded, at each of kSphereCounts slices with square
//   facets, as one batch of triangles with GLU's corners (GLU sends a strip a
//   stack, and the renderer pays for every batch);
// - in flat shading GLU's own quads at 100 x 100 (each shows in one colour,
//   where a quad's two triangles could differ);
// - in a smooth wire frame GLU's lines at 100 x 100, each edge once (quads in
//   line mode draw every inner edge twice; in flat shading a quad's edges take
//   the quad's colour, so there the quads stay).
facets::Steps sphereSteps(facets::Shape triangles, facets::Shape quads, facets::Shape lines) {
  facets::Steps s;
  for (int c : kSphereCounts) {
    s.counts[s.n] = c;
    // Square facets: stacks as far apart as slices, so the vertices keep
    // the same spacing both ways.
    s.lists[s.n++] = facets::compile(triangles, c, facets::squareStacks(c));
  }
  const int finest = kSphereCounts[kSphereSteps - 1];
  s.full = facets::compile(quads, finest, finest);
  s.fullLines = facets::compile(lines, finest, finest);
  return s;
}
}  // namespace

namespace {
// Whether a lit spot light shines now: a positional light with a cone. (A
// cone on a directional light has no effect.)
bool spotLightShines() {
  if (!glIsEnabled(GL_LIGHTING)) return false;
  GLint lights = 0;
  glGetIntegerv(GL_MAX_LIGHTS, &lights);
  for (GLint k = 0; k < lights; ++k) {
    const GLenum light = GL_LIGHT0 + k;
    if (!glIsEnabled(light)) continue;
    float position[4], cutoff = 180;
    glGetLightfv(light, GL_POSITION, position);
    glGetLightfv(light, GL_SPOT_CUTOFF, &cutoff);
    if (position[3] != 0 && cutoff != 180) return true;
  }
  return false;
}
}  // namespace

GLuint sphereList(const facets::Steps& s) {
  if (facets::facetsShow()) return facets::linesShow() ? s.fullLines : s.full;
  const float px = facets::radiusInPixels(1);
  return s.lists[spotLightShines() ? litSphereStep(px) : facets::stepFor(s.counts, s.n, px)];
}

void initSharedGraphics() {
  for (int c = 1; c <= 8; ++c) g.bubbleTexture[c] = loadSprite("assets/tp/" + std::to_string(c) + ".png");
  g.plainSphere = sphereSteps([](GLUquadric* q, int s, int t) { facets::triangleSphere(q, s, t); },
                              [](GLUquadric* q, int s, int t) { gluSphere(q, 1, s, t); },
                              [](GLUquadric* q, int s, int t) { facets::lineSphere(q, 1, s, t); });
  g.texturedSphere = sphereSteps(
      [](GLUquadric* q, int s, int t) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        facets::triangleSphere(q, s, t);
      },
      [](GLUquadric* q, int s, int t) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        gluSphere(q, 1, s, t);
      },
      [](GLUquadric* q, int s, int t) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        facets::lineSphere(q, 1, s, t);
      });
  g.replaceSphere = sphereSteps(
      [](GLUquadric* q, int s, int t) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        facets::triangleSphere(q, s, t);
      },
      [](GLUquadric* q, int s, int t) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        gluSphere(q, 1, s, t);
      },
      [](GLUquadric* q, int s, int t) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        facets::lineSphere(q, 1, s, t);
      });
  g.explosionSheet = loadSprite("assets/sprites/lvxdmali.png");
  for (int k = 0; k < 20; ++k) {
    const float s = 0.2f * (k % 5), t = 0.25f * (k / 5);
    g.spriteFrame[k] = glGenLists(1);
    glNewList(g.spriteFrame[k], GL_COMPILE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2f(s, t);
    glVertex2f(-1, 1);
    glTexCoord2f(s + 0.2f, t);
    glVertex2f(1, 1);
    glTexCoord2f(s + 0.2f, t + 0.25f);
    glVertex2f(1, -1);
    glTexCoord2f(s, t + 0.25f);
    glVertex2f(-1, -1);
    glEnd();
    glEndList();
  }
  g.spark = loadSprite("assets/sprites/spark.png");
  g.smoke = loadSprite("assets/sprites/cannonSmoke.png");
  g.unitQuad = glGenLists(1);
  glNewList(g.unitQuad, GL_COMPILE);
  quad();
  glEndList();
  g.wood = loadSprite("assets/textures/wood.png");
  // The unit square six times as the faces of the cube from -1 to 1, each
  // turned outwards: all in one batch.
  g.woodCube = glGenLists(1);
  glNewList(g.woodCube, GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, g.wood);
  struct Face {
    float t[3], angle;
    int axis;  // 0: about x, 1: about y
  } faces[6] = {{{0, 0, -1}, 0, 0},  {{0, 0, 1}, 180, 0}, {{0, 1, 0}, 90, 0},
                {{0, -1, 0}, 270, 0}, {{1, 0, 0}, 90, 1}, {{-1, 0, 0}, 270, 1}};
  const float corner[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {1, -1, 1, 1}, {-1, -1, 0, 1}};  // x, y, s, t
  glBegin(GL_QUADS);
  for (const Face& f : faces) {
    const float a = f.angle * 3.14159265f / 180, c = std::round(std::cos(a)), sn = std::round(std::sin(a));
    auto turn = [&](float x, float y, float z, float out[3]) {
      if (f.axis == 0) {
        out[0] = x, out[1] = y * c - z * sn, out[2] = y * sn + z * c;
      } else {
        out[0] = x * c + z * sn, out[1] = y, out[2] = -x * sn + z * c;
      }
    };
    // The outward normal is the face's own offset.
    glNormal3fv(f.t);
    for (const auto& k : corner) {
      float p[3];
      turn(k[0], k[1], 0, p);
      glTexCoord2f(k[2], k[3]);
      glVertex3f(p[0] + f.t[0], p[1] + f.t[1], p[2] + f.t[2]);
    }
  }
  glEnd();
  glEndList();
}

void drawBubble(int colour, bool textured) {
  if (colour < 1 || colour > 8) return;
  // A closed sphere never shows its far side: the rasteriser skips it. A
  // wire frame shows every facet.
  const bool cull = facets::filled();
  if (cull) glEnable(GL_CULL_FACE);
  if (textured) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, g.bubbleTexture[colour]);
    glCallList(sphereList(g.texturedSphere));
    glDisable(GL_TEXTURE_2D);
  } else {
    glColor3fv(kBubbleRgb[colour - 1]);
    glCallList(sphereList(g.plainSphere));
  }
  if (cull) glDisable(GL_CULL_FACE);
}

// Lights: every vector goes with 3.0 as its fourth component.
namespace {
float lightAngle = 90;
LightSwitches switches;

void light4(GLenum light, GLenum what, float a, float b, float c) {
  const float v[4] = {a, b, c, 3.0f};
  glLightfv(light, what, v);
}
}  // namespace

void setupLights() {
  glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 3);
  const GLenum spots[3] = {GL_LIGHT1, GL_LIGHT2, GL_LIGHT3};
  const float amb[3][3] = {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  const float col[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  const float cutoff[3] = {15, 15, 60};
  const float linear[3] = {0, 0, 0.1f};
  for (int k = 0; k < 3; ++k) {
    light4(spots[k], GL_AMBIENT, amb[k][0], amb[k][1], amb[k][2]);
    light4(spots[k], GL_DIFFUSE, col[k][0], col[k][1], col[k][2]);
    light4(spots[k], GL_SPECULAR, col[k][0], col[k][1], col[k][2]);
    glLightf(spots[k], GL_SPOT_EXPONENT, 0);
    glLightf(spots[k], GL_SPOT_CUTOFF, cutoff[k]);
    glLightf(spots[k], GL_CONSTANT_ATTENUATION, 1);
    glLightf(spots[k], GL_LINEAR_ATTENUATION, linear[k]);
    glLightf(spots[k], GL_QUADRATIC_ATTENUATION, 0);
  }
  light4(GL_LIGHT4, GL_AMBIENT, 0, 0, 0);
  light4(GL_LIGHT4, GL_DIFFUSE, 1, 1, 1);
  light4(GL_LIGHT4, GL_SPECULAR, 1, 1, 1);
  glLightf(GL_LIGHT4, GL_SPOT_EXPONENT, 12);
  glLightf(GL_LIGHT4, GL_SPOT_CUTOFF, 15);
  glLightf(GL_LIGHT4, GL_CONSTANT_ATTENUATION, 0);
  glLightf(GL_LIGHT4, GL_LINEAR_ATTENUATION, 0);
  glLightf(GL_LIGHT4, GL_QUADRATIC_ATTENUATION, 1);
}

void animateLights(float ms) {
  lightAngle += 0.03f * ms;
  float a, b;
  spotSwing(lightAngle, a, b);
  light4(GL_LIGHT1, GL_POSITION, -25, 0, 0);
  light4(GL_LIGHT1, GL_SPOT_DIRECTION, b, a, 0);
  light4(GL_LIGHT2, GL_POSITION, 25, 0, 0);
  light4(GL_LIGHT2, GL_SPOT_DIRECTION, -b, a, 0);
  light4(GL_LIGHT3, GL_POSITION, 0, 30, 20);
  light4(GL_LIGHT3, GL_SPOT_DIRECTION, 0, -1, 0);
}

void applyLightPreset(int preset) {
  switches.applyPreset(preset);
  for (int k = 0; k < 5; ++k) {
    if (switches.on[k])
      glEnable(GL_LIGHT0 + k);
    else
      glDisable(GL_LIGHT0 + k);
  }
}

ObjModel::ObjModel(const std::string& path) {
  std::string text;
  if (!winpath::readAll(path, text)) {
    std::fprintf(stderr, "Error loading model: %s\n", path.c_str());
    return;
  }
  std::istringstream in(text);
  std::vector<std::string> problems;
  const ObjMesh mesh = parseObj(in, problems);
  for (size_t k = 0; k < problems.size() && k < 5; ++k)
    std::fprintf(stderr, "%s: %s\n", path.c_str(), problems[k].c_str());
  if (problems.size() > 5) std::fprintf(stderr, "%s: %zu more problems\n", path.c_str(), problems.size() - 5);
  triangles_ = mesh.triangles.size();
  displayList_ = glGenLists(1);
  glNewList(displayList_, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  for (const auto& tri : mesh.triangles)
    for (const ObjCorner& c : tri) {
      glTexCoord2f(c.uv[0], c.uv[1]);
      glNormal3fv(c.normal);
      glVertex3fv(c.position);
    }
  glEnd();
  glEndList();
}

ObjModel::~ObjModel() {
  if (displayList_) glDeleteLists(displayList_, 1);
}

void ObjModel::draw() const {
  if (displayList_) glCallList(displayList_);
}

}  // namespace emerald
