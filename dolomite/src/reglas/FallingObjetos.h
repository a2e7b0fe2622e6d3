// The balls that dropped off the board, falling until they pass the floor.
#pragma once

#include <array>
#include <memory>

#include "Dibujable.h"

namespace dolomite {

class FallingObjetos : public Dibujable {
 public:
  static constexpr int SLOTS = 50;

  explicit FallingObjetos(const Suelo* floor) : floor_(floor) {}

  // Takes the first empty slot; when all are taken the ball is not kept.
  void put(std::shared_ptr<Enceldable> ball);
  int count() const;
  const std::shared_ptr<Enceldable>& slot(int i) const { return slots_[i]; }

  void draw(Pintor& p) const override;
  void advance(int ms) override;
  // Lets go of every ball that is below the floor.
  void interact() override;

 private:
  std::array<std::shared_ptr<Enceldable>, SLOTS> slots_;
  const Suelo* floor_;
};

}  // namespace dolomite
