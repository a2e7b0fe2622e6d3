#include "SceneView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "Camera.h"
#include "Comforts.h"
#include "Flare.h"
#include "Game.h"
#include "GameSettings.h"
#include "SkyFaces.h"
#include "StageFile.h"
#include "Texture.h"

namespace basalt {

namespace {

const char* const kColourTextures[8] = {"Data/black.png", "Data/red.png",    "Data/green.png",
                                        "Data/yellow.png", "Data/blue.png",  "Data/violet.png",
                                        "Data/cyan.png",  "Data/white.png"};
const char* const kFlareTextures[4] = {"Data/BigGlow3.png", "Data/Halo3.png", "Data/HardGlow2.png",
                                       "Data/Streaks4.png"};

// Each colour as the balls show it without textures.
const float kColourRGB[8][3] = {{0.18f, 0.18f, 0.2f}, {0.9f, 0.1f, 0.1f}, {0.1f, 0.75f, 0.15f},
                                {0.95f, 0.85f, 0.1f}, {0.15f, 0.3f, 0.95f}, {0.6f, 0.2f, 0.85f},
                                {0.1f, 0.8f, 0.85f}, {0.95f, 0.95f, 0.95f}};

void ballColour(int colour, bool textures) {
  if (textures)
    glColor4f(1, 1, 1, 1);
  else
    glColor4f(kColourRGB[colour & 7][0], kColourRGB[colour & 7][1], kColourRGB[colour & 7][2], 1);
}

}  // namespace

unsigned setUpOpenGL() {
  // The game's own 640 x 480, whatever the window: a full screen draws it
  // off screen and shows it scaled.
  glViewport(0, 0, 640, 480);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 1.0, 0.1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glEnable(GL_NORMALIZE);
  LightState& light = Settings::instance().light;
  light.setPosition(16, 8, -24);
  light.setColour(0.5f, 0.5f, 0.5f);
  light.enabled = true;
  applyLight(light);
  glEnable(GL_COLOR_MATERIAL);
  return glGetError();
}

void applyLight(const LightState& light) {
  // OpenGL's light state is one for the process, and so is this record.
  static unsigned placed = 0;
  if (light.moved() != placed) {
    placed = light.moved();
    glLightfv(GL_LIGHT1, GL_POSITION, light.position);
  }
  glLightfv(GL_LIGHT1, GL_AMBIENT, light.colour);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, light.colour);
  if (light.enabled)
    glEnable(GL_LIGHT1);
  else
    glDisable(GL_LIGHT1);
}

SceneView::SceneView() {
  for (int n = 0; n < 8; ++n) colours_[n] = loadTexture(kColourTextures[n], TEXTURE_RGBA_REPEAT);
  float skyColours[6][3];
  for (int n = 0; n < 6; ++n) {
    for (float& c : skyColours[n]) c = 0.3f;
    sky_[n] = loadTexture(kSkyFaces[n].file, TEXTURE_RGB_CLAMP, skyColours[n]);
  }
  for (int n = 0; n < 4; ++n) flare_[n] = loadTexture(kFlareTextures[n], TEXTURE_RGBA_REPEAT);
  cave_ = loadTexture("Data/cave.png", TEXTURE_RGBA_REPEAT);

  // Every ball has the same shape: one sphere list serves them all.
  GLUquadric* q = gluNewQuadric();
  gluQuadricDrawStyle(q, GLU_FILL);
  gluQuadricNormals(q, GLU_SMOOTH);
  gluQuadricTexture(q, GL_TRUE);
  sphere_ = glGenLists(1);
  glNewList(sphere_, GL_COMPILE);
  gluSphere(q, BALL_RADIUS, 15, 10);
  glEndList();
  gluDeleteQuadric(q);

  // The same sphere as quad strips (one a stack), to bake many balls into
  // one list.
  const int slices = slices_, stacks = 10;
  const float pi = 3.14159265f;
  auto corner = [&](int i, int j) {
    const float rho = pi * i / stacks, theta = 2 * pi * j / slices;
    const float x = -std::sin(theta) * std::sin(rho), y = std::cos(theta) * std::sin(rho),
                z = std::cos(rho);
    const float v[5] = {static_cast<float>(j) / slices, 1 - static_cast<float>(i) / stacks, x, y, z};
    sphereQuads_.insert(sphereQuads_.end(), v, v + 5);
  };
  // Each strip runs round the stack against the slices, the lower corner
  // of a pair first, as GLU's sphere does: a flat-shaded quad takes its
  // colour from its last corner, so the facets match the moving balls'.
  for (int i = 0; i < stacks; ++i)
    for (int j = slices; j >= 0; --j) {
      corner(i + 1, j);
      corner(i, j);
    }
  gridLists_ = glGenLists(8);

  skybox_ = std::make_unique<Skybox>(sky_, skyColours);
  skybox_->build();
  stage_ = std::make_unique<StageMesh>(cave_);
  stage_->build();
  launcher_ = std::make_unique<Model3D>("m1.3ds");
  launcher_->setPosition(2.8f, -4.0f, 3.0f);
  launcher_->setScale(1.8f);
  launcher_->build();
  Model3D marker("d2.3ds");
  marker.setScale(2.0f);
  marker.build();
  // The eight markers share the one list; each keeps its own place and spin.
  markers_.assign(8, marker);
  hud_ = std::make_unique<Hud>();
}

SceneView::~SceneView() = default;

void SceneView::drawBall(const Ball& b, bool textures) {
  if (b.exploding) {
    queueBurst(b);
    return;
  }
  ballColour(b.colour, textures);
  bindTexture(colours_[b.colour & 7]);
  glPushMatrix();
  glTranslatef(b.ray.position.x, b.ray.position.y, b.ray.position.z);
  glCallList(sphere_);
  glPopMatrix();
}

void SceneView::compileGrid(const Game& game) {
  const size_t strip = (slices_ + 1) * 2 * 5;
  const size_t stacks = sphereQuads_.size() / strip;
  for (int c = 0; c < 8; ++c) {
    glNewList(gridLists_ + c, GL_COMPILE);
    for (int i = 0; i < GRID_I; ++i)
      for (int j = 0; j < GRID_J; ++j)
        for (int k = 0; k < GRID_K; ++k) {
          const Ball* b = game.ball(i, j, k);
          if (!b || (b->colour & 7) != c || b->exploding) continue;
          const Vector3 p = b->ray.position;
          for (size_t st = 0; st < stacks; ++st) {
            glBegin(GL_QUAD_STRIP);
            for (size_t v = 0; v < static_cast<size_t>(slices_ + 1) * 2; ++v) {
              const float* q = &sphereQuads_[st * strip + v * 5];
              glTexCoord2f(q[0], q[1]);
              glNormal3f(q[2], q[3], q[4]);
              glVertex3f(p.x + BALL_RADIUS * q[2], p.y + BALL_RADIUS * q[3],
                         p.z + BALL_RADIUS * q[4]);
            }
            glEnd();
          }
        }
    glEndList();
  }
}

void SceneView::drawGrid(const Game& game, bool textures, bool wireframe) {
  if (!gridBuilt_ || game.gridVersion() != gridVersion_) {
    gridBuilt_ = true;
    gridVersion_ = game.gridVersion();
    compileGrid(game);
  }
  // Filled, a closed sphere never shows its back faces: culled, with
  // one-sided lighting, the picture is the same for half the work. The wire
  // frame shows them through the front, lit from both sides.
  if (!wireframe) {
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glEnable(GL_CULL_FACE);
  }
  for (int c = 0; c < 8; ++c) {
    ballColour(c, textures);
    bindTexture(colours_[c]);
    glCallList(gridLists_ + c);
  }
  glDisable(GL_CULL_FACE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
}

void SceneView::queueBurst(const Ball& b) {
  // A particle is a square 0.08 units wide in the x-y plane around it:
  // corners upper right, upper left, lower right, lower left.
  const float h = 0.04f;
  std::vector<float>& out = bursts_[b.colour & 7];
  size_t n = out.size();
  out.resize(n + static_cast<size_t>(b.explosion.live()) * 12);
  float* w = out.data() + n;
  for (const Particle& p : b.explosion.particles()) {
    if (!p.alive) continue;
    const float x = p.position.x, y = p.position.y, z = p.position.z;
    const float corners[12] = {x + h, y + h, z, x - h, y + h, z, x + h, y - h, z, x - h, y - h, z};
    std::copy(corners, corners + 12, w);
    w += 12;
  }
}

// The squares of every burst of a colour in one call: each square is the
// two triangles of its four corners in strip order, lit, textured with the
// whole picture of its ball, and drawn as lines in the wire frame like
// every polygon.
void SceneView::drawBursts(bool textures) {
  particlesDrawn_ = 0;
  size_t most = 0;
  for (const auto& v : bursts_) most = std::max(most, v.size() / 12);
  for (size_t n = squareIndices_.size() / 6; n < most; ++n) {
    const float uv[8] = {1, 1, 0, 1, 1, 0, 0, 0};
    squareUV_.insert(squareUV_.end(), uv, uv + 8);
    const unsigned first = static_cast<unsigned>(n * 4);
    // The strip's second triangle turns the same way as its first.
    const unsigned triangles[6] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
    squareIndices_.insert(squareIndices_.end(), triangles, triangles + 6);
  }
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, 0, squareUV_.data());
  // The squares face +z: the way the camera looks at them from the start.
  glNormal3f(0, 0, 1);
  for (int c = 0; c < 8; ++c) {
    std::vector<float>& v = bursts_[c];
    if (v.empty()) continue;
    ballColour(c, textures);
    bindTexture(colours_[c]);
    glVertexPointer(3, GL_FLOAT, 0, v.data());
    const int squares = static_cast<int>(v.size() / 12);
    glDrawElements(GL_TRIANGLES, squares * 6, GL_UNSIGNED_INT, squareIndices_.data());
    particlesDrawn_ += squares;
    v.clear();
  }
  glPopClientAttrib();
}

void SceneView::drawLensFlare(const Settings& settings, const Camera& camera) {
  flareDrawn_ = 0;
  if (!settings.light.enabled) return;
  float projection[16], modelview[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  const Vector3 light(settings.light.position[0], settings.light.position[1],
                      settings.light.position[2]);
  if (!sphereInFrustum(extractFrustum(projection, modelview), light, 1.0f)) return;
  const auto points = flarePositions(light, camera.eye, camera.target);
  GLdouble mv[16], pr[16];
  GLint viewport[4];
  for (int n = 0; n < 16; ++n) {
    mv[n] = modelview[n];
    pr[n] = projection[n];
  }
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Textured as the frame is: without textures the elements are squares of
  // their colours.
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  for (int n = 0; n < 15; ++n) {
    const FlareElement& e = kFlareElements[n];
    const Vector3 p = points[n];
    // Hidden when something nearer is in the depth buffer where the
    // element's sample point lands.
    const Vector3 s = p + kFlareDepthOffset;
    GLdouble wx, wy, wz;
    if (gluProject(s.x, s.y, s.z, mv, pr, viewport, &wx, &wy, &wz) == GL_TRUE && wx >= 0 &&
        wy >= 0 && wx < viewport[2] && wy < viewport[3]) {
      GLfloat depth = 1;
      glReadPixels(static_cast<GLint>(wx), static_cast<GLint>(wy), 1, 1, GL_DEPTH_COMPONENT,
                   GL_FLOAT, &depth);
      if (depth < wz) continue;
    }
    bindTexture(flare_[e.texture]);
    glColor4f(e.r, e.g, e.b, e.a);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(p.x - e.size, p.y - e.size, p.z);
    glTexCoord2f(1, 0);
    glVertex3f(p.x + e.size, p.y - e.size, p.z);
    glTexCoord2f(1, 1);
    glVertex3f(p.x + e.size, p.y + e.size, p.z);
    glTexCoord2f(0, 1);
    glVertex3f(p.x - e.size, p.y + e.size, p.z);
    glEnd();
    ++flareDrawn_;
  }
  glPopAttrib();
}

// A ball that bursts shows its particles, not itself: no mark then. The
// colour's name gives the mark's shape.
void SceneView::markBalls(const Game& game, comforts::Comforts& marks) {
  auto mark = [&](const Ball* b) {
    if (!b || b->exploding) return;
    const Vector3 p = b->ray.position;
    marks.drawMark3D(kColourNames[b->colour & 7], p.x, p.y, p.z, BALL_RADIUS);
  };
  for (int i = 0; i < GRID_I; ++i)
    for (int j = 0; j < GRID_J; ++j)
      for (int k = 0; k < GRID_K; ++k) mark(game.ball(i, j, k));
  for (const auto& b : game.fallingBalls()) mark(b.get());
  mark(game.currentBall());
  mark(game.nextBall());
}

void SceneView::draw(const Game& game, const Settings& settings, const Camera& camera,
                     int frameMs, comforts::Comforts* marks) {
  applyLight(settings.light);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(settings.flat ? GL_FLAT : GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, settings.wireframe ? GL_LINE : GL_FILL);
  if (settings.textures) {
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.target.x, camera.target.y,
            camera.target.z, 0, 1, 0);

  skybox_->draw(settings.textures);

  glColor4f(1, 1, 1, 1);
  bindTexture(colours_[0]);
  launcher_->draw(0);

  const bool textures = settings.textures;
  drawGrid(game, textures, settings.wireframe);
  for (const auto& b : game.fallingBalls()) drawBall(*b, textures);
  for (const auto& b : game.fireworkBalls()) drawBall(*b, textures);
  if (const Ball* b = game.currentBall()) drawBall(*b, textures);
  drawBursts(textures);
  // Queued with the camera's matrix, drawn once the scene is whole.
  if (marks && marks->marksOn()) markBalls(game, *marks);
  // The markers wear the texture of the ball about to fly.
  glColor4f(1, 1, 1, 1);
  if (const Ball* b = game.currentBall()) bindTexture(colours_[b->colour & 7]);
  const float spin = frameMs / 1000.0f * 900 / settings.frequency;
  for (int n = 0; n < 8; ++n) {
    const Marker& m = game.markers()[n];
    markers_[n].setPosition(m.position.x, m.position.y, m.position.z);
    markers_[n].setRotation(m.rotationX, m.rotationZ);
    markers_[n].draw(spin);
  }
  if (const Ball* b = game.nextBall()) drawBall(*b, textures);

  glColor4f(1, 1, 1, 1);
  stage_->draw();
  // After the cave, so that what stands in front of a ball hides its mark
  // too; before the flare, which shines over marks as over the balls.
  if (marks) marks->flushMarks();
  // The flare goes over the finished scene: what stands in front of the
  // light hides it, through the depth test and the depth sample.
  drawLensFlare(settings, camera);

  glDisable(GL_TEXTURE_2D);
  hud_->update(game.level, game.score, game.paused, game.gameWon, game.gameOver);
  glFlush();
}

}  // namespace basalt
