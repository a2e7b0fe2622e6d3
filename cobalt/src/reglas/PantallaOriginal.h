// The menu's and the editor's click areas are laid out in pixels of the
// 1280 x 720 screen the game was first played on full screen: there the
// 1240 x 700 picture filled the whole screen, so the 3-D scene (the editor's
// grid and palette) showed stretched by 1280/1240 and 720/700, while 2-D text
// kept its pixel size, anchored at the bottom left. These map a click in our
// 1240 x 700 window onto that screen, so that a click on what is drawn hits it.
#pragma once

namespace pantalla {

const int ANCHO_VENTANA = 1240, ALTO_VENTANA = 700;
const int ANCHO_ORIGINAL = 1280, ALTO_ORIGINAL = 720;

// A click on the 3-D scene (editor grid and palette).
inline void escenaAOriginal(int x, int y, int& xo, int& yo) {
  xo = (x * ANCHO_ORIGINAL + ANCHO_VENTANA / 2) / ANCHO_VENTANA;
  yo = (y * ALTO_ORIGINAL + ALTO_VENTANA / 2) / ALTO_VENTANA;
}

// A click on 2-D text placed from the bottom left (the menu's "Editor de
// niveles"): same x, and the screen's extra height above it.
inline void textoAOriginal(int x, int y, int& xo, int& yo) {
  xo = x;
  yo = y + (ALTO_ORIGINAL - ALTO_VENTANA);
}

}  // namespace pantalla
