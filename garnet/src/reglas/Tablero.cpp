/*
 * Keeps the bubble grid and plays out a landing. A shot is placed through pegarJunto or
 * pegarTecho, then aterrizar links neighbours, gathers the same-colour group, bursts it, drops
 * unmarked bubbles and scores. Removed bubbles move to retiradas_ rather than being destroyed,
 * because vecinos pointers still reach them during the landing; aterrizar releases them at its
 * end.
 */
#include "Tablero.h"

#include <algorithm>
#include <cmath>

namespace garnet {
namespace {

// A colour's code is its index here, and nombreDeColor uses the same index.
const Color kColores[NUM_COLORES] = {
    {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1},
};
const char* const kNombres[NUM_COLORES] = {"Rojo",     "Azul",    "Verde",
                                            "Amarillo", "Violeta", "Celeste"};

bool dentro(int fila, int columna) {
  return fila >= 0 && fila < Tablero::FILAS && columna >= 0 && columna < Tablero::COLUMNAS;
}

}  // namespace

const Color* colorDeCodigo(int codigo) {
  return codigo >= 0 && codigo < NUM_COLORES ? &kColores[codigo] : nullptr;
}

// Compares colour values, so a colour equal to a table entry maps to that entry's code even when
// it is a different object.
int codigoDeColor(const Color* color) {
  if (!color) return -1;
  for (int i = 0; i < NUM_COLORES; ++i)
    if (*color == kColores[i]) return i;
  return -1;
}

const char* nombreDeColor(int codigo) {
  return codigo >= 0 && codigo < NUM_COLORES ? kNombres[codigo] : "";
}

Tablero::Tablero() { crearPosiciones(); }

void Tablero::crearPosiciones() {
  // k = 0.75 / cos 30 degrees, about 0.866, is the x step between columns. In y, row 0 sits at 9
  // and row 9 at 0, and odd columns are raised by 0.5.
  const float k = 1.5f * 0.5f / std::cos(30.0f * 3.1415927f / 180.0f);
  float x = 0.0f;
  for (int j = 0; j < COLUMNAS; ++j) {
    for (int i = 0; i < FILAS; ++i) {
      posiciones[i][j].x = x;
      posiciones[i][j].y = static_cast<float>(9 - i) + (j % 2 == 1 ? 0.5f : 0.0f);
      posiciones[i][j].z = 0.0f;
    }
    x += k;
  }
}

void Tablero::vaciar() {
  for (auto& fila : tablero)
    for (auto& b : fila) b.reset();
  retiradas_.clear();
  grupo_.clear();
  perdida = false;
  puntaje = 0;
  // Recomputes the HUD digits from the zeroed score.
  sumarPuntos(0);
}

BolaJuego* Tablero::bola(int fila, int columna) const {
  return dentro(fila, columna) ? tablero[fila][columna].get() : nullptr;
}

BolaJuego* Tablero::colocar(int fila, int columna, const Color* color) {
  if (!dentro(fila, columna) || !color) return nullptr;
  // The old bubble goes to retiradas_, so pointers to it stay valid until the landing ends.
  if (tablero[fila][columna]) quitar(fila, columna);
  tablero[fila][columna] =
      std::make_unique<BolaJuego>(&posiciones[fila][columna], color, fila, columna);
  return tablero[fila][columna].get();
}

void Tablero::quitar(int fila, int columna) {
  retiradas_.push_back(std::move(tablero[fila][columna]));
}

BolaJuego* Tablero::buscarChoque(const Punto& s) const {
  for (int i = 0; i < FILAS; ++i) {
    for (int j = 0; j < COLUMNAS; ++j) {
      BolaJuego* b = tablero[i][j].get();
      if (!b) continue;
      const float dx = b->x - s.x, dy = b->y - s.y, dz = b->z - s.z;
      // Because the scan is row-major, the top-most, then left-most, bubble within reach wins when
      // several are close.
      if (std::sqrt(dx * dx + dy * dy + dz * dz) <= 1.0f) return b;
    }
  }
  return nullptr;
}

BolaJuego* Tablero::pegarJunto(const BolaJuego* tocada, const Punto& s, const Color* color) {
  const int r = tocada->fila, c = tocada->columna;
  // A shot left of or level with the touched bubble goes to the column on its left, otherwise to
  // the right.
  const int t = s.x <= tocada->x ? c - 1 : c + 1;
  const bool tFuera = t < 0 || t >= COLUMNAS;
  int fila, columna;
  // With no column on that side, the shot drops into the touched bubble's own column, one row
  // lower.
  if (tFuera) {
    fila = r + 1;
    columna = c;
  } else if (c % 2 == 1) {
    // An odd column sits half a row higher, so the side neighbours in even column t are rows r-1
    // and r. Row 0 has no row above, so a taken [0][t] sends the shot to row 1 of its own column.
    if (r == 0) {
      if (tablero[0][t]) {
        fila = 1;
        columna = c;
      } else {
        fila = 0;
        columna = t;
      }
    } else {
      fila = tablero[r - 1][t] ? r : r - 1;
      columna = t;
    }
  } else {
    // r + 1 may be row 10 when r is 9: the walk below then finds the loss.
    fila = tablero[r][t] ? r + 1 : r;
    columna = t;
  }
  while (fila < FILAS && tablero[fila][columna]) ++fila;
  if (fila >= FILAS) {
    perdida = true;
    return nullptr;
  }
  tablero[fila][columna] =
      std::make_unique<BolaJuego>(&posiciones[fila][columna], color, fila, columna);
  return tablero[fila][columna].get();
}

BolaJuego* Tablero::pegarTecho(const Punto& s, const Color* color) {
  int columna = COLUMNAS - 1;
  for (int j = 0; j < COLUMNAS; ++j) {
    // Takes the first column whose row-0 x reaches the shot's x, or the last column when none
    // does.
    if (posiciones[0][j].x >= s.x) {
      columna = j;
      break;
    }
  }
  // The place to the left is taken without a further look; a bubble there is
  // replaced. Column 0 has nothing to its left, so it is replaced itself.
  if (tablero[0][columna]) columna = std::max(columna - 1, 0);
  return colocar(0, columna, color);
}

void Tablero::calcularVecinos() {
  // Row offsets are negative upward. The order runs up, then round clockwise, and odd columns take
  // their diagonal neighbours one row higher than even ones.
  static const int kPar[6][2] = {{-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
  static const int kImpar[6][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}};
  for (int i = 0; i < FILAS; ++i) {
    for (int j = 0; j < COLUMNAS; ++j) {
      BolaJuego* b = tablero[i][j].get();
      if (!b) continue;
      const int(*d)[2] = j % 2 == 1 ? kImpar : kPar;
      for (int e = 0; e < 6; ++e) {
        const int f = i + d[e][0], c = j + d[e][1];
        b->vecinos[e] = dentro(f, c) ? tablero[f][c].get() : nullptr;
      }
    }
  }
}

// Depth-first flood over vecinos, so calcularVecinos must run first. The linear find keeps each
// bubble in the group once.
void Tablero::juntarIguales(BolaJuego* bola) {
  grupo_.clear();
  juntarDesde(bola);
}

void Tablero::juntarDesde(BolaJuego* bola) {
  grupo_.push_back(bola);
  for (BolaJuego* v : bola->vecinos) {
    if (!v || *v->color != *bola->color) continue;
    if (std::find(grupo_.begin(), grupo_.end(), v) != grupo_.end()) continue;
    juntarDesde(v);
  }
}

int Tablero::soltarSueltas() {
  // A single pass in row order: row 0 bubbles are marked, and each marked bubble marks its
  // neighbours. Unmarked bubbles are then dropped.
  bool marca[FILAS][COLUMNAS] = {};
  for (int i = 0; i < FILAS; ++i) {
    for (int j = 0; j < COLUMNAS; ++j) {
      BolaJuego* b = tablero[i][j].get();
      if (!b) continue;
      if (i == 0)
        marca[i][j] = true;
      else if (!marca[i][j])
        continue;
      // Entries may name bubbles the burst just removed: marking their
      // (now empty) places does nothing.
      for (BolaJuego* v : b->vecinos)
        if (v) marca[v->fila][v->columna] = true;
    }
  }
  int sueltas = 0;
  for (int i = 0; i < FILAS; ++i) {
    for (int j = 0; j < COLUMNAS; ++j) {
      if (tablero[i][j] && !marca[i][j]) {
        // quitar keeps the bubble alive in retiradas_, since later vecinos lookups in this pass
        // may still point at it.
        quitar(i, j);
        ++sueltas;
      }
    }
  }
  return sueltas;
}

int Tablero::contarBolas() const {
  int n = 0;
  for (const auto& fila : tablero)
    for (const auto& b : fila)
      if (b) ++n;
  return n;
}

void Tablero::sumarPuntos(int puntos) {
  puntaje += puntos;
  // For example, a score of 347 gives 3, 4 and 7.
  centenas = puntaje / 100;
  decenas = (puntaje % 100) / 10;
  unidades = puntaje % 10;
}

bool Tablero::aterrizar(BolaJuego* nueva) {
  // Neighbours are computed fresh, because the new bubble and earlier removals have changed the
  // grid.
  calcularVecinos();
  juntarIguales(nueva);
  bool estallo = false;
  if (grupo_.size() > 2) {
    estallo = true;
    // Called before the removal, while the bubble is still on the grid.
    if (alEstallar) alEstallar(*nueva);
    for (BolaJuego* b : grupo_) quitar(b->fila, b->columna);
    const int caidas = soltarSueltas();
    // Each burst bubble scores 2 and each fallen one 1. A group of 4 with 2 falls scores 10.
    sumarPuntos(2 * static_cast<int>(grupo_.size()) + caidas);
    anotar(sucesos, Suceso::ESTALLIDO, static_cast<int>(grupo_.size()));
    if (caidas > 0) anotar(sucesos, Suceso::CAIDA, caidas);
  } else {
    anotar(sucesos, Suceso::PEGADA);
  }
  grupo_.clear();
  // Releases every bubble removed during this landing, so no vecinos pointer may be used after
  // this.
  retiradas_.clear();
  return estallo;
}

}  // namespace garnet
