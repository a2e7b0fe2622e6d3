// Edition flint: a bubble shooter of three levels with a movable coloured
// spot light.
#include "HeapTuning.h"
#include "ventana.h"

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  return correrJuego(argc, argv);
}
