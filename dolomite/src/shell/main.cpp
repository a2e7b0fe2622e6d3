// dolomite: a bubble shooter on a hexagonal board. Starts on an empty board;
// l picks a level file, h shows the keys.
#include <SDL.h>

#include "HeapTuning.h"
#include "Juego.h"

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  dolomite::Juego juego;
  if (!juego.abrirVentana(argc, argv)) return 1;
  juego.iniciar();
  while (juego.ajustes.running) juego.cuadro();
  juego.cerrarVentana();
  return 0;
}
