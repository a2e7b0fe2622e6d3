/*
 * The board: a grid of cells owning bubbles, a colour queue feeding the launcher, the aim, and the
 * rules run when a shot stops. actualizar advances the effects and then every cell in bounded
 * steps. A moving bubble's cell calls back into cambiarCelda, tocaBorde, chocaArriba and
 * detenerBola, which bursts matching groups, drops loose bubbles, records events in sucesos for
 * tomarSucesos and reloads the launcher. traza gets a line for each stop, hop and visited cell.
 */
#include "Mapa.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "Pintor.h"

namespace {

// Aim slopes, as x speed per unit of upward speed; index 2 is straight up.
const float kMira[5] = {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f};

}  // namespace

Mapa::Mapa(int filas, int columnas) : filas(filas), columnas(columnas) {
  celdas.resize(filas);
  for (int i = 0; i < filas; ++i) {
    for (int j = 0; j < columnas; ++j) {
      // Centres are 4 units apart with row 0 at the top: with 10 rows, cell (0,0) sits at (2, 38)
      // and (9,7) at (30, 2).
      const float x = 4.0f * j + 2;
      const float y = 4.0f * filas - 2 - 4.0f * i;
      celdas[i].push_back(std::make_unique<Celda>(this, i, j, x, y, i % 2 == 0));
    }
  }
}

Mapa::~Mapa() = default;

void Mapa::fijarColores(Color* rojo, Color* verde, Color* azul) {
  colorRojo = rojo;
  colorVerde = verde;
  colorAzul = azul;
}

void Mapa::iniciarColores() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Codes 1..3, matching CodigoColor.
  colorActual = std::rand() % 3 + 1;
  colorSiguiente = std::rand() % 3 + 1;
  recargar();
}

Color* Mapa::colorDe(int codigo) const {
  switch (codigo) {
    case ROJO:
      return colorRojo;
    case VERDE:
      return colorVerde;
    case AZUL:
      return colorAzul;
    default:
      return nullptr;
  }
}

// Places the current colour, then the next one moves up and a new next is drawn. The board's own
// colours come first, with the shared ones as fallback when fijarColores was not called.
void Mapa::recargar() {
  Color* c = colorDe(colorActual);
  if (!c) c = colorDeCodigo(colorActual);
  if (c) {
    if (Celda* lanzador = celdaLanzador()) lanzador->ponerBurbuja(std::make_unique<Burbuja>(c));
  }
  colorActual = colorSiguiente;
  colorSiguiente = std::rand() % 3 + 1;
}

void Mapa::colocar(std::unique_ptr<Burbuja> b, int fila, int columna) {
  if (Celda* c = celda(fila, columna)) c->ponerBurbuja(std::move(b));
}

Celda* Mapa::celda(int fila, int columna) const {
  if (fila < 0 || fila >= filas || columna < 0 || columna >= columnas) return nullptr;
  return celdas[fila][columna].get();
}

// The row above depends on the shift: an unshifted cell in column k touches k-1 and k there, a
// shifted one k and k+1. Example: (1,3) is unshifted, so its upper neighbours are (0,2) and (0,3).
// Cells below are never neighbours.
Vecinos Mapa::vecinos(const Celda* c) const {
  Vecinos v;
  const int r = c->fila, k = c->columna;
  const int j = c->desplazada ? k : k - 1;
  if (k > 0) v.izquierda = celda(r, k - 1);
  if (r > 0 && j >= 0) v.arribaIzquierda = celda(r - 1, j);
  if (r > 0 && j + 1 <= columnas - 1) v.arribaDerecha = celda(r - 1, j + 1);
  if (k < columnas - 1) v.derecha = celda(r, k + 1);
  return v;
}

void Mapa::detenerBola(Celda* c) {
  // A null cell or an empty one skips straight to ending the shot.
  Burbuja* b = c ? c->burbuja.get() : nullptr;
  if (b) {
    b->x = c->x;
    b->y = c->y;
    b->fijarVelocidad(0, 0, 0);
    const Vecinos n = vecinos(c);
    std::fprintf(traza, "deteniendo bola en %d,%d\n", c->fila, c->columna);

    bool pareja = false;
    // One settled neighbour of equal colour is enough to burst; falling bubbles do not count.
    for (Celda* v : {n.arribaIzquierda, n.arribaDerecha, n.izquierda, n.derecha}) {
      if (v && v->ocupada() && *v->burbuja->color == *b->color) {
        pareja = true;
        break;
      }
    }
    if (pareja) {
      const int antes = puntos;
      // explotar must come before quitarBurbuja, since the effect and trace reach the board
      // through the bubble's cell. The colour is kept in k because the removed bubble is
      // destroyed.
      b->explotar();
      Color* k = b->color;
      c->quitarBurbuja();
      puntos += 1;
      explotarDesde(n.arribaIzquierda, k);
      explotarDesde(n.arribaDerecha, k);
      explotarDesde(n.izquierda, k);
      explotarDesde(n.derecha, k);
      // The event carries this stop's points: the shot bubble plus each bubble burst from its
      // neighbours.
      sucesos.push_back({Suceso::ESTALLIDO, puntos - antes});
      const int caen = pasadaDeCaida();
      if (caen > 0) sucesos.push_back({Suceso::CAIDA, caen});
    } else {
      std::fprintf(traza, "no hubo explosiones\n");
      // With no match the bubble climbs into a free cell above, up-left first, and the stop runs
      // again from there, where it can burst or climb further.
      if (n.arribaIzquierda && !n.arribaIzquierda->ocupada()) {
        n.arribaIzquierda->ponerBurbuja(c->quitarBurbuja());
        std::fprintf(traza, "Moviendo bola a casillero sup izquierdo porque hay lugar.\n");
        detenerBola(n.arribaIzquierda);
      } else if (n.arribaDerecha && !n.arribaDerecha->ocupada()) {
        n.arribaDerecha->ponerBurbuja(c->quitarBurbuja());
        std::fprintf(traza, "Moviendo bola a casillero sup derecho porque hay lugar.\n");
        detenerBola(n.arribaDerecha);
      } else {
        sucesos.push_back({Suceso::PARADA});
      }
    }
  }
  enVuelo = false;
  filaMovil = columnaMovil = -1;
  recargar();
}

void Mapa::explotarDesde(Celda* x, Color* k) {
  // Depth first in the order up, up-right, left, right, visiting each cell
  // when it is reached: the same order and trace as a recursive visit, on a
  // list of pending cells instead of the call stack. Every visit that bursts
  // empties a cell, so the list never holds more than four entries a bubble.
  std::vector<Celda*> pendientes;
  if (x) pendientes.push_back(x);
  while (!pendientes.empty()) {
    Celda* c = pendientes.back();
    pendientes.pop_back();
    std::fprintf(traza, "recursion: %d, %d\n", c->fila, c->columna);
    if (!c->ocupada() || *c->burbuja->color != *k) continue;
    c->burbuja->explotar();
    puntos += 1;
    c->quitarBurbuja();
    const int r = c->fila, j = c->columna;
    // These neighbours ignore the row shift, unlike vecinos: up is the same column and up-right
    // the next one.
    Celda* siguientes[4] = {
        r > 0 ? celda(r - 1, j) : nullptr,
        r > 0 && j < columnas - 1 ? celda(r - 1, j + 1) : nullptr,
        j > 0 ? celda(r, j - 1) : nullptr,
        j < columnas - 1 ? celda(r, j + 1) : nullptr,
    };
    // Pushed in reverse so the up cell is popped and visited first.
    for (int i = 3; i >= 0; --i) {
      if (siguientes[i]) pendientes.push_back(siguientes[i]);
    }
  }
}

// A settled bubble falls when all four neighbours exist and are empty. A missing neighbour counts
// as support, so row 0 and the side columns never fall in this pass. A falling bubble stops
// counting as settled, so one found loose early in the scan can free bubbles visited later in the
// same pass.
int Mapa::pasadaDeCaida() {
  int caen = 0;
  for (int i = 0; i < filas; ++i) {
    for (int j = 0; j < columnas; ++j) {
      Celda* c = celda(i, j);
      if (!c->ocupada()) continue;
      const Vecinos v = vecinos(c);
      bool suelta = true;
      for (Celda* n : {v.izquierda, v.arribaIzquierda, v.arribaDerecha, v.derecha}) {
        if (!n || n->ocupada()) suelta = false;
      }
      if (suelta) {
        c->burbuja->fijarVelocidad(0, -2, 0);
        c->burbuja->asentada = false;
        ++caen;
      }
    }
  }
  return caen;
}

bool Mapa::filaSuperiorVacia() const {
  for (int j = 0; j < columnas; ++j) {
    // Falling bubbles do not count as occupying row 0.
    if (celda(0, j)->ocupada()) return false;
  }
  return true;
}

void Mapa::crearExplosion(float x, float y) {
  explosiones.push_back(std::make_unique<EfectoExplosion>(x, y));
}

std::vector<Suceso> Mapa::tomarSucesos() {
  std::vector<Suceso> v;
  // Hands over the pending events and leaves the list empty.
  v.swap(sucesos);
  return v;
}

void Mapa::actualizar(int ms) {
  for (auto& e : explosiones) {
    if (!e) continue;
    // Negative ms advances the effects by 0. An effect at 80 game seconds is destroyed, but its
    // slot stays in the list as a null entry.
    e->actualizar(ms > 0 ? static_cast<unsigned>(ms) : 0u);
    if (e->edad >= 80) e.reset();
  }
  // Cells move in steps of at most kPasoMaximo, the last one taking the remainder; ms = 0 still
  // runs one pass of zero length.
  int resto = ms;
  do {
    const int paso = resto < kPasoMaximo ? resto : kPasoMaximo;
    // A bubble that moves into a cell visited later is moved again.
    for (int i = 0; i < filas; ++i) {
      for (int j = 0; j < columnas; ++j) celdas[i][j]->actualizar(paso);
    }
    resto -= paso;
  } while (resto > 0);
}

void Mapa::dibujar() {
  Pintor* p = pintor();
  if (!p) return;
  // Effects first, then the frame, then the bubbles over them.
  p->explosiones(explosiones);
  p->marco(*this);
  for (auto& fila : celdas) {
    for (auto& c : fila) c->dibujar();
  }
}

void Mapa::disparar() {
  if (enVuelo) return;
  Celda* lanzador = celdaLanzador();
  // The launcher cell always holds a bubble between shots; were it ever
  // empty, firing nothing must not leave the launcher blocked.
  if (!lanzador || !lanzador->burbuja) return;
  enVuelo = true;
  // The flight is tracked from the last row's middle column: column 4 with 8 columns.
  filaMovil = filas - 1;
  columnaMovil = columnas / 2;
  lanzador->burbuja->fijarVelocidad(direccion[0], direccion[1], direccion[2]);
  sucesos.push_back({Suceso::DISPARO});
}

void Mapa::fijarMira() {
  direccion[0] = kMira[indiceMira];
  // Upward speed is always 1, so the slope is the x speed.
  direccion[1] = 1;
  direccion[2] = 0;
}

void Mapa::apuntarIzquierda() {
  if (indiceMira > 0) --indiceMira;
  fijarMira();
}

void Mapa::apuntarDerecha() {
  // Keeps the index within 0..4.
  if (indiceMira <= 3) ++indiceMira;
  fijarMira();
}

// A hop happens on an axis when the bubble's truncated offset from its cell centre exceeds half
// its diameter; both axes may hop at once. With diameter 3.8, dx = 2.4 truncates to 2 > 1.9 and
// moves one column right, while dx = 1.9 truncates to 1 and does not hop. Positive dy means the
// row above, a smaller index. Off-grid, last-column or settled targets give nullptr and leave the
// bubble where it is.
Celda* Mapa::cambiarCelda(Burbuja* b) {
  Celda* c = b->celda;
  const float d = b->diametro;
  const float dx = b->x - c->x;
  const float dy = b->y - c->y;
  const float ix = std::fabs(std::trunc(dx));
  const float iy = std::fabs(std::trunc(dy));
  int columna = c->columna, fila = c->fila;
  bool salta = false;
  if (ix > d / 2) {
    columna = dx > 0 ? columna + 1 : columna - 1;
    salta = true;
  }
  if (iy > d / 2) {
    fila = dy > 0 ? fila - 1 : fila + 1;
    salta = true;
  }
  if (!salta) return nullptr;
  // Moving bubbles never enter the last column.
  if (fila < 0 || columna >= columnas - 1 || fila >= filas || columna < 0) return nullptr;
  Celda* destino = celda(fila, columna);
  if (destino->ocupada()) return nullptr;
  // A falling bubble still held by the target is destroyed by this assignment.
  destino->recibirBurbuja(c->quitarBurbuja());
  filaMovil = fila;
  columnaMovil = columna;
  std::fprintf(traza, "Cambiando bola a celda (%d,%d)\n", fila, columna);
  return destino;
}

Mapa::Borde Mapa::tocaBorde(const Burbuja* b) const {
  const float d = b->diametro, h = b->alto;
  // A shifted row pushes both side limits outward by a diameter: with d = 3.8 and 8 columns, the
  // left wall is touched at x <= 1.9 unshifted and x <= -1.9 shifted, the right wall at x >= 28.1
  // and x >= 31.9.
  const float s = b->celda && b->celda->desplazada ? d : 0.0f;
  if (b->x - d / 2 + s <= 0) return BORDE_IZQUIERDO;
  if (b->x + d / 2 - s >= (columnas - 0.5f) * 4) return BORDE_DERECHO;
  if (b->y - h / 2 <= 0) return BORDE_INFERIOR;
  // With 10 rows the top limit is 38.
  if (b->y + h / 2 >= (filas - 0.5f) * 4) return BORDE_SUPERIOR;
  return SIN_BORDE;
}

// A collision needs a settled bubble in either cell above, with a shifted cell in column k
// checking columns k-1 and k, and an unshifted one checking k and k+1. It also needs the bubble to
// be past its cell centre going up. Row 0, column 0 of a shifted row and an unshifted row's last
// column never collide here.
bool Mapa::chocaArriba(Burbuja* b) {
  const Celda* c = b->celda;
  const int r = c->fila;
  if (r == 0) return false;
  const int j = c->desplazada ? c->columna - 1 : c->columna;
  if (j < 0 || j >= columnas - 1) return false;
  if (!celda(r - 1, j)->ocupada() && !celda(r - 1, j + 1)->ocupada()) return false;
  if (!(b->y > c->y)) return false;
  std::fprintf(traza, "colision\n");
  return true;
}
