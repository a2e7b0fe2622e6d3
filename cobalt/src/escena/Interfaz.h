// What is read rather than played: the menu, the line of switches, the
// editor's instructions and board, and the pause sign.
#pragma once

#include "EditorNivel.h"
#include "Menu.h"

// Loads the menu logo, the pause sign and the editor arrow; call once with a GL context.
void iniciarInterfaz();

void dibujarMenu(const MENU& m);

class HUD {
 public:
  HUD() = default;
  void SetVelocidad(float v) { velocidad = v; }
  void SetWireFrameOnOff(bool v) { wireFrame = v; }
  void SetFacetadoInterpolado(bool v) { facetadoInterpolado = v; }
  void SetTexturasOnOff(bool v) { texturasOnOff = v; }
  void SetColorLuz(int c) { colorLuz = c; }
  void SetScoreP1(int s) { scoreP1 = s; }
  void SetScoreP2(int s) { scoreP2 = s; }
  void draw() const;
  void drawEditMode() const;

  float velocidad = 2.0f;
  int scoreP1 = 0, scoreP2 = 0;
  bool texturasOnOff = true;
  bool wireFrame = false;
  bool facetadoInterpolado = false;
  int colorLuz = 0;  // 0 blanco, 1 azul, 2 rojo, 3 verde
  int y0 = 50, x0 = 100;
};

class PauseSign {
 public:
  void draw(bool texturas) const;
};

// The editor's scenery, grid, palette, arrow and message; `ahora` in ms.
void dibujarEditor(const EditorNivel& e, unsigned ahora);
