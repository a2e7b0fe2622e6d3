/*
 * Maps each noted event to one of the family's sounds and plays them in order. It pauses or
 * resumes the sink only when the stand-still state changes from one frame to the next.
 */
#include "SonidoJuego.h"

sound::Event sonidoDe(Suceso::Tipo tipo) {
  using sound::Event;
  switch (tipo) {
    case Suceso::DISPARO: return Event::Shot;
    case Suceso::REBOTE: return Event::Rebound;
    case Suceso::PARADA: return Event::Stick;
    case Suceso::ESTALLIDO: return Event::Burst;
    case Suceso::CAIDA: return Event::Fall;
    case Suceso::NIVEL: return Event::Win;  // no game is ever lost here
  }
  // Reached only for a value outside the enum, which then sounds as a stop.
  return Event::Stick;
}

void SonidoJuego::oir(const std::vector<Suceso>& sucesos) {
  for (const Suceso& s : sucesos) sink_.play(sonidoDe(s.tipo), s.burbujas);
}

void SonidoJuego::quieto(bool escalaCero, bool ayuda, bool teclaPausa) {
  const bool ahora = escalaCero || ayuda;
  if (ahora && !quieto_)
    sink_.pause(teclaPausa);
  else if (!ahora && quieto_)
    sink_.resume(teclaPausa);
  quieto_ = ahora;
}
