// dolomite: a bubble shooter on a hexagonal board. Starts on an empty board;
// l picks a level file, h shows the keys (F1 the keys every edition shares).
// --mute starts it without sound.
#include <SDL.h>

#include "CommandLine.h"
#include "HeapTuning.h"
#include "Juego.h"
#include "Settings.h"

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const options::CommandLine linea = options::read("dolomite", argc, argv);
  if (!linea.play) return linea.status;
  const bool silencio = linea.mute;
  dolomite::Juego juego(settings::Settings::loadDefault(), silencio);
  if (!juego.abrirVentana(argc, argv)) return 1;
  juego.iniciar();
  // The first frame is on screen before the audio device is opened.
  juego.cuadro();
  juego.abrirSonido();
  while (juego.ajustes.running) juego.cuadro();
  juego.cerrarVentana();
  return 0;
}
