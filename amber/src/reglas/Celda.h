// One place of the grid. It owns the bubble it holds and moves it while it
// flies or falls.
#pragma once

#include <memory>

#include "Burbuja.h"
#include "ObjetoDibujable.h"

class Mapa;

class Celda : public ObjetoDibujable {
 public:
  Celda(Mapa* mapa, int fila, int columna, float x, float y, bool desplazada)
      : x(x), y(y), mapa(mapa), fila(fila), columna(columna), desplazada(desplazada) {}
  virtual ~Celda() = default;
  Celda(const Celda&) = delete;
  Celda& operator=(const Celda&) = delete;

  // Takes the bubble and snaps it to the centre, with this cell's shift and
  // size. A bubble still here (only ever a falling one) is destroyed.
  void ponerBurbuja(std::unique_ptr<Burbuja> b);
  // Takes a moving bubble, which keeps its position.
  void recibirBurbuja(std::unique_ptr<Burbuja> b);
  std::unique_ptr<Burbuja> quitarBurbuja();
  // Holds a settled bubble (a falling one does not count).
  bool ocupada() const { return burbuja && burbuja->asentada; }

  void dibujar() override;
  // Moves the bubble held here, when it moves: cell hops, walls, stops.
  void actualizar(int ms) override;

  float x, y, z = 0;
  std::unique_ptr<Burbuja> burbuja;
  Mapa* mapa;
  int fila, columna;
  float alto = 4, ancho = 4;
  bool desplazada;  // even rows: their resting bubbles are drawn shifted
};
