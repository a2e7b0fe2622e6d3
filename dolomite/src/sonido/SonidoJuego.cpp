#include "SonidoJuego.h"

namespace dolomite {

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
    case Suceso::NIVEL_ELEGIDO: return Event::MenuChoose;
    case Suceso::NIVEL_RECHAZADO: return Event::SaveRefused;  // the family's "not accepted"
  }
  return Event::Stick;
}

void SonidoJuego::oir(const std::vector<Suceso>& sucesos) {
  for (const Suceso& s : sucesos) sink_.play(sonidoDe(s.tipo), s.bolas);
}

void SonidoJuego::quieto(bool pausa, bool ayuda, bool velocidadCero) {
  const bool ahora = pausa || ayuda || velocidadCero;
  const bool pausada = pausa && !pausa_;  // the pause key, just now
  const bool seguida = !pausa && pausa_;
  pausa_ = pausa;
  // The pause key is heard even when the game already stood still; the game
  // goes on again only when nothing holds it.
  if (ahora && (!quieto_ || pausada))
    sink_.pause(pausada);
  else if (!ahora && quieto_)
    sink_.resume(seguida);
  quieto_ = ahora;
}

}  // namespace dolomite
