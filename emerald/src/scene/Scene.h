// The 3-D play scene: camera, lights, the wooden frame, the board's bubbles,
// the shot with its effects, and the cannon with its wheel and smoke.
#pragma once

#include "GameFlow.h"

namespace comforts {
class Comforts;
}

namespace emerald {

class Texture;
class ObjModel;

struct CannonModels {
  Texture* cannonTexture = nullptr;
  ObjModel* cannonModel = nullptr;
  Texture* wheelTexture = nullptr;
  ObjModel* wheelModel = nullptr;
};

// Draws the scene after `ms` of game time (which also moves its effects).
// `marks`: the colour marks go on the board's bubbles, the shot, the reserve
// and the loaded bubble when the player has them on (flushed before the
// panel is drawn over the scene). `still`: the game stands still (key help):
// nothing is emitted and the smoke does not flicker.
void drawScene(GameFlow& game, float ms, const CannonModels& cannon, float aspect,
               comforts::Comforts* marks = nullptr, bool still = false);

// A colour mark on the bubble of `colour` at the current origin.
void markBubble(comforts::Comforts* marks, int colour);

// The game camera on the current (identity) model-view matrix.
void sceneCamera(const GameFlow& game, float aspect);
// The frame in board coordinates: the ceiling bar, grown by the descent
// `drop` so that its lower face stays above row 1, and the two walls.
void drawFrame(float drop, bool textured);

}  // namespace emerald
