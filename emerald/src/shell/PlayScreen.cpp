// The play screens (get ready, playing, paused, won, lost, ended): the scene,
// the status panel, the messages over them and, when paused, the pause
// picture.
#include <GL/gl.h>

#include "Game.h"

namespace emerald {

void paintPlay(Game& game, float dt, bool still) {
  drawScene(game.flow, dt, game.cannon, game.aspect(), game.comforts.get(), still);
  if (game.statusPanel) game.statusPanel->updateAndDraw(dt);
  begin2d();
  for (auto& a : game.flow.animations) a->draw();
  if (game.flow.state == Paused && game.pauseTexture) {
    const float h = 1.34f / game.pauseTexture->aspect();
    game.pauseTexture->bind();
    quad2d(-0.67f, -h / 2, 0.67f, h / 2, -0.5f);
  }
  if (game.flow.settings.wireframe) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

}  // namespace emerald
