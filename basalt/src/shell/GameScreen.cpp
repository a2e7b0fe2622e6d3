// The game: its keys and mouse go to the game's bindings; its frame steps
// the rules, draws, and moves what moves also while paused.
#include "Application.h"
#include "Camera.h"
#include "Settings.h"

namespace basalt {

namespace {

bool gameEvent(Application& app, const InputEvent& e) {
  return gameInput(e, app.game(), Camera::instance(), Settings::instance().light);
}

void gamePaint(Application& app, int frameMs) {
  Settings& s = Settings::instance();
  Game& g = app.game();
  g.update(frameMs, s.frequency);
  Camera::instance().update(frameMs, s.frequency);
  app.scene().draw(g, s, Camera::instance(), frameMs);
  g.animate(frameMs, s.frequency);
  if (g.backToMenu) {
    g.backToMenu = false;
    app.setMode(0);
  }
}

}  // namespace

const Screen kGameScreen = {gameEvent, gamePaint};

}  // namespace basalt
