/*
 * Keeps the board as rows of hexagonally packed cells hung below a bar, growing downwards from row
 * 0. attach snaps a landed ball into the nearest empty cell and counts its same-coloured group
 * with a flood fill. It bursts groups of three or more, marks every ball still linked to row 0 and
 * drops the rest. trim then removes empty rows at the bottom. countGroup and markHanging share the
 * visited flags, so these are cleared before each.
 */
#include "TechoH.h"

#include <cmath>
#include <vector>

#include "Bola.h"
#include "FallingObjetos.h"

namespace dolomite {

const float TechoH::RADIO = 3.0f / (2 * COLUMNAS);
// The side of a hexagon whose inner radius is RADIO. Rows sit 1.5 sides apart, that is √3·RADIO,
// so balls in neighbouring rows touch exactly: √(RADIO² + 3·RADIO²) = 2·RADIO.
const float TechoH::TAMANO = 2 * RADIO / std::sqrt(3.0f);

void Celda::draw(Pintor& p) const {
  p.celda(*this);
  if (occupant) occupant->draw(p);
}

TechoH::TechoH(FallingObjetos* falling, Score* score) : falling_(falling), score_(score) {}

Vector3 TechoH::centreOf(int k, int i) {
  const Vector3 direction{1, 0, 0}, down{0, -1, 0};
  // Odd rows shift right by one RADIO. Column i's centre lies RADIO·(2i+1) along the bar from its
  // start, and row k's centre lies RADIO + k·1.5·TAMANO below it.
  return BAR_START + direction * (RADIO * float(k % 2) + RADIO * float(2 * i + 1)) +
         down * (RADIO + float(k) * 1.5f * TAMANO);
}

std::array<Posicion, 6> TechoH::neighbours(int k, int i) {
  const int p = k % 2;
  // Even rows touch columns i-1 and i above and below, odd rows i and i+1; for (0, 3), b is 2.
  // Positions off the board are turned away by flood.
  const int b = i + 2 * p - 1;  // the touching column of the rows above and below
  return {{{k + 1, b}, {k - 1, b}, {k, i - 1}, {k, i + 1}, {k - 1, i}, {k + 1, i}}};
}

bool TechoH::addRow() {
  if (top_ >= FILAS) return false;
  for (int i = 0; i < COLUMNAS; ++i) {
    Celda& c = rows_[top_][i];
    c.occupant.reset();
    c.visited = false;
    c.centre = centreOf(top_, i);
    c.size = TAMANO;
    c.radius = RADIO;
  }
  ++top_;
  return true;
}

void TechoH::place(int fila, int columna, std::shared_ptr<Enceldable> ball) {
  if (valid(fila, columna)) rows_[fila][columna].occupant = std::move(ball);
}

bool TechoH::touches(const Bola& ball) const {
  for (int k = 0; k < top_; ++k)
    for (int i = 0; i < cellsInRow(k); ++i) {
      const Celda& c = rows_[k][i];
      // Two balls touch when their centres are closer than two radii.
      if (c.occupant && distancia(ball.position, c.centre) - 2 * c.radius < 0) return true;
    }
  // With no ball in reach, the shot also sticks once its centre rises to within a radius of the
  // bar.
  return ball.position.y > BAR_START.y - RADIO;
}

Posicion TechoH::nearestEmpty(Vector3 p) const {
  Posicion best;
  float bestDistance = 1000000;
  for (int k = 0; k < top_; ++k)
    for (int i = 0; i < cellsInRow(k); ++i) {
      const Celda& c = rows_[k][i];
      if (c.occupant) continue;
      const float d = distancia(p, c.centre);
      if (d < bestDistance) {
        bestDistance = d;
        best = {k, i};
      }
    }
  return best;
}

void TechoH::clearVisited() {
  for (int k = 0; k < top_; ++k)
    for (Celda& c : rows_[k]) c.visited = false;
}

template <typename Pasa, typename Visita>
void TechoH::flood(std::vector<Posicion> pending, Pasa pasa, Visita visita) {
  while (!pending.empty()) {
    const Posicion p = pending.back();
    pending.pop_back();
    if (!valid(p.fila, p.columna)) continue;
    Celda& c = rows_[p.fila][p.columna];
    // Positions are pushed again even when already taken. pasa turns them away, through the
    // visited flag or, when bursting, through the emptied cell.
    if (!pasa(c)) continue;
    visita(c);
    for (const Posicion& n : neighbours(p.fila, p.columna)) pending.push_back(n);
  }
}

int TechoH::countGroup(Posicion from, Color colour) {
  int count = 0;
  flood(
      {from},
      [&](const Celda& c) { return !c.visited && c.occupant && c.occupant->colour() == colour; },
      [&](Celda& c) {
        c.visited = true;
        ++count;
      });
  return count;
}

void TechoH::burstGroup(Posicion from, Color colour) {
  flood(
      {from}, [&](const Celda& c) { return c.occupant && c.occupant->colour() == colour; },
      [&](Celda& c) {
        c.occupant->burst(*falling_, *score_);
        c.occupant.reset();
      });
}

void TechoH::markHanging() {
  std::vector<Posicion> row0;
  for (int i = 0; top_ > 0 && i < cellsInRow(0); ++i) row0.push_back({0, i});
  // Colour does not matter here: a ball hangs if a chain of balls links it to row 0.
  flood(
      row0, [](const Celda& c) { return !c.visited && c.occupant; },
      [](Celda& c) { c.visited = true; });
}

int TechoH::dropLoose() {
  int dropped = 0;
  for (int k = 0; k < top_; ++k)
    for (int i = 0; i < cellsInRow(k); ++i) {
      Celda& c = rows_[k][i];
      if (c.occupant && !c.visited) {
        // The ball joins the falling list itself (or is let go when it is full).
        std::shared_ptr<Enceldable> ball = std::move(c.occupant);
        ball->drop(*falling_, *score_);
        ++dropped;
      }
    }
  return dropped;
}

void TechoH::trim() {
  auto empty = [this](int k) {
    for (const Celda& c : rows_[k])
      if (c.occupant) return false;
    return true;
  };
  while (top_ > 0 && empty(top_ - 1)) --top_;
}

Aterrizaje TechoH::attach(std::shared_ptr<Bola> ball) {
  // An empty row always lies below the lowest ball.
  addRow();
  Aterrizaje result;
  const Posicion at = nearestEmpty(ball->position);
  result.celda = at;
  if (at.fila < 0) {
    trim();  // all 50 rows full: there is nowhere to put the ball
    return result;
  }
  Celda& cell = rows_[at.fila][at.columna];
  ball->position = cell.centre;
  const Color colour = ball->colour();
  cell.occupant = std::move(ball);

  clearVisited();
  const int group = countGroup(at, colour);
  // The group counts the landed ball itself, so three of a colour burst.
  if (group > 2) {
    burstGroup(at, colour);
    result.estallidas = group;
    // countGroup left its flags set, and markHanging needs them clear to mark from row 0.
    clearVisited();
    markHanging();
    result.caidas = dropLoose();
  }
  trim();
  return result;
}

float TechoH::bottom() const {
  // Example: with one row, the bottom is two RADIO below the bar, the lower edge of row 0's balls.
  return BAR_START.y - (float(top_ - 1) * 1.5f * TAMANO + 2 * RADIO);
}

void TechoH::draw(Pintor& p) const {
  for (int k = 0; k < top_; ++k)
    for (int i = 0; i < cellsInRow(k); ++i) rows_[k][i].draw(p);
}

}  // namespace dolomite
