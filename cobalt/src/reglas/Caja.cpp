/*
 * Animates the box and the next bubble dropping into it. SetSiguiente starts a bounce of the box:
 * up to 0.1, down to -0.15, then back to 0. It also drops the new bubble, which first rises, then
 * falls under gravity and rebounds off the floor at -10 until it settles.
 */
#include "Caja.h"

bool PAUSE = false;

Caja::Caja(Burbuja* s, float altura_)
    : material{1, 1, 1, 1}, siguiente(s), altura(altura_), tieneBurbuja(true), termino(false),
      subiendo(false), bajando(false), animando(false), desplazamiento(0) {
  if (s) {
    s->vx = 0;
    s->vy = 1;
    s->x = -10;
  }
}

Caja::~Caja() { delete siguiente; }

void Caja::SetSiguiente(Burbuja* b) {
  subiendo = true;
  bajando = false;
  animando = true;
  siguiente = b;
  if (b) {
    b->vx = 0;
    b->vy = 1;
    b->x = -10;
    b->y = 0;
  }
}

bool Caja::CalcularPosiciones(unsigned t) {
  if (PAUSE) return false;
  if (animando) {
    if (subiendo) {
      desplazamiento += t / 700.0f;
      if (desplazamiento > 0.1f) {
        desplazamiento = 0.1f;
        subiendo = false;
        bajando = true;
      }
    } else if (bajando) {
      desplazamiento -= t / 700.0f;
      if (desplazamiento < -0.15f) {
        desplazamiento = -0.15f;
        bajando = false;
      }
    } else {
      desplazamiento += t / 700.0f;
      if (desplazamiento > 0) {
        desplazamiento = 0;
        animando = false;
      }
    }
  }
  Burbuja* b = siguiente;
  if (!b) return false;
  if (b->vy != 0) b->vy -= t * gravity / 20.0f;
  b->x += b->vx / 10.0f;
  b->y += b->vy / 10.0f;
  if (b->y - b->radio <= -10) {
    b->y = b->radio - 10;
    // Each rebound keeps two thirds of the speed. A rebound of 0.1 or less, which is an impact of
    // 0.15 or less, stops the bubble.
    b->vy = -b->vy / elasticity;
    if (b->vy <= epsilon) {
      b->vy = b->vx = 0;
      tieneBurbuja = true;
      return true;
    }
  }
  return false;
}
