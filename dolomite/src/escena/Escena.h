// Drawing a frame of dolomite: the camera, the level (cells, balls, arrow,
// floor line, frame model) and the head-up panel, then the switches of the
// next frame.
#pragma once

#include <GL/gl.h>

#include "Ajustes.h"
#include "Level.h"

namespace comforts {
class Comforts;
}

namespace dolomite {

class MarcoGL;
class HudPanel;

constexpr int ANCHO = 640, ALTO = 480;

// Viewport, projection and clear colour of the window, and the display
// lists every frame uses. Needs a current context and glutInit.
void iniciarEscena();
// Deletes those display lists; while the context still exists.
void liberarEscena();

struct Escena {
  const Level* level = nullptr;
  const Ajustes* ajustes = nullptr;
  const CameraState* camera = nullptr;
  const MarcoGL* marco = nullptr;  // may be null: no frame model
  GLuint brickTexture = 0;
  HudPanel* panel = nullptr;
  // Colour marks on every ball while the player has them on (F3); null: none.
  comforts::Comforts* marcas = nullptr;
};

// Clears, places the camera, draws the level (with the balls' marks) and the
// panel, and then sets
// the switches (textures, wire frame, shading, light) for the next frame.
void drawFrame(const Escena& e);
void applySettings(const Ajustes& a);

}  // namespace dolomite
