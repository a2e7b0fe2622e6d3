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

}  // namespace basalt

namespace comforts {
class Comforts;
}

namespace basalt {

class Game;
class Camera;
class Settings;
struct Ball;
struct LightState;

// The OpenGL state every frame starts from; the OpenGL error it met, 0 for
// none.
unsigned setUpOpenGL();

// Light 1 as the settings hold it: colour and switch every call, the
// position only when it moved, through the modelview matrix current at the
// call. Frames call it first thing, before they set their own matrix, so a
// move is placed as at the moment it was made: in the eye's frame from the
// menu or at start-up, in the last frame's world in play.
void applyLight(const LightState& light);

class SceneView {
 public:
  SceneView();
  ~SceneView();

  // `marks`, when given, puts the player's colour marks (F3) on every ball
  // shown whole: the grid's, the falling ones, the shot and the next ball.
  void draw(const Game& game, const Settings& settings, const Camera& camera, int frameMs,
            comforts::Comforts* marks = nullptr);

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
  void compileGrid(const Game& game);
  void queueBurst(const Ball& b);
  void drawBursts(bool textures);
  void drawLensFlare(const Settings& settings, const Camera& camera);
  void markBalls(const Game& game, comforts::Comforts& marks);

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
  // Live particles of this frame by colour: the four corners of each
  // particle's square, x, y, z each.
  std::vector<float> bursts_[8];
  // The squares' texture coordinates and triangles, for as many squares
  // as the largest batch so far.
  std::vector<float> squareUV_;
  std::vector<unsigned> squareIndices_;
  int particlesDrawn_ = 0;
  int flareDrawn_ = 0;
};

}  // namespace basalt
