/*
 * Keeps a doubly linked list that owns bubbles leaving play, plus a particle effect for each
 * bursting one. calcularPosicion fades each bubble every frame, shrinking or dropping it, and
 * frees its node once it is invisible or small. calcularPosicionMenu bounces the decorative
 * bubbles inside the menu box.
 */
#include "ListaBurubuja.h"

ListaBurubuja::ListaBurubuja() : alphaInicial(0.8f), escala(1.0f), cabeza(nullptr), cola(nullptr) {}

ListaBurubuja::~ListaBurubuja() {
  while (cabeza) quitar(cabeza);
}

int ListaBurubuja::cantidad() const {
  int n = 0;
  for (NodoBurbuja* k = cabeza; k; k = k->siguiente) ++n;
  return n;
}

void ListaBurubuja::Add(Burbuja* b) {
  // The fade rate is set by the first bubble added to an empty list.
  if (!cabeza) alphaInicial = b->alpha;
  NodoBurbuja* n = new NodoBurbuja{b, nullptr, nullptr, cola, b->vy, 0};
  if (b->estado == EXPLOTANDO) n->explosion = new BurbujaExplotando(b->color, b->x, b->y, 0);
  if (cola) cola->siguiente = n; else cabeza = n;
  cola = n;
}

void ListaBurubuja::quitar(NodoBurbuja* n) {
  if (n->anterior) n->anterior->siguiente = n->siguiente; else cabeza = n->siguiente;
  if (n->siguiente) n->siguiente->anterior = n->anterior; else cola = n->anterior;
  delete n->explosion;
  delete n->burbuja;
  delete n;
}

void ListaBurubuja::Remove(Burbuja* b) {
  for (NodoBurbuja* n = cabeza; n; n = n->siguiente) {
    if (n->burbuja->id == b->id) {
      quitar(n);
      return;
    }
  }
}

void ListaBurubuja::calcularPosicion(unsigned t, bool a, bool b) {
  // With alphaInicial 0.8 this is 0.0004 per ms, so a bubble fades from 0.8 to nothing in 2
  // seconds; a frame of t = 16 takes 0.0064.
  const float paso = t * alphaInicial / 2000.0f;
  NodoBurbuja* n = cabeza;
  while (n) {
    // The next node is kept first because quitar frees the current one.
    NodoBurbuja* sig = n->siguiente;
    Burbuja* bb = n->burbuja;
    switch (bb->estado) {
      case CAYENDO:
        bb->SetAlpha(bb->alpha - paso);
        bb->y -= t * escala / 400.0f;
        break;
      case EXPLOTANDO:
        bb->SetAlpha(bb->alpha - paso);
        bb->radio -= paso;
        if (n->explosion) n->explosion->UpdateScene(t, a, b);
        break;
      case ESTELA:
        bb->SetAlpha(bb->alpha - paso);
        bb->radio -= paso;
        break;
      default:
        break;
    }
    // A trail copied from a shot still at radius 0.1 is removed on its first update.
    if (bb->alpha <= 0 || bb->radio <= 0.1f) quitar(n);
    n = sig;
  }
}

void ListaBurubuja::calcularPosicionMenu(unsigned t) {
  for (NodoBurbuja* n = cabeza; n; n = n->siguiente) {
    Burbuja* b = n->burbuja;
    if (b->estado != DECORADO) continue;
    b->vy -= 0.1f;
    b->x += t * b->vx / 100.0f;
    b->y += t * b->vy / 100.0f;
    if (b->y - b->radio <= -20) {
      b->y = b->radio - 20;
      if (b->vy <= 0) b->vy = -b->vy;
    }
    if (b->x - b->radio <= -40) {
      b->vx = -b->vx;
      b->x = b->radio - 40;
    }
    if (b->x - b->radio >= 40) {
      b->vx = -b->vx;
      b->x = 40 - b->radio;
    }
  }
}
