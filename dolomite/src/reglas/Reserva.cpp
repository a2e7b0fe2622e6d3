/*
 * Keeps the two waiting balls and moves them along a 750 ms transition that reload starts. When it
 * ends, the current ball goes onto the arrow and a new ball fills the next spot.
 */
#include "Reserva.h"

#include <cstdlib>
#include <ctime>

#include "Flecha.h"

namespace dolomite {

void TransicionLineal::advance(int ms) {
  if (!running) return;
  time += ms;
  if (time > duration) {
    time = duration;
    running = false;
  }
}

Reserva::Reserva(Flecha* arrow, Azar azar) : arrow_(arrow), azar_(std::move(azar)) {
  if (!azar_) {
    std::srand(unsigned(std::time(nullptr)));
    azar_ = azarEstandar();
  }
  current_ = nueva(CURRENT_SPOT);
  next_ = nueva(NEXT_SPOT);
}

std::shared_ptr<Bola> Reserva::nueva(Vector3 at) const {
  return std::make_shared<Bola>(colorAlAzar(azar_), at);
}

void Reserva::reload() {
  reloadRequest_ = true;
  transition_.time = 0;
  transition_.running = true;
}

void Reserva::advance(int ms) {
  transition_.advance(ms);
  const float t = transition_.value();
  // At t = 0.5, with the arrow at its default (0, -1.8, 0), the current ball sits midway from (-1,
  // -2, 0.5), at (-0.5, -1.9, 0.25).
  current_->position = arrow_->position * t + CURRENT_SPOT * (1 - t);
  next_->position = CURRENT_SPOT * t + NEXT_SPOT * (1 - t);
  if (reloadRequest_ && !transition_.running) {
    arrow_->loaded = current_;
    current_ = next_;
    next_ = nueva(NEXT_SPOT);
    transition_.running = false;
    transition_.time = 0;
    reloadRequest_ = false;
  }
}

void Reserva::draw(Pintor& p) const {
  current_->draw(p);
  next_->draw(p);
}

}  // namespace dolomite
