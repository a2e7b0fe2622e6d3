// The menu: its keys go to the menu's logic; its frame draws the current
// screen and takes the start and continue requests.
#include "Application.h"
#include "GameSettings.h"

namespace basalt {

namespace {

bool menuEvent(Application& app, const InputEvent& e) { return app.menu().handle(e); }

void menuPaint(Application& app, int) {
  app.menuView().draw(app.menu(), Settings::instance());
  if (app.menu().takeStart()) {
    app.newGame();
    app.setMode(1);
  }
  if (app.menu().takeContinue()) app.setMode(1);
}

}  // namespace

const Screen kMenuScreen = {menuEvent, menuPaint};

}  // namespace basalt
