// The play of basalt: a box of 8 x 8 cells, 6 layers deep, hanging from the
// ceiling y = 8; the launcher below it fires one ball at a time, tilted by
// two aim angles. Cell (i, j, k) has i along x, j along z and k the layer
// counted down from the ceiling; its centre is (i + 0.5, 8 - k - 0.5, j + 0.5).
//
// The game owns every ball: the grid's, the launcher's two, and those of the
// falling and firework lists. A ball leaves a list (and is freed) once its
// burst is over, which draws nothing anyway.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ball.h"
#include "GameEvents.h"
#include "StageFile.h"
#include "Vector3.h"

namespace basalt {

constexpr int GRID_I = 8, GRID_J = 8, GRID_K = 6;
constexpr float BALL_RADIUS = 0.5f;
const Vector3 kLauncherBase{4, 0, 4};

// Where the ball on the launcher and the one waiting below it sit.
Vector3 launcherSpot();
Vector3 waitingSpot();
Vector3 cellCentre(int i, int j, int k);

struct Marker {
  Vector3 position;
  float rotationX = 0, rotationZ = 0;  // degrees
};

class Game {
 public:
  // Gives the records of stage n (1 or 2). The default reads the stage files.
  using StageSource = std::function<std::vector<XMLBall>(int stage)>;

  explicit Game(StageSource source = nullptr);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- rules
  void loadStage(int n);
  void advanceBall();
  void stickToCeiling();
  void resolveContact(Ball* hitBall);
  Ball* findContact() const;

  // ---- a frame
  // Aim, shot flight and contact; nothing while paused.
  void update(int frameMs, float frequency);
  // What moves also while paused, after the frame was drawn: falling balls
  // and bursts. Balls whose burst is over leave their list.
  void animate(int frameMs, float frequency);

  // ---- state
  Ball* ball(int i, int j, int k) const;
  // What happened since the last call (shots, rebounds, bursts, falls, the
  // stages' ends), in order; the list is emptied.
  GameEvents takeEvents();

  // Puts a new ball of `colour` at a cell (tests and the benchmark).
  Ball* place(int i, int j, int k, int colour);
  Ball* currentBall() const { return current_.get(); }
  Ball* nextBall() const { return next_.get(); }
  const std::vector<std::unique_ptr<Ball>>& fallingBalls() const { return falling_; }
  const std::vector<std::unique_ptr<Ball>>& fireworkBalls() const { return fireworks_; }
  const Marker* markers() const { return markers_; }
  int ballsInGrid() const;
  // Changes whenever a ball enters or leaves the grid; never the same for
  // two grids of the run (the scene keeps the grid's drawing until then).
  unsigned gridVersion() const { return gridVersion_; }

  int score = 0;
  int level = 1;
  bool gameOver = false, gameWon = false, paused = false;
  bool backToMenu = false;

  float aimAngleX = 0, aimAngleZ = 0;
  bool aimRight = false, aimLeft = false, aimUp = false, aimDown = false;
  bool shotInFlight = false, readyToFire = true;
  bool cameraDrag = false;

  // How many firework balls the final win makes.
  static constexpr int kFireworks = 200;

 private:
  std::unique_ptr<Ball>& slot(int i, int j, int k) { return grid_[i][j][k]; }
  std::unique_ptr<Ball> newBall(int colour, const Vector3& at) const;
  void stageCleared();
  void colours(bool present[8]) const;
  // Removes the group of `colour` connected to `seed` (which itself counts
  // only if it holds a ball of that colour); returns how many burst.
  int burstGroup(Cell seed, int colour);
  // Drops what no longer hangs; returns how many dropped.
  int dropPass();
  void startFalling(std::unique_ptr<Ball> ball);
  void aim();
  void placeMarkers();
  void gridChanged();
  void note(GameEvent::Type type, int balls = 1) { events_.push_back({type, balls}); }

  StageSource source_;
  std::unique_ptr<Ball> grid_[GRID_I][GRID_J][GRID_K];
  std::unique_ptr<Ball> current_, next_;
  std::vector<std::unique_ptr<Ball>> falling_, fireworks_;
  Marker markers_[8];
  unsigned gridVersion_ = 0;
  GameEvents events_;
};

// a' of an aim angle: angles in [315, 360) stand for negative tilts.
float signedAngle(float a);

}  // namespace basalt
