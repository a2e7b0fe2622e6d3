// A level of dolomite: everything that is played. The board hanging from its
// ceiling bar, the side walls and the floor line, the arrow and the magazine,
// the ball in play, the falling balls, the points and the state.
#pragma once

#include <memory>
#include <vector>

#include "Bola.h"
#include "Dibujable.h"
#include "FallingObjetos.h"
#include "Flecha.h"
#include "Reserva.h"
#include "Suelo.h"
#include "Sucesos.h"
#include "TechoH.h"

namespace dolomite {

struct DatosNivel;

class Level : public Dibujable, public Score {
 public:
  enum Estado { PLAYING = 0, PAUSED = 1, WON = 2, LOST = 3 };
  // Longest stretch of simulated time between two contact tests: a shot
  // moves 0.048 units in it, far less than a ball's width, so a long or
  // sped-up frame cannot carry it through a ball.
  static constexpr int MAX_STEP = 16;
  // Notes kept for nobody are let go beyond this many (a frame makes a few).
  static constexpr size_t MAX_SUCESOS = 64;
  // Everything comes to rest well within a minute (the slowest shot, at the
  // widest angle, climbs the board in about 14 s), so a longer frame (a
  // machine waking from sleep) is cut to this rather than stepped through.
  static constexpr int MAX_FRAME = 60000;

  // The start-up level: one empty row and no ball. `azar` gives the
  // magazine's colours; by default the C library's generator, seeded anew.
  explicit Level(Azar azar = nullptr);
  // A level read from a file.
  explicit Level(const DatosNivel& datos, Azar azar = nullptr);
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  void add(int n) override { points += n; }

  // One frame: `ms` simulated milliseconds of advance, then the rules, in
  // steps of at most MAX_STEP.
  void frame(int ms);

  // Moves the arrow, the ball in play, the magazine and the falling balls;
  // nothing moves unless the level is being played.
  void advance(int ms) override;
  // Wall rebounds, landing of the ball in play, the falling balls leaving,
  // and the lose and win tests.
  void interact() override;
  // Key presses reach the arrow only while playing; key releases always do,
  // so a key let go during a pause does not leave the arrow turning.
  void handleEvent(const Evento& e) override;
  void draw(Pintor& p) const override;

  // What happened since the last call (shots, rebounds, landings, bursts,
  // falls, the win or the loss), oldest first.
  std::vector<Suceso> tomarSucesos();

  int state = PLAYING;
  int levelNumber = 0;
  int points = 0;

  Suelo floor{-1.5f};
  Pared leftWall{-1.5f}, rightWall{1.5f};
  FallingObjetos falling{&floor};
  Flecha arrow;
  TechoH board{&falling, this};
  Reserva reserva;
  std::shared_ptr<Bola> activeBall;

 private:
  void anotar(Suceso s);

  std::vector<Suceso> sucesos_;
};

}  // namespace dolomite
