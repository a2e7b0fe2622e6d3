// The title screen: one picture over the whole window.
#include <GL/gl.h>

#include "Game.h"

namespace emerald {

void paintWelcome(Game& game) {
  begin2d();
  if (game.welcomeTexture) game.welcomeTexture->bind();
  quad2d(-1, -1, 1, 1, 0.5f);
  if (game.flow.settings.wireframe) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

}  // namespace emerald
