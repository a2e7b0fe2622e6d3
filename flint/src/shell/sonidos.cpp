/*
 * Maps each happening the rules noted to one sound event, and plays a frame's list through a sink
 * in order, passing each count along.
 */
#include "sonidos.h"

sound::Event sonidoDe(Suceso que) {
  switch (que) {
    case Suceso::Disparo: return sound::Event::Shot;
    case Suceso::Rebote: return sound::Event::Rebound;
    case Suceso::Colocada: return sound::Event::Stick;
    case Suceso::Grupo: return sound::Event::Burst;
    case Suceso::Caida: return sound::Event::Fall;
    case Suceso::NivelGanado: return sound::Event::Win;
    case Suceso::Perdida: return sound::Event::Lose;
    case Suceso::Pausa: return sound::Event::Pause;
    case Suceso::Reanuda: return sound::Event::Resume;
  }
  // Reached only for a value outside the enum's listed members, which falls back to the stick
  // sound.
  return sound::Event::Stick;
}

void sonar(const std::vector<Anotado>& sucesos, sound::Sink& sink) {
  for (const Anotado& s : sucesos) sink.play(sonidoDe(s.que), s.cuantas);
}
