/*
 * Maps each kind of noted event to a sound of the shared sound family and voices a list of noted
 * events through a sink.
 */
#include "Sonidos.h"

namespace garnet {

sound::Event sonidoDe(Suceso::Tipo tipo) {
  using sound::Event;
  switch (tipo) {
    case Suceso::DISPARO: return Event::Shot;
    case Suceso::REBOTE: return Event::Rebound;
    case Suceso::PEGADA: return Event::Stick;
    case Suceso::ESTALLIDO: return Event::Burst;
    case Suceso::CAIDA: return Event::Fall;
    case Suceso::GANADO: return Event::Win;
    case Suceso::PERDIDO: return Event::Lose;
    case Suceso::PAUSA: return Event::Pause;
    case Suceso::SIGUE: return Event::Resume;
    case Suceso::SOBRE_BOTON: return Event::MenuMove;
    case Suceso::ELEGIDO: return Event::MenuChoose;
    // Picking a colour moves the palette's selection.
    case Suceso::COLOR_ELEGIDO: return Event::MenuMove;
    case Suceso::PUESTA: return Event::Place;
    case Suceso::QUITADA: return Event::Erase;
    case Suceso::GUARDADO: return Event::SaveOk;
    case Suceso::GUARDADO_FALLIDO: return Event::SaveRefused;
  }
  // Reached only for a value outside the enum, since every listed kind returns above; it falls
  // back to the stick sound.
  return Event::Stick;
}

void oir(Sucesos& sucesos, sound::Sink& sink) {
  // Each event plays with its bolas count, and the list is then cleared so that nothing is voiced
  // twice.
  for (const Suceso& s : sucesos) sink.play(sonidoDe(s.tipo), s.bolas);
  sucesos.clear();
}

}  // namespace garnet
