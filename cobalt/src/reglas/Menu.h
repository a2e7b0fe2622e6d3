// The menu's state: the two cursors, the chosen level file and the bouncing
// decoration bubbles. The scene draws it.
#pragma once

#include "Burbuja.h"
#include "ListaBurubuja.h"

class MENU {
 public:
  MENU();
  virtual ~MENU();
  MENU(const MENU&) = delete;
  MENU& operator=(const MENU&) = delete;

  void MoveCursorDown();
  void MoveCursorUp();
  void MoveSecondaryCursor(const char* direccion);  // "izq" or "der"
  bool GetCantJug() const { return cantJug; }
  const char* GetDificultad() const;
  void initPicando();
  // Moves the decorations by t real milliseconds.
  void actualizar(unsigned t) { decorados->calcularPosicionMenu(t); }
  // Whether a click at window pixel (x, y) is on "Editor de niveles".
  static bool clicEnEditor(int x, int y);

  Burbuja* cursorJugadores;
  Burbuja* cursorDificultad;
  ListaBurubuja* decorados;
  bool cantJug;

 private:
  void alternarJugadores();
};
