// Hover and click boxes of the main menu and the result screen, in window
// pixels with y downward. No SDL here, so they can be checked headless.
#pragma once

#include "Partida.h"

namespace garnet {

enum ItemMenu { ITEM_NUEVA = 0, ITEM_EDITOR = 1, ITEM_SALIR = 2, NUM_ITEMS = 3 };

inline bool sobreItemMenu(int item, int x, int y) {
  switch (item) {
    case ITEM_NUEVA: return x >= 298 && x < 520 && y >= 98 && y <= 130;
    case ITEM_EDITOR: return x >= 268 && x < 530 && y >= 158 && y < 190;
    case ITEM_SALIR: return x >= 358 && x < 440 && y >= 202 && y < 240;
    default: return false;
  }
}

// The choice a click makes, or 0 for a miss. The click boxes of the editor
// and quit items are not their hover boxes.
inline int opcionMenu(int x, int y) {
  if (x >= 298 && x < 520 && y >= 98 && y <= 130) return OPCION_NUEVA;
  if (x >= 268 && x < 460 && y >= 158 && y < 190) return OPCION_EDITOR;
  if (x >= 358 && x < 460 && y >= 202 && y < 240) return OPCION_SALIR;
  return 0;
}

inline bool sobreBotonFinal(int x, int y) {
  return x >= 98 && x <= 300 && y >= 498 && y <= 560;
}

}  // namespace garnet
