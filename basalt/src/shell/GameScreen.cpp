// The game: its keys and mouse go to the game's bindings; its frame steps
// the rules, draws (with the colour marks when they are on), and moves what
// moves also while paused. While the key help shows, nothing steps: the
// frame is drawn as it stands.
#include "Application.h"
#include "Camera.h"
#include "GameSettings.h"

namespace basalt {

namespace {

bool gameEvent(Application& app, const InputEvent& e) {
  return gameInput(e, app.game(), Camera::instance(), Settings::instance().light);
}

void gamePaint(Application& app, int frameMs) {
  Settings& s = Settings::instance();
  Game& g = app.game();
  if (app.still()) {
    app.scene().draw(g, s, Camera::instance(), 0, &app.comforts());
    return;
  }
  g.update(frameMs, s.frequency);
  Camera::instance().update(frameMs, s.frequency);
  app.scene().draw(g, s, Camera::instance(), frameMs, &app.comforts());
  g.animate(frameMs, s.frequency);
  if (g.backToMenu) {
    g.backToMenu = false;
    app.setMode(0);
  }
}

}  // namespace

const Screen kGameScreen = {gameEvent, gamePaint};

}  // namespace basalt
