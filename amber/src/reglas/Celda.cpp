#include "Celda.h"

#include "Mapa.h"

void Celda::ponerBurbuja(std::unique_ptr<Burbuja> b) {
  b->celda = this;
  b->x = x;
  b->y = y;
  b->z = z;
  b->desplazada = desplazada;
  b->diametro = ancho - 0.2f;
  b->alto = alto - 0.2f;
  burbuja = std::move(b);
}

void Celda::recibirBurbuja(std::unique_ptr<Burbuja> b) {
  b->celda = this;
  b->desplazada = desplazada;
  burbuja = std::move(b);
}

std::unique_ptr<Burbuja> Celda::quitarBurbuja() {
  if (burbuja) burbuja->celda = nullptr;
  return std::move(burbuja);
}

void Celda::dibujar() {
  if (burbuja) burbuja->dibujar();
}

void Celda::actualizar(int ms) {
  Burbuja* b = burbuja.get();
  if (!b || !b->enMovimiento()) return;
  b->actualizar(ms);
  // From here on a stop may burst, move or replace the bubble: b is not
  // touched after one.
  if (Celda* destino = mapa->cambiarCelda(b)) {
    if (mapa->chocaArriba(b)) mapa->detenerBola(destino);
    return;
  }
  switch (mapa->tocaBorde(b)) {
    case Mapa::BORDE_IZQUIERDO:
      // Only a bubble moving into the wall turns: one still past it after
      // turning (a short step after a long one) must not turn back in.
      if (b->velocidad[0] < 0) {
        b->velocidad[0] = -b->velocidad[0];
        mapa->sucesos.push_back({Suceso::REBOTE});
      }
      break;
    case Mapa::BORDE_DERECHO:
      if (b->velocidad[0] > 0) {
        b->velocidad[0] = -b->velocidad[0];
        mapa->sucesos.push_back({Suceso::REBOTE});
      }
      break;
    case Mapa::BORDE_INFERIOR:
      burbuja.reset();
      break;
    case Mapa::BORDE_SUPERIOR:
      mapa->detenerBola(this);
      break;
    default:
      if (mapa->chocaArriba(b)) mapa->detenerBola(this);
      break;
  }
}
