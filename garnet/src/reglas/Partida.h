// The game flow between screens: which level is played, what the last result
// screen decided, and the switches of the game screen.
#pragma once

#include <cstdint>
#include <string>

namespace garnet {

// Choices of the main menu.
enum Opcion { OPCION_NUEVA = 1, OPCION_SALIR = 3, OPCION_EDITOR = 4 };

struct Partida {
  int nivelActual = 1;  // 0 is the editor's level, 1..3 the shipped ones
  bool nivelEditado = false;
  bool finRonda = false;
  int decision = 0;  // 1: next level, 0: menu
  bool salir = false;
  bool pantallaCompleta = false;
  bool pausa = false;
  bool texturas = true;
  bool alambre = false;
  bool sombreadoPlano = false;
  bool ganarYa = false;
  bool arrastre = false;
  std::uint32_t tickAnterior = 0;

  // Applies a main-menu choice: the level to start, or quitting.
  void elegir(int opcion);
  // The result screen is the last one of the run (level 3 or the editor's).
  bool ultimo() const { return nivelActual == 3 || nivelActual == 0; }
  // After the result screen of a won or lost level: the next level number.
  void terminarRonda(bool ganado, int decisionPantalla);
  std::string archivoActual() const;
};

}  // namespace garnet
