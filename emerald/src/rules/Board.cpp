/*
 * Runs the bubble rules on a grid of owned Bubble pointers: update brings the reserve to the
 * cannon, turns the aim, auto-fires and flies a shot in sub-steps until attachShot seats it in a
 * cell. Seating a shot runs burst, which removes a same-colour group of three or more and drops
 * whatever no longer hangs from row 1, handing the removed bubbles to the listener. Points gather
 * in pendingPoints and reach score through bank. colourCounts and bubbleCount must follow every
 * grid change, as chooseColour and the win test read them.
 */
#include "Board.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace emerald {

const float kBubbleRgb[kColours][3] = {
    {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {1, 0, 1}, {0.5f, 0.5f, 0.5f}, {1, 0.5f, 0}};

namespace {
constexpr float kPi = 3.141592f;
// A shot moves at most this far between two contact tests: a long frame (a
// stall) is flown in steps so that it cannot pass through a bubble. At the
// game's pace (16 ms at speed 1 is 0.48 units) a frame is one step.
constexpr float kMaxStepTravel = 1.0f;
}  // namespace

// Summing in double cannot overflow: INT_MAX - 5 plus 10 gives INT_MAX.
void addPoints(int& total, double points) {
  const double sum = static_cast<double>(total) + points;
  total = sum >= INT_MAX ? INT_MAX : static_cast<int>(sum);
}

Board::Board(BoardListener* listener, bool seedRandom) : listener_(listener) {
  if (seedRandom) std::srand(static_cast<unsigned>(std::time(nullptr)));
}

Board::~Board() {
  delete loaded;
  delete next;
  delete flying;
  clearGrid();
}

// The counts are zeroed along with the cells so that they keep matching the empty grid.
void Board::clearGrid() {
  for (auto& row : grid)
    for (Bubble*& b : row) {
      delete b;
      b = nullptr;
    }
  for (int& n : colourCounts) n = 0;
  bubbleCount = 0;
}

int Board::chooseColour() const {
  int present = 0;
  for (int n : colourCounts)
    if (n != 0) ++present;
  // An empty board has no colour to follow: any colour will do.
  if (present == 0) return std::rand() % kColours + 1;
  // Picks the k-th present colour, each equally likely: with only colours 2 and 4 present and k =
  // 1, colour 2 uses up k and colour 4 is returned.
  int k = std::rand() % present;
  for (int c = 0; c < kColours; ++c)
    if (colourCounts[c] != 0 && k-- == 0) return c + 1;
  return 1;
}

void Board::setCell(int r, int c, int colour) {
  if (!insideGrid(r, c)) return;
  if (Bubble* old = grid[r][c]) {
    --colourCounts[old->colour - 1];
    --bubbleCount;
    delete old;
    grid[r][c] = nullptr;
  }
  // A colour outside 1..kColours only empties the cell; the cell's parity is not checked.
  if (colour < 1 || colour > kColours) return;
  grid[r][c] = new Bubble{cellX(c), cellY(r), colour, r, c};
  ++colourCounts[colour - 1];
  ++bubbleCount;
}

void Board::setFlying(float x, float y, int colour, float vx, float vy) {
  delete flying;
  flying = new Bubble{x, y, colour, 0, 0};
  shotVelX = vx;
  shotVelY = vy;
  shotInFlight = 1;
}

void Board::setLoaded(int colour) {
  delete loaded;
  loaded = new Bubble{0, -4, colour, 0, 0};
}

void Board::setLoadedColour(int c) {
  if (loaded) loaded->colour = c;
}

bool Board::loadLevel() {
  LevelGrid g;
  std::string reason;
  const std::string name = levelFileName(level);
  const LevelRead r = readLevelFile(name, g, reason);
  if (r != LevelRead::Ok) {
    // A missing file is how the game learns that the last level is behind it.
    if (r != LevelRead::Missing) std::fprintf(stderr, "%s: level rejected: %s\n", name.c_str(), reason.c_str());
    level = 1;
    return false;
  }
  loadGrid(g);
  return true;
}

// setCell keeps the counts, and resetForLevel then draws the loaded and reserve colours from the
// new grid.
void Board::loadGrid(const LevelGrid& g) {
  clearGrid();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (g.colour[r][c] >= 1 && g.colour[r][c] <= kColours) setCell(r, c, g.colour[r][c]);
  resetForLevel();
}

void Board::resetForLevel() {
  delete loaded;
  loaded = new Bubble{0, -4, chooseColour(), 0, 0};
  delete next;
  next = new Bubble{reserveStartX, reserveStartY, chooseColour(), 0, 0};
  delete flying;
  flying = nullptr;
  shotInFlight = 0;
  pendingPoints = 0;
  // score carries over between levels and is cleared only at level 1.
  if (level == 1) score = 0;
  ready = false;
  drops = 0;
  elapsedMs = 0;
  autoFireMs = 0;
  shotsSinceDrop = 0;
}

void Board::update(float dt) {
  elapsedMs += dt;
  if (!shotInFlight) {
    if (!loaded) reserveStep(dt);
    aimStep(dt);
    if (ready) {
      autoFireMs += dt;
      if (autoFireMs > kAutoFireMs) {
        autoFireMs = 0;
        fire();
      }
    }
    return;
  }
  aimStep(dt);
  // dt = 100 moves the shot 3 units, so it is flown as three steps of about 33 ms; the loop stops
  // once a step seats the shot.
  const int steps = std::max(1, static_cast<int>(std::ceil(dt * kShotSpeed / kMaxStepTravel)));
  const float sub = dt / steps;
  for (int k = 0; k < steps && shotInFlight; ++k) fly(sub);
}

void Board::fly(float dt) {
  flying->x += shotVelX * dt;
  flying->y += shotVelY * dt;
  // While the shot flies the loaded slot is empty, so the reserve starts moving once the shot
  // passes y = 1.
  if (!loaded && flying->y >= 1.0f) reserveStep(dt);
  wallRebound();
  attachShot();
}

void Board::aimStep(float dt) {
  aimAngle += turnInput * dt * kTurnRate;
  // From 88 degrees, with input 1 and dt 16, the angle would reach 89.6 and is set to 89.
  if (std::fabs(aimAngle) > kAimLimit) aimAngle = turnInput * kAimLimit;
}

void Board::fire() {
  if (shotInFlight || !ready || !loaded) return;
  ++shotsSinceDrop;
  autoFireMs = 0;
  shotInFlight = 1;
  delete flying;
  flying = loaded;
  flying->y += drops * kRowPitch;
  loaded = nullptr;
  shotVelX = std::sin(aimAngle * kPi / 180) * kShotSpeed;
  shotVelY = std::cos(aimAngle * kPi / 180) * kShotSpeed;
  if (listener_) listener_->fired();
}

void Board::reserveStep(float dt) {
  if (!next) return;
  // x reaches 0 after 400 ms; the reserve is then moved to the cannon and loaded, and a new
  // reserve is made.
  next->x += (-reserveStartX / 400) * dt;
  next->y += (-reserveStartY / 500) * dt;
  if (next->x >= 0) {
    next->x = 0;
    next->y = -4;
    delete loaded;
    loaded = next;
    next = new Bubble{reserveStartX, reserveStartY, chooseColour(), 0, 0};
  }
}

void Board::wallRebound() {
  if (std::fabs(flying->x) <= kWall) return;
  shotVelX = -shotVelX;
  const float s = flying->x > 0 ? 1.0f : -1.0f;
  // Reflects the overshoot about the wall: x = 7.3 becomes 6.7.
  flying->x = 2 * kWall * s - flying->x;
  if (listener_) listener_->wallRebound(flying->x, flying->y, flying->x > 0 ? 1.0f : -1.0f);
}

bool Board::freeCell(int r, int c) const {
  return r >= 1 && r <= 12 && c >= 2 && c <= 16 && usableParity(r, c) && !grid[r][c];
}

// The cell the rules chose cannot take the shot (taken, or off the playing
// area): the free playable cell nearest the shot among the hit bubble's
// neighbours (or the top row's cells), else anywhere on the board.
bool Board::nearestFree(int hr, int hc, float x, float y, int& tr, int& tc) const {
  float best = 1e30f;
  bool found = false;
  auto consider = [&](int r, int c) {
    if (!freeCell(r, c)) return;
    const float dx = cellX(c) - x, dy = cellY(r) - y, d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      tr = r;
      tc = c;
      found = true;
    }
  };
  // hr < 0 means the shot reached the ceiling without touching a bubble, so row 1 is tried first;
  // on a tie the first cell visited is kept.
  if (hr >= 0) {
    for (int k = 0; k < 6; ++k) consider(hr + kNeighbourDr[k], hc + kNeighbourDc[k]);
  } else {
    for (int c = 2; c <= 16; ++c) consider(1, c);
  }
  if (!found)
    for (int r = 1; r <= 12; ++r)
      for (int c = 2; c <= 16; ++c) consider(r, c);
  return found;
}

bool Board::attachShot() {
  if (!flying) return false;
  const float x = flying->x, y = flying->y;
  float best = 3.0f;
  int hr = -1, hc = -1;
  // Finds the nearest bubble within 2 units, scanning from the bottom row up; on a tie the first
  // one found is kept.
  for (int r = 11; r >= 1; --r)
    for (int c = 2; c <= 16; ++c) {
      const Bubble* b = grid[r][c];
      if (!b) continue;
      const float d = std::hypot(b->x - x, b->y - y);
      if (d <= 2.0f && d < best) {
        best = d;
        hr = r;
        hc = c;
      }
    }
  int tr, tc;
  if (hr < 0) {
    // When no bubble is touched, the shot seats only once it is above row 1's centre, and x is
    // rounded to an even column: x = -1 gives column 8.
    if (!(y > 18.3205f)) return false;
    tr = 1;
    tc = 8 + 2 * static_cast<int>(std::floor((x + 1) / 2 + 0.5f));
  } else {
    const float dx = (hc - 9) - x;
    const float dy = ((11 - hr) * kRowPitch + 1) - y;
    // Hit mostly from the side, the shot takes the same-row neighbour on its side, or the cell in
    // the row below if that one is taken; otherwise it takes the diagonal neighbour on its side.
    // Example: a hit at (5, 10) with the shot at x = 2.5, level with it, gives dx = -1.5 and cell
    // (5, 12).
    if (std::fabs(dy) <= std::fabs(dx)) {
      const int step = dx > 0 ? -2 : 2;
      if (cell(hr, hc + step)) {
        tr = hr + 1;
        tc = hc + step / 2;
      } else {
        tr = hr;
        tc = hc + step;
      }
    } else {
      tc = dx > 0 ? hc - 1 : hc + 1;
      tr = dy > 0 ? hr + 1 : hr - 1;
    }
  }
  // Returning false leaves the shot flying.
  if (tr == 0) return false;
  if (!freeCell(tr, tc) && !nearestFree(hr, hc, x, y, tr, tc)) return false;

  Bubble* b = flying;
  flying = nullptr;
  b->row = tr;
  b->col = tc;
  b->x = cellX(tc);
  b->y = cellY(tr);
  grid[tr][tc] = b;
  ++bubbleCount;
  ++colourCounts[b->colour - 1];
  // A count unchanged after burst means nothing burst, and the listener hears stuck.
  const int placed = bubbleCount;
  burst(tr, tc);
  if (bubbleCount == placed && listener_) listener_->stuck();
  // This is cleared before the level's end is decided, so the levelWon or levelLost calls see no
  // shot in flight.
  shotInFlight = 0;
  if (bubbleCount == 0)
    levelWon();
  else
    descendAndCheck();
  return true;
}

void Board::burst(int r0, int c0) {
  Bubble* start = cell(r0, c0);
  if (!start) return;
  const int target = start->colour;
  std::vector<Bubble*> list{start};
  // Every examined cell is marked, whatever its colour, so each cell is looked at only once.
  bool visited[kRows][kCols] = {};
  visited[r0][c0] = true;
  for (size_t i = 0; i < list.size(); ++i) {
    for (int k = 0; k < 6; ++k) {
      const int r = list[i]->row + kNeighbourDr[k], c = list[i]->col + kNeighbourDc[k];
      if (!insideGrid(r, c) || visited[r][c]) continue;
      visited[r][c] = true;
      if (grid[r][c] && grid[r][c]->colour == target) list.push_back(grid[r][c]);
    }
  }
  // Groups under three stay. Four bubbles give 40 points, plus whatever dropUnsupported adds.
  if (list.size() < 3) return;
  for (Bubble* b : list) {
    --colourCounts[b->colour - 1];
    grid[b->row][b->col] = nullptr;
  }
  bubbleCount -= static_cast<int>(list.size());
  dropUnsupported();
  addPoints(pendingPoints, 10.0 * list.size());
  handOver(list, true);
}

void Board::dropUnsupported() {
  bool connected[kRows][kCols] = {};
  markHanging([this](int r, int c) { return grid[r][c] != nullptr; }, connected);
  std::vector<Bubble*> fallen;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (grid[r][c] && !connected[r][c]) {
        fallen.push_back(grid[r][c]);
        --colourCounts[grid[r][c]->colour - 1];
        grid[r][c] = nullptr;
      }
  const int n = static_cast<int>(fallen.size());
  bubbleCount -= n;
  // 20 x 2^n, also 20 when nothing falls; past an int's range it saturates.
  addPoints(pendingPoints, 20.0 * std::pow(2.0, n));
  if (n > 0) handOver(fallen, false);
}

void Board::handOver(std::vector<Bubble*>& list, bool burstList) {
  // Without a listener nothing takes the removed bubbles, so they are deleted here.
  if (!listener_) {
    for (Bubble* b : list) delete b;
    list.clear();
    return;
  }
  if (burstList)
    listener_->burstStarted(std::move(list));
  else
    listener_->fallStarted(std::move(list));
}

void Board::bank() {
  addPoints(score, pendingPoints);
  pendingPoints = 0;
}

void Board::levelWon() {
  bank();
  const double t = elapsedMs;
  // 7000 ms gives a bonus of 3000; 10 s or more gives none.
  if (t <= 5000)
    addPoints(score, 50000);
  else if (t < 10000)
    addPoints(score, 10000 - t);
  ++level;
  if (listener_) listener_->levelWon();
}

void Board::descendAndCheck() {
  // The tenth shot fired since the last descent lowers the ceiling once it lands.
  if (shotsSinceDrop == 10) {
    shotsSinceDrop = 0;
    ++drops;
    if (listener_) listener_->ceilingDown();
  }
  // With 3 drops, any bubble in row 9 loses the level.
  const int r = 12 - drops;
  if (r < 0) return;
  for (int c = 0; c < kCols; ++c)
    if (grid[r][c]) {
      bank();
      level = 1;
      if (listener_) listener_->levelLost();
      return;
    }
}

}  // namespace emerald
