// Edition amber: one game object runs the window and the frame loop.
#include "CommandLine.h"
#include "HeapTuning.h"
#include "InstanciaJuego.h"
#include "Settings.h"

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const options::CommandLine linea = options::read("amber", argc, argv);
  if (!linea.play) return linea.status;
  InstanciaJuego juego(settings::Settings::loadDefault(), linea.mute);
  return juego.ejecutar();
}
