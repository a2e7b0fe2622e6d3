// Edition amber: one game object runs the window and the frame loop.
// --mute starts it without sound (the only option; anything else is ignored).
#include "HeapTuning.h"
#include "InstanciaJuego.h"
#include "Settings.h"
#include "SoundEvent.h"

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const bool silencio = sound::takeMuteFlag(argc, argv);
  InstanciaJuego juego(settings::Settings::loadDefault(), silencio);
  return juego.ejecutar();
}
