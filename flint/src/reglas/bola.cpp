/*
 * Moves the ball in flight and chooses where it comes to rest. In each substep pasoBola sets the
 * move and atenderDisparo launches a pending shot. The two contact checks come next, then
 * bolaObj::mover, whose reported side rebound pasoBola turns into a mirrored direction on the
 * following step. A contact hands the chosen cell to insertarFicha through colocar.
 */
#include "bola.h"

#include <cmath>
#include <cstdlib>

#include "logicaJuego.h"
#include "sucesos.h"

bolaObj bola(SALIDA_X, SALIDA_Y, 0, 0);
bolaObj bolaSig(SALIDA_X, SALIDA_Y, -0.01f, 0.01f);
Vector2D canionVector(0, 0.4f);
Vector2D direccionbola(0, 1);
Vector2D traslado(0, 0);
Vector2D direccion(3, 1);
bool rebote = false;
bool llego = true;
bool esperandoSalida = true;
float velocidadJuego = 0.18f;

namespace {

// A piece or the top limit is met within this distance of centres.
constexpr float ALCANCE = 2 * radioBola + 0.001f;

// Two centres within 2r plus a small margin count as touching.
bool alAlcance(float x0, float y0, float bx, float by) {
  const float dx = x0 - bx, dy = y0 - by;
  return std::sqrt(dx * dx + dy * dy) <= ALCANCE;
}

void colocar(int fila, int col) {
  insertarFicha(fila, col, colorBola);
  // Both flags return to true: the next shot needs a new request as well as a landed ball.
  llego = true;
  esperandoSalida = true;
}

}  // namespace

bool bolaObj::mover() {
  position = position + moveVector;
  const float r = radioBola;
  float& x = position.x;
  float& y = position.y;
  const float mx = moveVector.x;
  // The ball is put back inside by its overshoot plus one more step: with limiteLados - r at 0.9,
  // x at 0.92 after the move and mx 0.03, e is 0.05 and x becomes 0.85.
  if (x >= limiteLados - r) {
    const float e = x + mx - (limiteLados - r);
    x = limiteLados - e - r;
    return true;
  }
  if (x - r <= -limiteLados) {
    const float e = mx + x + limiteLados - r;
    x = r + (-limiteLados - e);
    return true;
  }
  // At the top the ball is pinned at limiteSuperior with no move, where contactoTecho finds it.
  if (y >= limiteSuperior - r) {
    y = limiteSuperior;
    moveVector = Vector2D(0, 0);
  }
  return false;
}

void girarCanion(float dt, bool derecha, bool izquierda) {
  if (derecha) {
    Vector2D n = canionVector;
    n.normalise();
    // Turning stops once the aim's unit x reaches 0.9 on that side.
    if (n.x < 0.9f) canionVector.rotate(dt * -0.01f * 0.1f, 0, -0.8f);
  }
  if (izquierda) {
    Vector2D n = canionVector;
    n.normalise();
    if (n.x > -0.9f) canionVector.rotate(dt * 0.01f * 0.1f, 0, -0.8f);
  }
}

float anguloCanion() {
  const float x = canionVector.x, y = canionVector.y;
  if (x == 0) return 0;  // straight up (atan of an infinite slope)
  // Degrees of the slope's arctangent, less 90: an aim of (0.4, 0.4) gives 45 - 90 = -45, kept for
  // x > 0, while (-0.4, 0.4) gives +45.
  const float angulo = 57.295827908797776f * std::fabs(std::atan(y / x)) - 90;
  return x < 0 ? -angulo : angulo;
}

void atenderDisparo() {
  // A shot needs a pending request, no ball in flight and no pieces falling.
  if (!llego || esperandoSalida || cayendo) return;
  llego = false;
  direccionbola = canionVector;
  direccionbola.normalise();
  bola = bolaObj(SALIDA_X, SALIDA_Y, 0, 0);
  colorBola = siguienteColorBola;
  // The shown colour becomes the fired one, and a new next colour is drawn from 1..4.
  siguienteColorBola = std::rand() % 4 + 1;
  anotar(Suceso::Disparo);
}

void pasoBola(float dt) {
  if (rebote) {
    direccionbola.Yreflection();
    rebote = false;
  }
  if (llego || esperandoSalida) {
    direccionbola = direccion;
  } else {
    // The step grows with dt: 10 ms at speed 0.18 in direction (0, 1) moves the ball 0.018 up.
    traslado = Vector2D(dt * velocidadJuego * direccionbola.x / 100,
                        dt * velocidadJuego * direccionbola.y / 100);
    bola.setMoveVector(traslado);
  }
}

void contactoTecho() {
  if (llego || bola.position.y < limiteSuperior - radioBola) return;
  const float y0 = traducirCoordsY(0, 0, limiteSuperior);
  for (int j = 0; j < COLUMNAS; ++j) {
    if (alAlcance(traducirCoordsX(0, j, limiteLados), y0, bola.position.x, bola.position.y)) {
      colocar(0, j);
      return;
    }
  }
}

void objetivoContacto(int i, int j, float bx, float by, int& fila, int& col) {
  const float x0 = traducirCoordsX(i, j, limiteLados);
  const float y0 = traducirCoordsY(i, 0, limiteSuperior);
  // Even rows sit r further right (see traducirCoordsX). Below an even-row piece, the lower-right
  // cell is j + 1; below an odd-row piece, it is j.
  const bool par = i % 2 == 0;
  // A ball more than half a radius below the piece's centre takes the row below; otherwise it
  // takes the left or right cell in the same row.
  if (by <= y0 - radioBola / 2) {
    fila = i + 1;
    if (x0 < bx)
      col = par ? j + 1 : j;
    else
      col = par ? j : j - 1;
  } else {
    fila = i;
    col = bx <= x0 ? j - 1 : j + 1;
  }
}

void contactoFichas() {
  if (llego) return;
  const float bx = bola.position.x, by = bola.position.y;
  // Rows are scanned from the top, and the first touching piece wins.
  for (int i = 0; i < FILAS; ++i) {
    const float y0 = traducirCoordsY(i + cantidadFilasNulas, 0, limiteSuperior);
    for (int j = 0; j < COLUMNAS; ++j) {
      if (!tieneFicha(i, j) || !alAlcance(traducirCoordsX(i, j, limiteLados), y0, bx, by)) continue;
      int fila, col;
      objetivoContacto(i, j, bx, by, fila, col);
      colocar(fila, col);
      return;
    }
  }
}
