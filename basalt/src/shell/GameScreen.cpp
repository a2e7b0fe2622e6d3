// The game: its keys and mouse go to the game's bindings; its frame steps
// the rules, draws, and moves what moves also while paused.
#include <cstdio>

#include "Application.h"
#include "Camera.h"
#include "Settings.h"

namespace basalt {

namespace {

bool gameEvent(Application& app, const InputEvent& e) {
  return gameInput(e, app.game(), Camera::instance(), Settings::instance().light);
}

// Score, level, the ball on the launcher and the end of a game on standard
// error whenever one changes, for whoever watches the run (the end-to-end
// test does).
void report(const Game& g) {
  static const Game* game = nullptr;
  static const Ball* ball = nullptr;
  static int score = -1, level = -1;
  static bool over = false, won = false;
  const Ball* b = g.currentBall();
  if (&g == game && b == ball && g.score == score && g.level == level && g.gameOver == over &&
      g.gameWon == won)
    return;
  game = &g;
  ball = b;
  score = g.score;
  level = g.level;
  over = g.gameOver;
  won = g.gameWon;
  std::fprintf(stderr, "basalt: score %d level %d ball %s%s%s\n", score, level,
               b ? kColourNames[b->colour & 7] : "none", over ? " game over" : "",
               won ? " won" : "");
}

void gamePaint(Application& app, int frameMs) {
  Settings& s = Settings::instance();
  Game& g = app.game();
  g.update(frameMs, s.frequency);
  Camera::instance().update(frameMs, s.frequency);
  app.scene().draw(g, s, Camera::instance(), frameMs);
  g.animate(frameMs, s.frequency);
  report(g);
  if (g.backToMenu) {
    g.backToMenu = false;
    app.setMode(0);
  }
}

}  // namespace

const Screen kGameScreen = {gameEvent, gamePaint};

}  // namespace basalt
