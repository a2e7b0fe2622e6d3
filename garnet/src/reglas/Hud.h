// The strip at the bottom of the game screen: what each textured quad shows
// and where, in the HUD's own -1..1 square.
#pragma once

#include <array>

#include "Texturas.h"

namespace garnet {

// A quad that binds no texture of its own: it shows the one bound before.
constexpr int SIN_CAMBIO = -1;

struct ElementoHud {
  int textura;  // a Textura, or SIN_CAMBIO
  float x0, x1, y0, y1;
  float u0, u1;     // v runs from 0 at the top edge to 1 at the bottom one
  bool colorPanel;  // drawn in (1, 0, 1)
};

// The texture of a digit; SIN_CAMBIO outside 0..9 (a hundreds digit of 10 or
// more at 1000 points).
int texturaDigito(int valor);

constexpr int NUM_ELEMENTOS_HUD = 9;
// Background, level label and digit, next label, score label, hundreds,
// tens, units, options panel: in drawing order.
std::array<ElementoHud, NUM_ELEMENTOS_HUD> elementosHud(int nivel, int centenas, int decenas,
                                                        int unidades);

// The next bubble: a small sphere drawn after the quads.
constexpr float HUD_Z = -1.0f;
constexpr float SIGUIENTE_X = -0.32f, SIGUIENTE_Y = -0.73f, SIGUIENTE_RADIO = 0.06f;

}  // namespace garnet
