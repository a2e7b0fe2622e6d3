#include "Partida.h"

#include "Nivel.h"

namespace garnet {

void Partida::elegir(int opcion) {
  if (opcion == OPCION_EDITOR) {
    nivelEditado = true;
    nivelActual = 0;
  } else if (opcion == OPCION_SALIR) {
    salir = true;
  } else {
    // A new game is level 1 even when the last result screen was left
    // before its "next level" button.
    nivelEditado = false;
    nivelActual = 1;
  }
}

void Partida::terminarRonda(bool ganado, int decisionPantalla) {
  decision = decisionPantalla;
  if (ganado)
    nivelActual = ultimo() ? 1 : nivelActual + 1;
  else
    nivelActual = 1;
  nivelEditado = false;
  finRonda = true;
}

std::string Partida::archivoActual() const { return archivoNivel(nivelActual); }

}  // namespace garnet
