// State of the level editor screen: the 8 x 10 grid of colour codes being
// painted, the selected colour, the screen point of every place, and what a
// click at a window point does.
#pragma once

#include <string>

#include "Nivel.h"
#include "Sucesos.h"

namespace garnet {

struct PuntoPantalla {
  int x = 0, y = 0;
};

class Editor {
 public:
  Editor();

  // Empty grid, colour 0, and the screen points (one line per row printed
  // with the x and y of column 9).
  void iniciar(bool imprimir = true);

  // Applies a mouse press at (x, y): toggles every place whose box holds the
  // point, picks a palette colour. True when it hit "Guardar y Salir".
  bool clic(int x, int y);

  // Whether the box of place (r, j) holds the point, borders included.
  bool cajaContiene(int r, int j, int x, int y) const;

  static PuntoPantalla puntoDe(int r, int j);

  // Writes the grid as a level file and prints "Saving result: " with 1 or
  // 0; on failure the reason goes to standard error first. A failed write
  // leaves the old file whole.
  bool guardar(const std::string& archivo) const;

  ColoresEditor editorColores;
  int colorElegido = 0;
  PuntoPantalla editorPosiciones[FILAS_EDITOR][COLUMNAS_EDITOR];
  // Where places filled and emptied, palette picks and saves are noted;
  // null notes nothing.
  Sucesos* sucesos = nullptr;
};

}  // namespace garnet
