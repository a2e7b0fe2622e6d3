// The options screen state: the screen draws itself, always filled.
#include <GL/gl.h>

#include "Game.h"

namespace emerald {

void paintOptions(Game& game) {
  if (game.optionsScreen) game.optionsScreen->draw(game.flow.options);
  if (game.flow.settings.wireframe) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

}  // namespace emerald
