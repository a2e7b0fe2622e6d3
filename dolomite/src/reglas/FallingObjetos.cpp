/*
 * Keeps up to SLOTS dropped balls in fixed slots and moves and draws them. interact empties a slot
 * once its ball is below the floor.
 */
#include "FallingObjetos.h"

#include "Suelo.h"

namespace dolomite {

void FallingObjetos::put(std::shared_ptr<Enceldable> ball) {
  for (auto& s : slots_)
    if (!s) {
      s = std::move(ball);
      return;
    }
}

int FallingObjetos::count() const {
  int n = 0;
  for (const auto& s : slots_) n += s != nullptr;
  return n;
}

void FallingObjetos::draw(Pintor& p) const {
  for (const auto& s : slots_)
    if (s) s->draw(p);
}

void FallingObjetos::advance(int ms) {
  for (const auto& s : slots_)
    if (s) s->advance(ms);
}

void FallingObjetos::interact() {
  for (auto& s : slots_)
    if (s && floor_ && s->isBelowFloor(*floor_)) s.reset();
}

}  // namespace dolomite
