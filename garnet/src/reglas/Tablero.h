// The 10 x 10 garnet grid: odd columns sit half a bubble higher. Placement of a
// landing shot, same-colour bursts of three or more, the drop of bubbles cut
// off from the top row, the score and the win and loss tests.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "BolaJuego.h"
#include "Sucesos.h"

namespace garnet {

class Tablero {
 public:
  static constexpr int FILAS = 10;
  static constexpr int COLUMNAS = 10;

  Tablero();

  // Fills `posiciones`; x is accumulated column by column in single precision.
  void crearPosiciones();
  const Punto& posicion(int fila, int columna) const { return posiciones[fila][columna]; }

  // Empties the grid and the score (a new level).
  void vaciar();

  BolaJuego* bola(int fila, int columna) const;
  // Puts a bubble of `color` at the place, replacing any bubble there.
  // Null (and nothing placed) for a place outside the grid or a null colour.
  BolaJuego* colocar(int fila, int columna, const Color* color);

  // First bubble, rows 0..9 then columns 0..9, within 1.0 of the shot centre.
  BolaJuego* buscarChoque(const Punto& disparo) const;
  // Places the shot next to `tocada`; null with `perdida` set when the column
  // it falls into is full down to row 9.
  BolaJuego* pegarJunto(const BolaJuego* tocada, const Punto& disparo, const Color* color);
  // Places the shot in row 0 above the column it rose in.
  BolaJuego* pegarTecho(const Punto& disparo, const Color* color);

  void calcularVecinos();
  void juntarIguales(BolaJuego* bola);
  int soltarSueltas();
  int contarBolas() const;

  // The common end of every landing: neighbours, the group, the burst, the
  // drop and the score. True when a group burst.
  bool aterrizar(BolaJuego* nueva);

  const std::vector<BolaJuego*>& grupo() const { return grupo_; }

  // Adds points and recomputes the three HUD digits.
  void sumarPuntos(int puntos);

  bool perdida = false;
  int puntaje = 0;
  int centenas = 0;
  int decenas = 0;
  int unidades = 0;

  // Called with the landing bubble when its group bursts (the particle effect
  // hangs here; the rules draw nothing).
  std::function<void(const BolaJuego&)> alEstallar;
  // Where a landing notes its stick, burst and drop; null notes nothing.
  Sucesos* sucesos = nullptr;

 private:
  void quitar(int fila, int columna);
  void juntarDesde(BolaJuego* bola);

  Punto posiciones[FILAS][COLUMNAS];
  std::unique_ptr<BolaJuego> tablero[FILAS][COLUMNAS];
  std::vector<BolaJuego*> grupo_;
  // Bubbles taken off the grid; the drop pass may still reach them through
  // `vecinos`, so they are released at the end of the landing.
  std::vector<std::unique_ptr<BolaJuego>> retiradas_;
};

}  // namespace garnet
