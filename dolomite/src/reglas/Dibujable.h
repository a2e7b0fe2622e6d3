// The pieces of a level share one small interface: each can be drawn, take
// part in the rules once a frame, advance by simulated milliseconds and see
// the player's events. Drawing goes through a Pintor so the rules know
// nothing of OpenGL.
#pragma once

#include <memory>

#include "Vector3.h"

namespace dolomite {

// Key codes as SDL 1.2 numbers them; the shell hands its key symbols over
// unchanged.
namespace tecla {
constexpr int ARRIBA = 273;
constexpr int DERECHA = 275;
constexpr int IZQUIERDA = 276;
constexpr int KP_MENOS = 269;
constexpr int KP_MAS = 270;
}  // namespace tecla

// One input event, as the shell saw it.
struct Evento {
  enum Tipo { OTRO, TECLA_ABAJO, TECLA_ARRIBA, BOTON_ABAJO, BOTON_ARRIBA, MOVIMIENTO, SALIR };
  Tipo tipo = OTRO;
  int tecla = 0;  // key events
  int boton = 0;  // button events: 1 left, 3 right, 4 wheel up, 5 wheel down
  int x = 0, y = 0;  // mouse events, window pixels
};

class Celda;
class Bola;
class Flecha;
class Suelo;

// What the scene draws, called in drawing order.
class Pintor {
 public:
  virtual ~Pintor() = default;
  virtual void celda(const Celda& c) = 0;  // the outline; its occupant follows
  virtual void bola(const Bola& b) = 0;
  virtual void flecha(const Flecha& f) = 0;
  virtual void suelo(const Suelo& s) = 0;
  virtual void marco() = 0;  // the frame model
};

class Dibujable {
 public:
  virtual ~Dibujable() = default;
  virtual void draw(Pintor&) const {}
  virtual void interact() {}
  virtual void advance(int /*ms*/) {}
  virtual void handleEvent(const Evento&) {}
};

class Score {
 public:
  virtual ~Score() = default;
  virtual void add(int points) = 0;
};

class FallingObjetos;

// Something that can sit in a cell of the board.
class Enceldable : public Dibujable, public std::enable_shared_from_this<Enceldable> {
 public:
  virtual Color colour() const = 0;
  // Leaves the board in a burst.
  virtual void burst(FallingObjetos& falling, Score& score) = 0;
  // Leaves the board falling.
  virtual void drop(FallingObjetos& falling, Score& score) = 0;
  virtual bool isBelowFloor(const Suelo& floor) const = 0;
};

}  // namespace dolomite
