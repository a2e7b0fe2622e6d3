// The magazine: the ball that comes next and the one after it. A reload
// carries them, in a linear transition of 750 simulated milliseconds, one
// step on: the next ball onto the arrow, the one after it to the next
// ball's spot, and a new random ball into its place.
#pragma once

#include <memory>

#include "Bola.h"
#include "Dibujable.h"

namespace dolomite {

class Flecha;

// Time running from 0 to its duration; its value goes from 0 to 1.
class TransicionLineal {
 public:
  float value() const { return float(time) / float(duration); }
  void advance(int ms);

  int time = 0;
  bool running = false;
  int duration = 750;
};

class Reserva : public Dibujable {
 public:
  static constexpr Vector3 CURRENT_SPOT{-1, -2, 0.5f};
  static constexpr Vector3 NEXT_SPOT{-2, -2, 0.5f};

  // Seeds the C library's generator with the clock, as every new level does,
  // unless the colours come from elsewhere.
  explicit Reserva(Flecha* arrow, Azar azar = nullptr);

  void reload();
  void advance(int ms) override;
  void draw(Pintor& p) const override;

  const std::shared_ptr<Bola>& current() const { return current_; }
  const std::shared_ptr<Bola>& next() const { return next_; }
  bool reloading() const { return reloadRequest_; }
  const TransicionLineal& transition() const { return transition_; }

 private:
  std::shared_ptr<Bola> nueva(Vector3 at) const;

  std::shared_ptr<Bola> current_, next_;
  Flecha* arrow_;
  bool reloadRequest_ = false;
  TransicionLineal transition_;
  Azar azar_;
};

}  // namespace dolomite
