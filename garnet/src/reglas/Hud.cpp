/*
 * Builds the nine quads from fixed coordinates; only the level and score digits vary.
 */
#include "Hud.h"

namespace garnet {

// Digit textures follow TEX_CERO in order: 7 gives TEX_CERO + 7. A level of 12 gives SIN_CAMBIO,
// so that quad repeats the texture bound before it.
int texturaDigito(int valor) { return valor >= 0 && valor <= 9 ? TEX_CERO + valor : SIN_CAMBIO; }

std::array<ElementoHud, NUM_ELEMENTOS_HUD> elementosHud(int nivel, int centenas, int decenas,
                                                        int unidades) {
  // Only the options panel has colorPanel set.
  return {{
      {TEX_FONDO_HUD, -1.0f, 1.0f, -1.0f, -0.65f, 0.0f, 1.0f, false},
      {TEX_NIVEL, -0.95f, -0.7f, -0.82f, -0.65f, 0.0f, 1.0f, false},
      {texturaDigito(nivel), -0.69f, -0.64f, -0.82f, -0.65f, 0.0f, 1.0f, false},
      {TEX_SIGBOLA, -0.6f, -0.4f, -0.82f, -0.65f, 0.0f, 1.0f, false},
      // The left of the score picture is cut off.
      {TEX_PUNTOS, -0.95f, -0.6f, -0.98f, -0.8f, 0.22f, 1.0f, false},
      {texturaDigito(centenas), -0.6f, -0.55f, -0.98f, -0.8f, 0.0f, 1.0f, false},
      {texturaDigito(decenas), -0.55f, -0.5f, -0.98f, -0.8f, 0.0f, 1.0f, false},
      {texturaDigito(unidades), -0.5f, -0.45f, -0.98f, -0.8f, 0.0f, 1.0f, false},
      {TEX_OPCIONES, 0.0f, 0.9f, -0.98f, -0.65f, 0.0f, 1.0f, true},
  }};
}

}  // namespace garnet
