// Draws a game frame: sky box, lens flare, launcher, balls and bursts, aim
// markers, the cave, and the head-up display. Textures, models and display
// lists are made once, when the view is created (an OpenGL context must be
// current), and serve every game of the run.
#pragma once

#include <memory>
#include <vector>

#include "Model3D.h"
#include "Overlay.h"
#include "Scenery.h"

namespace basalt {

class Game;
class Camera;
class Settings;
struct Ball;
struct LightState;

// The OpenGL state every frame starts from; false on an OpenGL error.
bool setUpOpenGL();

// Light 1 as the settings hold it; the position is placed in the world
// (call after the camera).
void applyLight(const LightState& light);

class SceneView {
 public:
  SceneView();
  ~SceneView();

  void draw(const Game& game, const Settings& settings, const Camera& camera, int frameMs);

  const Hud& hud() const { return *hud_; }
  int colourTexture(int code) const { return colours_[code & 7]; }
  // Particles drawn in the last frame.
  int particlesDrawn() const { return particlesDrawn_; }
  // Flare elements drawn in the last frame.
  int flareElementsDrawn() const { return flareDrawn_; }

 private:
  void drawBall(const Ball& b, bool textures);
  // The grid's balls, one list per colour, made again when the grid changes.
  void drawGrid(const Game& game, bool textures, bool wireframe);
  void queueBurst(const Ball& b);
  void drawBursts(bool textures);
  void drawLensFlare(const Settings& settings, const Camera& camera);

  int colours_[8];
  int sky_[6];
  int flare_[4];
  int cave_ = -1;
  unsigned sphere_ = 0;
  unsigned gridLists_ = 0;  // 8 names from here
  unsigned gridVersion_ = 0;
  bool gridBuilt_ = false;
  // Unit sphere of the balls as quad strips, a stack each: texture
  // coordinates and normal (= position) per corner.
  static constexpr int slices_ = 15;
  std::vector<float> sphereQuads_;
  std::unique_ptr<Skybox> skybox_;
  std::unique_ptr<StageMesh> stage_;
  std::unique_ptr<Model3D> launcher_;
  std::vector<Model3D> markers_;
  std::unique_ptr<Hud> hud_;
  // Live particles of this frame by colour: x, y, z each.
  std::vector<float> bursts_[8];
  int particlesDrawn_ = 0;
  int flareDrawn_ = 0;
};

}  // namespace basalt
