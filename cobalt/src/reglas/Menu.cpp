/*
 * Holds the menu's choices as cursor positions. The players cursor toggles between the heights Y0
 * and Y1, and the difficulty cursor steps round four x stops. Both choices are read back by
 * comparing those coordinates exactly with the same constants, so a cursor may only ever be given
 * one of those values. The constructor also seeds fifteen randomly moving decoration bubbles,
 * which the list owns.
 */
#include "Menu.h"

#include "PantallaOriginal.h"

#include <cstdlib>
#include <cstring>

namespace {
const float Y0 = -0.2f;
const float Y1 = Y0 - 0.9f;
const float X0 = -4.05f;
// The four difficulty stops, left to right: easy, medium, hard, custom. The index of a stop is
// what GetDificultad turns into a level file.
const float PARADAS[4] = {X0, X0 + 1.5f, X0 + 3.0f, X0 + 4.8f};
}  // namespace

MENU::MENU()
    : cursorJugadores(new Burbuja(-2.4f, Y0, 0, 0.4f, NARANJA, 0, 0, FIJA, 0, 0)),
      cursorDificultad(new Burbuja(X0, -2.95f, 0, 0.4f, NARANJA, 0, 0, FIJA, 0, 0)),
      decorados(new ListaBurubuja()),
      cantJug(false) {
  initPicando();
}

MENU::~MENU() {
  delete cursorJugadores;
  delete cursorDificultad;
  delete decorados;
}

void MENU::alternarJugadores() {
  // Exact float comparison holds because y is only ever assigned Y0 or Y1. Any other value leaves
  // the cursor and cantJug unchanged.
  if (cursorJugadores->y == Y0) {
    cursorJugadores->y = Y1;
    cantJug = true;
  } else if (cursorJugadores->y == Y1) {
    cursorJugadores->y = Y0;
    cantJug = false;
  }
}

void MENU::MoveCursorDown() { alternarJugadores(); }
void MENU::MoveCursorUp() { alternarJugadores(); }

void MENU::MoveSecondaryCursor(const char* direccion) {
  int k = -1;
  for (int n = 0; n < 4; ++n)
    if (cursorDificultad->x == PARADAS[n]) k = n;
  // A cursor that sits on no stop is left where it is.
  if (k < 0) return;
  // The index wraps both ways: "der" from stop 3 goes to 0, and "izq" from 0 goes to (0 + 3) % 4 =
  // 3. Any other text keeps k.
  if (std::strcmp(direccion, "der") == 0) k = (k + 1) % 4;
  else if (std::strcmp(direccion, "izq") == 0) k = (k + 3) % 4;
  cursorDificultad->x = PARADAS[k];
}

const char* MENU::GetDificultad() const {
  if (cursorDificultad->x == PARADAS[0]) return "niveles/Nivel1.xml";
  if (cursorDificultad->x == PARADAS[1]) return "niveles/Nivel2.xml";
  if (cursorDificultad->x == PARADAS[2]) return "niveles/Nivel3.xml";
  // The fourth stop, or any x that is no stop, opens the custom level, the same path as
  // ARCHIVO_NIVEL_CUSTOM.
  return "Niveles/nuevo.xml";
}

void MENU::initPicando() {
  for (int i = 0; i < 15; ++i) {
    int b = std::rand(), c = std::rand(), a = std::rand();
    // vx is in -4..4 and vy in 0..3.
    float vx = static_cast<float>(c % 5);
    if (b % 2 == 0) vx = -vx;
    float vy = static_cast<float>(a % 4);
    decorados->Add(new Burbuja(0, 0, 0, 1, static_cast<COLOR>(i % 5), vx, vy, DECORADO, 0, 0));
  }
}

bool MENU::clicEnEditor(int x, int y) {
  int xo, yo;
  pantalla::textoAOriginal(x, y, xo, yo);
  // The rectangle is in pixels of the 1280 x 720 screen, after textoAOriginal has shifted y by 20.
  return xo >= 996 && xo <= 1228 && yo >= 655 && yo <= 679;
}
