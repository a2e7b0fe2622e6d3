/*
 * Holds the rules of play on the 8 x 8 x 6 grid: stage loading, the launcher's current and next
 * balls, the shot's flight with wall rebounds, and what a contact does. update() aims and moves
 * the shot on each unpaused frame. A contact goes to resolveContact, which bursts a colour group
 * or attaches the shot, then refills the launcher through advanceBall and runs dropPass. Balls
 * leaving the grid move to the falling list, where animate() drops and bursts them. Each rule step
 * appends an event, and takeEvents() hands these over in order.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Stage.h"

namespace basalt {

Vector3 launcherSpot() { return kLauncherBase + Vector3(0, BALL_RADIUS, 0); }
Vector3 waitingSpot() { return kLauncherBase + Vector3(1, BALL_RADIUS - 6, BALL_RADIUS); }
// Cell (0, 0, 0) is centred at (0.5, 7.5, 0.5), just under the ceiling; cell (7, 7, 5) is centred
// at (7.5, 2.5, 7.5).
Vector3 cellCentre(int i, int j, int k) { return {i + 0.5f, 8 - k - 0.5f, j + 0.5f}; }

// Angles up to 45 stay as they are and the rest count down from 360: 30 gives 30, 315 gives -45,
// 359.5 gives -0.5.
float signedAngle(float a) { return a <= 45 ? a : a - 360; }

namespace {

constexpr float kPi = 3.1415926535f;

// The shot and the markers both use this, so an aim of 315 tilts by tan(-45) = -1.
float tanDegrees(float a) { return std::tan(signedAngle(a) * kPi / 180); }

bool inGrid(int i, int j, int k) {
  return i >= 0 && i < GRID_I && j >= 0 && j < GRID_J && k >= 0 && k < GRID_K;
}

// (rand + rand / 10) modulo 16, without the int overflow of a large rand().
float fireworkCoordinate() {
  const long long a = std::rand();
  const long long b = std::rand();
  // The sum is never negative, so each coordinate lies in 0..15.
  return static_cast<float>((a + b / 10) % 16);
}

// One step of an aim angle towards 45 (`increase`) or towards 315.
void stepAngle(float& a, bool increase) {
  // Angles live in 0..45 and 315..360, with 0 and 360 the same, and move 0.5 per call, stopping at
  // 45 or 315. Increasing from 359.5 gives 360, then 0.5; decreasing from 0 gives 359.5.
  if (increase) {
    if (a == 360) a = 0;
    if (a >= 0 && a <= 45)
      a = std::min(a + 0.5f, 45.0f);
    else
      a = std::clamp(a + 0.5f, 315.0f, 360.0f);
  } else {
    if (a == 0) a = 360;
    if (a > 0 && a <= 45)
      a = std::max(a - 0.5f, 0.0f);
    else
      a = std::clamp(a - 0.5f, 315.0f, 360.0f);
  }
}

}  // namespace

// The first ball may be any of the 8 colours, since the board is not checked for it; advanceBall
// then moves it to the launcher and picks a waiting ball from the colours the board holds.
Game::Game(StageSource source) : source_(std::move(source)) {
  if (!source_) source_ = [](int n) { return readStage(stagePath(n)); };
  loadStage(1);
  next_ = newBall(std::rand() % 8, launcherSpot());
  advanceBall();
  placeMarkers();
  // A stage cleared while the game was being made (an empty stage 1) is
  // no event of play.
  events_.clear();
}

GameEvents Game::takeEvents() {
  GameEvents out;
  out.swap(events_);
  return out;
}

std::unique_ptr<Ball> Game::newBall(int colour, const Vector3& at) const {
  auto b = std::make_unique<Ball>(colour);
  b->moveTo(at);
  return b;
}

Ball* Game::ball(int i, int j, int k) const {
  return inGrid(i, j, k) ? grid_[i][j][k].get() : nullptr;
}

void Game::gridChanged() {
  // The counter is static and shared by every Game, so a new game or stage never reuses a version
  // that an earlier grid had.
  static unsigned versions = 0;
  gridVersion_ = ++versions;
}

// A ball already in the cell is replaced and freed. A cell outside the grid places nothing and
// returns nullptr.
Ball* Game::place(int i, int j, int k, int colour) {
  if (!inGrid(i, j, k)) return nullptr;
  gridChanged();
  auto b = newBall(colour, cellCentre(i, j, k));
  b->cell = {i, j, k};
  slot(i, j, k) = std::move(b);
  return grid_[i][j][k].get();
}

int Game::ballsInGrid() const {
  int n = 0;
  for (auto& plane : grid_)
    for (auto& column : plane)
      for (auto& b : column) n += b != nullptr;
  return n;
}

// The old grid is freed first. Records use 1-based coordinates, hence the - 1, and a later record
// for the same cell replaces the earlier one. Skipped records give one message, which names only
// the first of them.
void Game::loadStage(int n) {
  level = n;
  gridChanged();
  for (auto& plane : grid_)
    for (auto& column : plane)
      for (auto& b : column) b.reset();
  int skipped = 0;
  XMLBall first;
  for (const XMLBall& r : source_(n)) {
    if (r.x < 1 || r.x > GRID_I || r.y < 1 || r.y > GRID_J || r.z < 1 || r.z > GRID_K) {
      if (skipped++ == 0) first = r;
      continue;
    }
    place(r.x - 1, r.y - 1, r.z - 1, colourCode(r.color));
  }
  if (skipped > 0) {
    std::fprintf(stderr,
                 "%s: %d ball(s) outside x 1..8, y 1..8, z 1..6 skipped (the first at x=%d y=%d "
                 "z=%d)\n",
                 stagePath(n).c_str(), skipped, first.x, first.y, first.z);
  }
}

// Colour codes outside 0..7 are ignored, so a board holding only such balls counts as cleared.
void Game::colours(bool present[8]) const {
  std::fill(present, present + 8, false);
  for (auto& plane : grid_)
    for (auto& column : plane)
      for (auto& b : column)
        if (b && b->colour >= 0 && b->colour < 8) present[b->colour] = true;
}

// A board with no colour in 0..7 counts as cleared. After stage 1, stage 2 is loaded and its
// colours decide the waiting ball; after stage 2 the game is won.
void Game::advanceBall() {
  current_ = std::move(next_);
  if (current_) current_->moveTo(launcherSpot());
  bool present[8];
  colours(present);
  bool any = std::find(present, present + 8, true) != present + 8;
  if (!any) {
    stageCleared();
    if (gameWon) {
      // The launcher stays empty: no ball can be fired into the won board.
      current_.reset();
      return;
    }
    colours(present);
    any = std::find(present, present + 8, true) != present + 8;
  }
  // The draw repeats until it lands on a colour present on the board. It always ends, because any
  // is true only when at least one colour is present.
  int c = std::rand() % 8;
  // An empty stage 2 (a missing file) offers any colour; the next contact
  // then finds the board empty and ends the game won.
  while (any && !present[c]) c = std::rand() % 8;
  next_ = newBall(c, waitingSpot());
}

void Game::stageCleared() {
  // loadStage(2) also sets level to 2, so the next clear takes the win branch.
  if (level == 1) {
    loadStage(2);
    note(GameEvent::STAGE_CLEARED);
    return;
  }
  gameWon = true;
  note(GameEvent::WON);
  // Each firework starts bursting at once at random coordinates in 0..15, and leaves its list when
  // its burst is over.
  for (int n = 0; n < kFireworks; ++n) {
    const int colour = std::rand() % 8;
    const float c = fireworkCoordinate();
    const float b = fireworkCoordinate();
    const float a = fireworkCoordinate();
    auto ball = newBall(colour, {a, b, c});
    ball->explode();
    fireworks_.push_back(std::move(ball));
  }
}

void Game::stickToCeiling() {
  gridChanged();
  std::unique_ptr<Ball> flying = std::move(current_);
  if (flying) {
    // The cell comes from the shot's x and z, clamped to the grid: x = 8.2 floors to 8 and clamps
    // to 7.
    const int i = std::clamp(static_cast<int>(std::floor(flying->ray.position.x)), 0, GRID_I - 1);
    const int j = std::clamp(static_cast<int>(std::floor(flying->ray.position.z)), 0, GRID_J - 1);
    // A taken cell keeps its ball; the shot then leaves play.
    if (!slot(i, j, 0)) {
      flying->cell = {i, j, 0};
      flying->moveTo(cellCentre(i, j, 0));
      slot(i, j, 0) = std::move(flying);
    }
    // STICK is noted even when the shot was freed because its cell was taken.
    note(GameEvent::STICK);
  }
  advanceBall();
}

// Flood fill over all 26 neighbours, diagonals included. The search starts from the seed even when
// the seed holds no matching ball, so an empty seed bursts any same-coloured neighbours connected
// to it. Each burst ball adds 5 to the score and moves to the falling list.
int Game::burstGroup(Cell seed, int colour) {
  bool visited[GRID_I][GRID_J][GRID_K] = {};
  std::vector<Cell> group, open{seed};
  auto joins = [&](const Cell& c) {
    const Ball* b = grid_[c.i][c.j][c.k].get();
    return b && !visited[c.i][c.j][c.k] && b->colour == colour && !b->exploding;
  };
  if (joins(seed)) group.push_back(seed);
  visited[seed.i][seed.j][seed.k] = true;
  while (!open.empty()) {
    const Cell c = open.back();
    open.pop_back();
    for (int di = -1; di <= 1; ++di)
      for (int dj = -1; dj <= 1; ++dj)
        for (int dk = -1; dk <= 1; ++dk) {
          const Cell n{c.i + di, c.j + dj, c.k + dk};
          if (!inGrid(n.i, n.j, n.k) || !joins(n)) continue;
          visited[n.i][n.j][n.k] = true;
          group.push_back(n);
          open.push_back(n);
        }
  }
  for (const Cell& c : group) {
    score += 5;
    startFalling(std::move(slot(c.i, c.j, c.k)));
  }
  return static_cast<int>(group.size());
}

void Game::startFalling(std::unique_ptr<Ball> ball) {
  ball->falling = true;
  falling_.push_back(std::move(ball));
}

// The flight ends first, so the next shot gets a fresh velocity in update().
void Game::resolveContact(Ball* hitBall) {
  gridChanged();
  readyToFire = true;
  shotInFlight = false;
  std::unique_ptr<Ball> flying = std::move(current_);
  if (flying && hitBall) {
    // With the same colour, the hit ball's group bursts, and the hit ball counts because its own
    // cell is the seed.
    if (flying->colour == hitBall->colour) {
      note(GameEvent::BURST, burstGroup(hitBall->cell, hitBall->colour));
      flying.reset();  // the shot leaves play
    } else {
      const Vector3 h = hitBall->ray.position, f = flying->ray.position;
      const float dx = std::fabs(h.x - f.x), dy = std::fabs(h.y - f.y), dz = std::fabs(h.z - f.z);
      Cell a = hitBall->cell;
      // The new cell lies beside the hit ball, along the axis with the largest offset. For a hit
      // ball at (3.5, 6.5, 3.5) and the shot at (3.6, 5.6, 3.4), dx is 0.1, dy 0.9 and dz 0.1, so
      // the cell is one layer lower. On x or z the step goes towards the shot's side.
      if (dx < dy && dy > dz)
        a.k += 1;
      else if (dx > dz)
        a.i += h.x > f.x ? -1 : 1;
      else
        a.j += h.z > f.z ? -1 : 1;
      // Going past the lowest layer ends the game: the board is reloaded from stage 1 and the shot
      // is freed.
      if (a.k >= GRID_K) {
        gameOver = true;
        loadStage(1);
        flying.reset();
        note(GameEvent::LOST);
      } else if (!inGrid(a.i, a.j, a.k) || slot(a.i, a.j, a.k)) {
        // Beyond the board's sides, or a taken cell: the shot leaves play.
        flying.reset();
        note(GameEvent::STICK);
      } else {
        flying->cell = a;
        flying->moveTo(cellCentre(a.i, a.j, a.k));
        // The shot is not yet in its cell, so the group leaves it out; burst + 1 adds it to the
        // count.
        if (const int burst = burstGroup(a, flying->colour); burst > 0) {
          // The shot falls with the group it set off.
          startFalling(std::move(flying));
          note(GameEvent::BURST, burst + 1);
        } else {
          slot(a.i, a.j, a.k) = std::move(flying);
          note(GameEvent::STICK);
        }
      }
    }
  }
  // advanceBall runs before dropPass, so when it loads the next stage, the pass works on the new
  // board.
  advanceBall();
  if (const int dropped = dropPass(); dropped > 0) note(GameEvent::FALL, dropped);
}

// Layer 0 hangs from the ceiling; a ball lower down stays if a side neighbour or the ball directly
// above it remains. Removals take effect during the scan in i, j, k order, so a ball checked
// before its last support dropped waits for a later pass.
int Game::dropPass() {
  int dropped = 0;
  for (int i = 0; i < GRID_I; ++i)
    for (int j = 0; j < GRID_J; ++j)
      for (int k = 0; k < GRID_K; ++k) {
        if (!grid_[i][j][k] || k == 0) continue;
        const bool held = ball(i - 1, j, k) || ball(i + 1, j, k) || ball(i, j - 1, k) ||
                          ball(i, j + 1, k) || ball(i, j, k - 1);
        if (held) continue;
        score += 5;
        startFalling(std::move(slot(i, j, k)));
        ++dropped;
      }
  return dropped;
}

// Returns the first grid ball, in i, j, k order, whose centre lies within one ball diameter of the
// current ball's; exact touching counts.
Ball* Game::findContact() const {
  if (!current_) return nullptr;
  const Vector3 p = current_->ray.position;
  for (int i = 0; i < GRID_I; ++i)
    for (int j = 0; j < GRID_J; ++j)
      for (int k = 0; k < GRID_K; ++k) {
        Ball* b = grid_[i][j][k].get();
        if (!b) continue;
        const Vector3 d = b->ray.position - p;
        if (d.dot(d) <= (2 * BALL_RADIUS) * (2 * BALL_RADIUS)) return b;
      }
  return nullptr;
}

// Left and down move their angle towards 45, right and up move it towards 315, each by 0.5 degrees
// per frame.
void Game::aim() {
  if (aimLeft) stepAngle(aimAngleX, true);
  if (aimRight) stepAngle(aimAngleX, false);
  if (aimUp) stepAngle(aimAngleZ, false);
  if (aimDown) stepAngle(aimAngleZ, true);
}

void Game::update(int frameMs, float frequency) {
  if (paused) return;
  aim();
  if (shotInFlight && !current_) shotInFlight = false;  // nothing left to fire
  if (shotInFlight) {
    Ray& ray = current_->ray;
    // The velocity is set once, on the flight's first frame, from that frame's length. At 16 ms
    // and frequency 1, s = 0.32 units up per frame, and an aim of 0 adds no sideways motion.
    if (readyToFire) {
      // A frame measured as 0 ms would leave the shot standing for good.
      const float s = std::max(frameMs, 1) / 1000.0f * 20 / frequency;
      ray.velocity = {-s * tanDegrees(aimAngleX), s, s * tanDegrees(aimAngleZ)};
      readyToFire = false;
      note(GameEvent::SHOT);
    }
    // A fast shot (a slow launch frame, a low frequency) moves in steps of
    // at most a quarter unit, so that it can pass neither a ball nor a plane.
    const int steps = std::max(1, static_cast<int>(std::ceil(ray.velocity.length() / 0.25f)));
    // At 0.32 units per frame this gives ceil(0.32 / 0.25) = 2 sub-steps of 0.16 each.
    for (int s = 0; s < steps; ++s) {
      // The wall test comes before each move: the ceiling ends the flight, and a side wall flips
      // the matching velocity component.
      const int h = Stage::wallHit(ray);
      if (h == Stage::CEILING) {
        stickToCeiling();
        readyToFire = true;
        shotInFlight = false;
        break;
      }
      if (h == Stage::WALL_X8 || h == Stage::WALL_X0) ray.velocity.x = -ray.velocity.x;
      if (h == Stage::WALL_Z8 || h == Stage::WALL_Z0) ray.velocity.z = -ray.velocity.z;
      if (h >= Stage::WALL_X8) note(GameEvent::REBOUND);
      current_->moveTo(ray.position + ray.velocity / static_cast<float>(steps));
      // Contact is checked only between sub-steps. After the last one, the check below the loop
      // covers it, and that check also runs on frames with no shot in flight.
      if (s + 1 < steps) {
        if (Ball* b = findContact()) {
          resolveContact(b);
          break;
        }
      }
    }
  }
  if (Ball* b = findContact()) resolveContact(b);
  placeMarkers();
}

// Eight markers rise from (4.11, 0.5, 4.01) in steps of 0.5 and lean with the aim. With aimAngleZ
// 45, c = 0.1, so marker 2 sits at z = 4.01 + 5 * 2 * 0.1 = 5.01.
void Game::placeMarkers() {
  const float c = 0.1f * tanDegrees(aimAngleZ);
  const float e = -0.1f * tanDegrees(aimAngleX);
  for (int n = 0; n < 8; ++n) {
    markers_[n].position = {4 + 0.11f + 5 * n * e, 0 + 0.5f + 0.5f * n, 4 + 0.01f + 5 * n * c};
    markers_[n].rotationX = aimAngleZ;
    markers_[n].rotationZ = aimAngleX;
  }
}

void Game::animate(int frameMs, float frequency) {
  // At 16 ms and frequency 1, a falling ball drops 0.32 units per frame.
  const float fall = frameMs / 1000.0f * 20 / frequency;
  auto run = [&](std::vector<std::unique_ptr<Ball>>& list) {
    for (auto& b : list) {
      if (b->exploding) {
        b->explosion.update(frameMs, frequency);
        b->explosion.step();
        if (b->explosion.over()) b->finished = true;
      }
      if (b->falling) {
        b->moveTo(b->ray.position - Vector3(0, fall, 0));
        // explode() clears falling, so a ball that passes y = 2 stops dropping, and its burst is
        // stepped from the next frame on.
        if (b->ray.position.y < 2.0f) b->explode();
      }
    }
    // Erasing a finished ball frees it, since the lists own their balls.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& b) { return b->finished; }),
               list.end());
  };
  run(falling_);
  run(fireworks_);
}

}  // namespace basalt
