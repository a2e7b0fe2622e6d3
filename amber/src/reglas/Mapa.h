// The board: a fixed grid of cells, the launcher's colour queue, the aim,
// the shot's flight from cell to cell, and what happens when a bubble stops
// (burst of a pair or more, drop of loose bubbles, slide upward). Every
// decision is traced on `traza` (standard output in the game).
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "Celda.h"
#include "Color.h"
#include "EfectoExplosion.h"
#include "ObjetoDibujable.h"
#include "Sucesos.h"

// The four neighbours a cell looks at; an entry is nullptr where the grid
// has no cell. Nothing looks downward.
struct Vecinos {
  Celda* izquierda = nullptr;
  Celda* arribaIzquierda = nullptr;
  Celda* arribaDerecha = nullptr;
  Celda* derecha = nullptr;
};

class Mapa : public ObjetoDibujable {
 public:
  enum Borde { SIN_BORDE = 0, BORDE_IZQUIERDO = 1, BORDE_DERECHO = 2, BORDE_SUPERIOR = 3,
               BORDE_INFERIOR = 4 };
  // The longest step the cells take at once. A longer frame (a stall, a
  // slow start) is cut into steps of at most this, so no bubble crosses more
  // than two units, a wall or the ceiling between two looks; frames at the
  // usual pace are one step.
  static constexpr int kPasoMaximo = 1000;

  Mapa(int filas, int columnas);
  virtual ~Mapa();
  Mapa(const Mapa&) = delete;
  Mapa& operator=(const Mapa&) = delete;

  void fijarColores(Color* rojo, Color* verde, Color* azul);
  // Seeds the random generator with the time, draws the colour queue and
  // loads the launcher.
  void iniciarColores();
  // Puts a new bubble of `colorActual` into the launcher cell (destroying
  // what it held) and moves the queue on.
  void recargar();
  void colocar(std::unique_ptr<Burbuja> b, int fila, int columna);
  // The stop rules for the bubble in `c`: burst, drop pass or slide.
  void detenerBola(Celda* c);
  Vecinos vecinos(const Celda* c) const;
  // Bursts the group of colour k that reaches x, upward and sideways.
  void explotarDesde(Celda* x, Color* k);
  bool filaSuperiorVacia() const;
  void crearExplosion(float x, float y);
  // What happened since the last call, in order (and forgets it).
  std::vector<Suceso> tomarSucesos();

  void actualizar(int ms) override;
  void dibujar() override;

  // Aim and shot.
  void disparar();
  void apuntarIzquierda();
  void apuntarDerecha();
  // Moves b into the neighbouring cell it has reached, when it may go there.
  Celda* cambiarCelda(Burbuja* b);
  Borde tocaBorde(const Burbuja* b) const;
  bool chocaArriba(Burbuja* b);

  // The cell at (fila, columna), nullptr outside the grid.
  Celda* celda(int fila, int columna) const;
  Celda* celdaLanzador() const { return celda(filas - 1, columnas / 2); }

  std::vector<std::unique_ptr<EfectoExplosion>> explosiones;  // an ended effect leaves nullptr
  std::vector<std::vector<std::unique_ptr<Celda>>> celdas;     // row 0 (the top) first
  int filas, columnas;
  bool enVuelo = false;
  int filaMovil = -1, columnaMovil = -1;
  int puntos = 0;
  Color* colorRojo = nullptr;
  Color* colorVerde = nullptr;
  Color* colorAzul = nullptr;
  int indiceMira = 2;
  float direccion[3] = {0, 1, 0};
  int colorSiguiente = ROJO;
  int colorActual = ROJO;
  std::FILE* traza = stdout;
  std::vector<Suceso> sucesos;  // noted as it happens; tomarSucesos hands them on

 private:
  Color* colorDe(int codigo) const;
  // Sets loose bubbles falling; returns how many.
  int pasadaDeCaida();
  void fijarMira();
};
