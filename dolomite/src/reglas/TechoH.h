// The ceiling bar and the rows of hexagonal cells hanging from it.
//
// Row k holds 10 cells when k is even and 9 when it is odd; odd rows sit one
// ball radius to the right, so each cell touches two cells of the row above
// and two of the row below. The bar never moves: the board grows downwards
// only by the rows that landing shots add.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Dibujable.h"

namespace dolomite {

class Bola;

class Celda : public Dibujable {
 public:
  void draw(Pintor& p) const override;

  std::shared_ptr<Enceldable> occupant;
  bool visited = false;
  Vector3 centre;
  float size = 0;    // circumradius of the hexagon
  float radius = 0;  // of the ball it holds
};

struct Posicion {
  int fila = -1, columna = -1;
  bool operator==(const Posicion& o) const { return fila == o.fila && columna == o.columna; }
};

// Where a landing ball went and what it set off.
struct Aterrizaje {
  Posicion celda;      // fila -1: the board had no empty cell left
  int estallidas = 0;  // balls of its group that burst (0, or 3 and more)
  int caidas = 0;      // balls cut loose that fell
};

class TechoH : public Dibujable {
 public:
  static constexpr int FILAS = 50;
  static constexpr int COLUMNAS = 10;
  static const float RADIO;   // 0.15: half the bar length over the columns
  static const float TAMANO;  // 2 r / sqrt 3: the hexagon's circumradius

  TechoH(FallingObjetos* falling, Score* score);

  int top() const { return top_; }
  static int cellsInRow(int fila) { return COLUMNAS - fila % 2; }
  static bool inRow(int fila, int columna) {
    return columna >= 0 && columna < cellsInRow(fila);
  }
  bool valid(int fila, int columna) const {
    return fila >= 0 && fila < top_ && inRow(fila, columna);
  }
  static Vector3 centreOf(int fila, int columna);
  // The six neighbours in the order the searches visit them; some may be
  // off the board.
  static std::array<Posicion, 6> neighbours(int fila, int columna);

  Celda& cell(int fila, int columna) { return rows_[fila][columna]; }
  const Celda& cell(int fila, int columna) const { return rows_[fila][columna]; }

  // Appends an empty row below the last one; false once all 50 are in use.
  bool addRow();
  // Puts a ball straight into a cell of an existing row (level files).
  void place(int fila, int columna, std::shared_ptr<Enceldable> ball);

  // True when the ball touches an occupied cell or has reached the bar.
  bool touches(const Bola& ball) const;
  // Snaps a ball that touched the board into the nearest empty cell, bursts
  // its group when it has three or more balls, drops what no longer hangs
  // from row 0, and trims the empty rows at the bottom.
  Aterrizaje attach(std::shared_ptr<Bola> ball);
  // Height of the lowest row's bottom edge: the level is lost once the floor
  // is above it.
  float bottom() const;

  void draw(Pintor& p) const override;

  // The ceiling bar runs from here to (1.5, 2, 0).
  static constexpr Vector3 BAR_START{-1.5f, 2, 0};

 private:
  Posicion nearestEmpty(Vector3 p) const;
  // Visits the cells reached from `pending` over neighbours through valid
  // cells that `pasa` lets through.
  template <typename Pasa, typename Visita>
  void flood(std::vector<Posicion> pending, Pasa pasa, Visita visita);
  void clearVisited();
  int countGroup(Posicion from, Color colour);
  void burstGroup(Posicion from, Color colour);
  void markHanging();
  int dropLoose();  // returns how many fell
  void trim();

  std::array<std::array<Celda, COLUMNAS>, FILAS> rows_;
  int top_ = 0;
  FallingObjetos* falling_;
  Score* score_;
};

}  // namespace dolomite
