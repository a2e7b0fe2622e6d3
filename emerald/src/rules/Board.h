// The board: a hexagonal grid of bubbles hanging from a ceiling, the cannon
// below it and the shot in flight, with the rules that place a shot, burst
// same-colour groups, drop what no longer hangs, score, lower the ceiling and
// end a level. No window or drawing here.
#pragma once

#include <string>
#include <vector>

#include "Bubble.h"
#include "LevelFile.h"

namespace emerald {

// What the board tells its owner. Bubbles handed over are the receiver's.
class BoardListener {
 public:
  virtual ~BoardListener() = default;
  virtual void levelWon() = 0;
  virtual void levelLost() = 0;
  virtual void burstStarted(std::vector<Bubble*> bubbles) = 0;
  virtual void fallStarted(std::vector<Bubble*> bubbles) = 0;
  virtual void fired() = 0;
  // The shot rebounded off a wall at (x, y); dir is +1 or -1 (the side of x).
  virtual void wallRebound(float x, float y, float dir) = 0;
  // The shot took its cell and no group burst with it.
  virtual void stuck() {}
  // The ceiling came down a row (the tenth shot since the last descent landed).
  virtual void ceilingDown() {}
};

class Board {
 public:
  static constexpr float kShotSpeed = 0.03f;    // units per game ms
  static constexpr float kTurnRate = 0.1f;      // degrees per ms per unit of turn input
  static constexpr float kAimLimit = 89.0f;
  static constexpr float kAutoFireMs = 5000.0f;
  static constexpr int kWall = 7;               // |x| of the walls' inner faces less a radius

  // Seeds the standard random generator with the time, as the game does.
  explicit Board(BoardListener* listener = nullptr, bool seedRandom = true);
  ~Board();
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Cannon and shot.
  void steer(int delta) { turnInput += delta; }
  void fire();
  void setLoadedColour(int c);
  void setReady() { ready = true; }
  void update(float dt);

  // Levels: reads "assets/level_data/level<level>.xml" (relative to the
  // working folder). A file that is missing, unreadable or out of bounds
  // leaves the board as it was, sets `level` to 1 and gives false.
  bool loadLevel();
  // Fills the grid from `grid` and resets for a level (loadLevel's second half).
  void loadGrid(const LevelGrid& grid);
  void resetForLevel();

  // Rules (public for the tests; the game reaches them through update).
  int chooseColour() const;
  bool attachShot();
  void burst(int r0, int c0);
  void dropUnsupported();

  // Accessors.
  Bubble* cell(int r, int c) const { return insideGrid(r, c) ? grid[r][c] : nullptr; }
  const Bubble* loadedBubble() const { return loaded; }
  const Bubble* nextBubble() const { return next; }
  const Bubble* flyingBubble() const { return flying; }
  float ceilingOffset() const { return drops * kRowPitch; }
  bool warningShake() const { return shotsSinceDrop > 7; }
  const int* colourCountsArray() const { return colourCounts; }

  // Fields, as the game's other parts read them.
  int shotInFlight = 0;
  int level = 1;
  int pendingPoints = 0;
  int score = 0;
  int turnInput = 0;
  float aimAngle = 0;
  bool ready = false;
  float shotVelX = 0, shotVelY = 0;
  int colourCounts[kColours] = {};
  float elapsedMs = 0;
  float autoFireMs = 0;
  int drops = 0;
  int shotsSinceDrop = 0;
  int bubbleCount = 0;
  const float reserveStartX = -8.0f, reserveStartY = 1.7f;

  // Test hooks: put a bubble of `colour` into a cell (or empty it with 0),
  // keeping the counts; place the shot.
  void setCell(int r, int c, int colour);
  void setFlying(float x, float y, int colour, float vx = 0, float vy = kShotSpeed);
  void setLoaded(int colour);

 private:
  void aimStep(float dt);
  void reserveStep(float dt);
  void wallRebound();
  void fly(float dt);
  void levelWon();
  void descendAndCheck();
  void bank();
  void clearGrid();
  bool freeCell(int r, int c) const;
  bool nearestFree(int hr, int hc, float x, float y, int& tr, int& tc) const;
  void handOver(std::vector<Bubble*>& list, bool burstList);

  BoardListener* listener_;
  Bubble* loaded = nullptr;
  Bubble* next = nullptr;
  Bubble* flying = nullptr;
  Bubble* grid[kRows][kCols] = {};
};

// Adds `points` to `total`, stopping at the largest int.
void addPoints(int& total, double points);

}  // namespace emerald
