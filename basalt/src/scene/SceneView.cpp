// Point sprite parameters are OpenGL 1.4 and 2.0.
#define GL_GLEXT_PROTOTYPES 1
#include "SceneView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "Camera.h"
#include "Flare.h"
#include "Game.h"
#include "Settings.h"
#include "SkyFaces.h"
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

bool setUpOpenGL() {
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
  return glGetError() == GL_NO_ERROR;
}

void applyLight(const LightState& light) {
  glLightfv(GL_LIGHT1, GL_POSITION, light.position);
  glLightfv(GL_LIGHT1, GL_AMBIENT, light.colour);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, light.colour);
  if (light.enabled)
    glEnable(GL_LIGHT1);
  else
    glDisable(GL_LIGHT1);
}

SceneView::SceneView() {
  for (int n = 0; n < 8; ++n) colours_[n] = loadTexture(kColourTextures[n], TEXTURE_RGBA_REPEAT);
  for (int n = 0; n < 6; ++n) sky_[n] = loadTexture(kSkyFaces[n].file, TEXTURE_RGB_CLAMP);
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
  for (int i = 0; i < stacks; ++i)
    for (int j = 0; j <= slices; ++j) {
      corner(i, j);
      corner(i + 1, j);
    }
  gridLists_ = glGenLists(8);

  skybox_ = std::make_unique<Skybox>(sky_);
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

void SceneView::drawGrid(const Game& game, bool textures, bool wireframe) {
  if (!gridBuilt_ || game.gridVersion() != gridVersion_) {
    gridBuilt_ = true;
    gridVersion_ = game.gridVersion();
    for (int c = 0; c < 8; ++c) {
      glNewList(gridLists_ + c, GL_COMPILE);
      const size_t strip = (slices_ + 1) * 2 * 5;
      for (int i = 0; i < GRID_I; ++i)
        for (int j = 0; j < GRID_J; ++j)
          for (int k = 0; k < GRID_K; ++k) {
            const Ball* b = game.ball(i, j, k);
            if (!b || (b->colour & 7) != c || b->exploding) continue;
            const Vector3 p = b->ray.position;
            for (size_t v = 0; v < sphereQuads_.size(); v += 5) {
              if (v % strip == 0) glBegin(GL_QUAD_STRIP);
              const float* q = &sphereQuads_[v];
              glTexCoord2f(q[0], q[1]);
              glNormal3f(q[2], q[3], q[4]);
              glVertex3f(p.x + BALL_RADIUS * q[2], p.y + BALL_RADIUS * q[3],
                         p.z + BALL_RADIUS * q[4]);
              if ((v + 5) % strip == 0) glEnd();
            }
          }
      glEndList();
    }
  }
  // Closed spheres never show their back faces: one-sided lighting and
  // culling give the same picture for half the work.
  // The wire frame keeps every line.
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  if (!wireframe) glEnable(GL_CULL_FACE);
  for (int c = 0; c < 8; ++c) {
    ballColour(c, textures);
    bindTexture(colours_[c]);
    glCallList(gridLists_ + c);
  }
  glDisable(GL_CULL_FACE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
}

void SceneView::queueBurst(const Ball& b) {
  std::vector<float>& out = bursts_[b.colour & 7];
  size_t n = out.size();
  out.resize(n + static_cast<size_t>(b.explosion.live()) * 3);
  float* w = out.data() + n;
  for (const Particle& p : b.explosion.particles()) {
    if (!p.alive) continue;
    *w++ = p.position.x;
    *w++ = p.position.y;
    *w++ = p.position.z;
  }
}

// A particle is a textured square 0.08 units wide facing the camera: a point
// sprite whose size in pixels falls with its distance d as the projection's
// 0.08 / d does (the square seen by the 45 degree camera over 640 x 480).
// One vertex a particle instead of four keeps the final win's 200 bursts
// within a frame.
void SceneView::drawBursts(bool textures) {
  particlesDrawn_ = 0;
  // The particles write depth like any solid: the ball pictures are
  // opaque, and what is drawn later behind them must not cover them.
  glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  const float pixelsAtUnitDistance = 0.08f * 2.41421356f * std::sqrt(320.0f * 240.0f);
  const float attenuation[3] = {0, 0, 1};
  glPointSize(pixelsAtUnitDistance);
  glPointParameterf(GL_POINT_SIZE_MIN, 1.0f);
  glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, attenuation);
  glEnable(GL_POINT_SPRITE);
  glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
  glEnableClientState(GL_VERTEX_ARRAY);
  for (int c = 0; c < 8; ++c) {
    std::vector<float>& v = bursts_[c];
    if (v.empty()) continue;
    ballColour(c, textures);
    bindTexture(colours_[c]);
    glVertexPointer(3, GL_FLOAT, 0, v.data());
    const int points = static_cast<int>(v.size() / 3);
    glDrawArrays(GL_POINTS, 0, points);
    particlesDrawn_ += points;
    v.clear();
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_FALSE);
  const float none[3] = {1, 0, 0};
  glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, none);
  glPopAttrib();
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
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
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

void SceneView::draw(const Game& game, const Settings& settings, const Camera& camera,
                     int frameMs) {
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
  applyLight(settings.light);

  skybox_->draw();

  glColor4f(1, 1, 1, 1);
  bindTexture(colours_[0]);
  launcher_->draw(0);

  const bool textures = settings.textures;
  drawGrid(game, textures, settings.wireframe);
  for (const auto& b : game.fallingBalls()) drawBall(*b, textures);
  for (const auto& b : game.fireworkBalls()) drawBall(*b, textures);
  if (const Ball* b = game.currentBall()) drawBall(*b, textures);
  drawBursts(textures);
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
  // The flare goes over the finished scene: what stands in front of the
  // light hides it, through the depth test and the depth sample.
  drawLensFlare(settings, camera);

  glDisable(GL_TEXTURE_2D);
  hud_->update(game.level, game.score, game.paused, game.gameWon, game.gameOver);
  glFlush();
}

}  // namespace basalt
