/*
 * An Editor holds a grid of colour codes, -1 for an empty place, beside the fixed screen point of
 * each place from puntoDe. clic tests every place box and toggles each one that holds the point,
 * then checks the palette rectangles, then says whether the save area was hit. guardar hands the
 * grid to guardarNivel. Each change is noted on sucesos.
 */
#include "Editor.h"

#include <cstdio>

namespace garnet {

// Built with printing off, so making an Editor prints nothing; a later iniciar() with the default
// prints the rows.
Editor::Editor() { iniciar(false); }

PuntoPantalla Editor::puntoDe(int r, int j) {
  // Odd columns sit 25 pixels higher: place (0, 0) is at (265, 105) and place (0, 1) at (313, 80).
  return PuntoPantalla{265 + 48 * j, 105 + 54 * r - (j % 2 == 1 ? 25 : 0)};
}

void Editor::iniciar(bool imprimir) {
  colorElegido = 0;
  for (int r = 0; r < FILAS_EDITOR; ++r) {
    for (int j = 0; j < COLUMNAS_EDITOR; ++j) {
      editorColores[r][j] = -1;
      editorPosiciones[r][j] = puntoDe(r, j);
    }
    if (imprimir) {
      const PuntoPantalla& p = editorPosiciones[r][COLUMNAS_EDITOR - 1];
      std::printf("%d-%d\n", p.x, p.y);
    }
  }
  if (imprimir) std::fflush(stdout);
}

bool Editor::cajaContiene(int r, int j, int x, int y) const {
  // The box reaches the next column's x and the next row's y, so boxes share
  // borders and a click on one toggles both places.
  const PuntoPantalla desde = puntoDe(r, j);
  const int hastaX = puntoDe(r, j + 1).x;
  const int hastaY = puntoDe(r + 1, j).y;
  return x >= desde.x && x <= hastaX && y >= desde.y && y <= hastaY;
}

bool Editor::clic(int x, int y) {
  for (int r = 0; r < FILAS_EDITOR; ++r) {
    for (int j = 0; j < COLUMNAS_EDITOR; ++j) {
      if (!cajaContiene(r, j, x, y)) continue;
      const bool vacia = editorColores[r][j] == -1;
      // A filled place is emptied whatever its colour; it never takes the selected colour in one
      // click.
      editorColores[r][j] = vacia ? colorElegido : -1;
      anotar(sucesos, vacia ? Suceso::PUESTA : Suceso::QUITADA);
    }
  }
  const int antes = colorElegido;
  if (x >= 23) {
    // The bands share their borders and later checks win: a click at (50, 140) selects colour 1.
    if (x <= 70 && y >= 110 && y <= 140) colorElegido = 0;
    if (x <= 70 && y >= 140 && y <= 170) colorElegido = 1;
    if (x <= 75 && y >= 170 && y <= 200) colorElegido = 2;
    if (x <= 90 && y >= 200 && y <= 230) colorElegido = 3;
    if (x <= 80 && y >= 230 && y <= 260) colorElegido = 4;
    if (x <= 90 && y >= 260 && y <= 290) colorElegido = 5;
  }
  if (colorElegido != antes) anotar(sucesos, Suceso::COLOR_ELEGIDO);
  return x >= 540 && x <= 800 && y >= 548 && y <= 600;
}

bool Editor::guardar(const std::string& archivo) const {
  std::string error;
  const bool ok = guardarNivel(archivo, editorColores, &error);
  // The reason goes to standard error: standard output has only the result.
  if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
  std::printf("Saving result: %d\n", ok ? 1 : 0);
  anotar(sucesos, ok ? Suceso::GUARDADO : Suceso::GUARDADO_FALLIDO);
  std::fflush(stdout);
  return ok;
}

}  // namespace garnet
