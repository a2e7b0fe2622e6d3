// The ball in flight and the cannon: turning the aim, firing, the straight
// flight with its rebound on the side limits, and the two contacts that stop
// the ball (the top limit, a piece) and choose the cell it takes.
#pragma once

#include "vector2D.h"

class bolaObj {
 public:
  Vector2D position;
  Vector2D moveVector;  // displacement of the next move

  bolaObj(float xCoord, float yCoord, float xMoveCoord, float yMoveCoord)
      : position(xCoord, yCoord), moveVector(xMoveCoord, yMoveCoord) {}
  ~bolaObj() = default;

  void setMoveVector(Vector2D v) { moveVector = v; }
  // Moves by the move vector. True when the ball met a side limit and was
  // put back inside (its flight is mirrored in the next step); at the top
  // limit it stops there.
  bool mover();
};

extern bolaObj bola;           // the ball in play
extern bolaObj bolaSig;        // where the next colour is shown
extern Vector2D canionVector;  // the aim; only its direction counts
extern Vector2D direccionbola; // unit direction of the flight
extern Vector2D traslado;      // the step of this frame
extern Vector2D direccion;     // the direction held while no ball flies
extern bool rebote;            // the last move met a side limit
extern bool llego;             // no ball is in flight
extern bool esperandoSalida;   // no fire request is pending
extern float velocidadJuego;   // ball speed factor

// Where the cannon and the ball start.
constexpr float SALIDA_X = 0.0f;
constexpr float SALIDA_Y = -0.8f;

// Turns the aim for `dt` milliseconds of a held Right or Left arrow.
void girarCanion(float dt, bool derecha, bool izquierda);
// The cannon model's angle in degrees from vertical, positive to the left.
float anguloCanion();
// Fires when a request is pending, no ball flies and nothing falls.
void atenderDisparo();
// Mirrors the flight after a rebound and sets this step's move.
void pasoBola(float dt);
// A ball at the top limit takes the nearest cell of row 0.
void contactoTecho();
// A ball within reach of a piece takes the cell beside or below it.
void contactoFichas();
// The cell a ball centred at (bx, by) takes when it touches the piece at
// (i, j); may lie outside the grid (insertarFicha keeps it inside).
void objetivoContacto(int i, int j, float bx, float by, int& fila, int& col);
