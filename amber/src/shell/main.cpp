// Edition amber: one game object runs the window and the frame loop.
#include "HeapTuning.h"
#include "InstanciaJuego.h"

int main(int, char**) {
  heap::keepFreedMemory();
  InstanciaJuego juego;
  return juego.ejecutar();
}
