/*
 * Runs one player's shot cycle. lanzar fires the loaded bubble, and each AcutalizarPosiciones step
 * moves it, tests contact with the grid, then the walls and ceiling, and grows it. On contact,
 * finDelDisparo snaps the shot into a cell, bursts its group, drops the bubbles no longer hanging
 * from row 0 and checks for a loss. It then loads the box's bubble while a new one drops into the
 * box. Bubbles that burst, fall or trail the shot go to explosiones, which owns and fades them;
 * sucesos gathers events until tomarSucesos takes them.
 */
#include "Jugador.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include "XMLManager.h"

float dy = 1.0f - std::sin(0.785398f);
unsigned TicksParaLanzador = 0;

Jugador::Jugador(Burbuja*** m, Burbuja* a, Burbuja* s, Lanzador* l, Score*, float izq, float der,
                 float techo, int cols, int fils)
    : matriz(m), actual(a), siguiente(s), lanzador(l), puntaje(new Score()), paredIzqX(izq),
      paredDerX(der), techoY(techo), columnas(cols), filas(fils),
      explosiones(new ListaBurubuja()), caja(nullptr), texturas(true), termino(false),
      gano(true) {
  // dy is recomputed on each construction, and celdaY reads it for every row's height.
  dy = 1.0f - std::sin(0.785398f);
  // Colours come from the bubbles already in the grid, so the grid must be filled before the
  // player is built.
  actual->SetColor(ObtenerColorSiguiente());
  siguiente->SetColor(ObtenerColorSiguiente());
  lanzador->setBurbuja(actual);
}

Jugador::~Jugador() {
  bool actualEnGrilla = false;
  for (int i = 0; i < filas; ++i) {
    for (int j = 0; j < columnas; ++j) {
      if (matriz[i][j] == actual) actualEnGrilla = true;
      delete matriz[i][j];
    }
    delete[] matriz[i];
  }
  delete[] matriz;
  // The shot is deleted here only when neither the grid loop above nor the deletion of the box or
  // siguiente below covers it.
  if (!actualEnGrilla && actual != siguiente) delete actual;
  if (caja) {
    delete caja;  // owns siguiente
  } else {
    delete siguiente;
  }
  delete explosiones;
  delete lanzador;
  delete puntaje;
}

void Jugador::SetTextura(bool t) {
  texturas = t;
  lanzador->setTexturas(t);
}

void Jugador::setCaja(Caja* c) { caja = c; }

void Jugador::moverLanzador(unsigned t, bool izquierda) { lanzador->CalcularPosicion(t, izquierda); }

void Jugador::lanzar() {
  if (lanzador->getEstado() != LISTO) return;
  caja->SetTieneBurbuja(false);
  caja->SetTermino(false);
  lanzador->lanzar();
  siguiente = caja->GetSiguiente();
  ++sucesos.disparos;
}

void Jugador::AcutalizarPosiciones(unsigned t, bool a, bool b) {
  caja->CalcularPosiciones(t);
  TicksParaLanzador = t;
  if (termino) return;
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j)
      if (matriz[i][j] && matriz[i][j]->estado == MOVIENDOSE) matriz[i][j]->CalcularPosicion(t);
  actual->CalcularPosicion(t);
  // A paused frame (t = 0) leaves no trail: nothing would ever fade it.
  if (lanzador->getEstado() == DISPARANDO && t > 0) Estela(t);
  // a and b only choose the board offset of the burst effects.
  explosiones->calcularPosicion(t, a, b);
  chequearColisionBurbujaBurbuja();
  chequearColisionBurbujaPared();
  // The shot grows once a frame after the contact tests, so the next frame's
  // contact test sees the grown radius.
  if (!termino) lanzador->crecer(TicksParaLanzador);
}

void Jugador::Estela(unsigned) {
  Burbuja* e = new Burbuja(actual->x, actual->y, 0, 1, actual->color, 0, 0, ESTELA, 0, 0);
  e->radio = actual->radio;
  explosiones->Add(e);
}

Burbuja* Jugador::getBurbujaMasCercana(float x, float y) const {
  Burbuja* mejor = nullptr;
  float mejorD = 0;
  for (int i = 0; i < filas; ++i) {
    for (int j = 0; j < columnas; ++j) {
      Burbuja* b = matriz[i][j];
      if (!b) continue;
      float d = std::sqrt((b->x - x) * (b->x - x) + (b->y - y) * (b->y - y));
      if (!mejor || d <= mejorD) {
        mejor = b;
        mejorD = d;
      }
    }
  }
  return mejor;
}

void Jugador::getPosicionMatrizBurbuja(float x, float y, Burbuja* n, int& fila, int& columna) const {
  const int i = n->i, j = n->j;
  const bool izquierda = x < n->x;
  // Grid rows go down in y, so a shot at or below the bubble's height rests in the next row, and a
  // shot above it rests in the previous row.
  const bool abajo = n->y - y >= 0;
  const int df = abajo ? 1 : -1;
  fila = i + df;
  // Odd rows sit one unit to the right. Examples: touching (2, 3) from the lower left gives (3,
  // 2); touching (3, 2) from the lower right gives (4, 3); touching (0, 7), in the last column,
  // from the right gives (1, 6).
  if (i % 2 == 0) {
    if (izquierda) {
      columna = (j == 0) ? 0 : j - 1;
    } else {
      columna = (j == columnas - 1) ? j - 1 : j;
    }
  } else {
    columna = izquierda ? j : j + 1;
  }
  if (columna == -1) columna = 0;
  if (fila == -1) fila = 0;
}

void Jugador::chequearColisionBurbujaBurbuja() {
  Burbuja* n = getBurbujaMasCercana(actual->x, actual->y);
  if (!n) return;
  float d = std::sqrt((n->x - actual->x) * (n->x - actual->x) + (n->y - actual->y) * (n->y - actual->y));
  // Contact is taken 0.1 before the spheres would touch, using the shot's own radius, which may
  // still be growing.
  if (d > 2 * actual->radio - 0.1f) return;
  actual->vx = actual->vy = 0;
  actual->estado = FIJA;
  int fila, columna;
  getPosicionMatrizBurbuja(actual->x, actual->y, n, fila, columna);
  actual->x = celdaX(fila, columna);
  actual->y = celdaY(fila);
  actual->i = fila;
  actual->j = columna;
  // A cell below the grid keeps the shot out of matriz; finDelDisparo then deletes it unless it
  // burst.
  bool guardado = enGrilla(fila, columna);
  if (guardado) {
    // Any other occupant of the target cell is deleted and replaced.
    if (matriz[fila][columna] != actual) delete matriz[fila][columna];
    matriz[fila][columna] = actual;
  }
  finDelDisparo(guardado);
}

void Jugador::chequearColisionBurbujaPared() {
  if (actual->vx > 0 && actual->x + 2 * actual->radio >= paredDerX) {
    actual->vx = -actual->vx;
    ++sucesos.rebotes;
  } else if (actual->vx < 0 && actual->x - actual->radio <= paredIzqX) {
    actual->vx = -actual->vx;
    ++sucesos.rebotes;
  }
  if (actual->vy > 0) {
    float mitad = techoY / 2;
    if (mitad <= mitad + (actual->y + actual->radio)) {
      actual->vx = actual->vy = 0;
      actual->estado = FIJA;
      // The shot snaps to an even x, which is a top-row centre: x = 5.3 floors to 5 and rounds up
      // to 6, column 3; x = 4.7 gives 4, column 2.
      int c = static_cast<int>(std::floor(actual->x));
      c += c % 2;
      if (c < 0) c = 0;
      if (c > 2 * (columnas - 1)) c = 2 * (columnas - 1);
      actual->x = static_cast<float>(c);
      actual->y = 0;
      actual->i = 0;
      actual->j = c / 2;
      if (matriz[0][c / 2] != actual) delete matriz[0][c / 2];
      matriz[0][c / 2] = actual;
      finDelDisparo(true);
    }
  }
}

void Jugador::finDelDisparo(bool guardado) {
  Burbuja* disparo = actual;
  ++sucesos.pegadas;
  // Bursting runs while actual is still the shot. Afterwards a burst shot is owned by explosiones.
  check3orMore();
  // A shot that rests outside the grid and did not burst belongs to nobody.
  if (!guardado && disparo->estado != EXPLOTANDO) delete disparo;
  lanzador->setEstado(LISTO);
  siguiente->radio = 0.1f;
  lanzador->setBurbuja(siguiente);
  caja->SetTermino(true);
  siguiente->vx = siguiente->vy = 0;
  actual = siguiente;
  // The colour is chosen after bursts and drops, from the bubbles that remain. An empty grid ends
  // the game here as a win.
  COLOR c = ObtenerColorSiguiente();
  siguiente = new Burbuja(8, -15, 0, 1, c, 0, 0, MOVIENDOSE, 0, 0);
  caja->SetSiguiente(siguiente);
}

void Jugador::desmarcar() {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j)
      if (matriz[i][j]) matriz[i][j]->marcada = false;
}

void Jugador::check3orMore() {
  // Every shot costs one point before any burst is scored.
  puntaje->AumentarPuntaje(-1);
  int contados = 0, explotadas = 0;
  actual->calcularExplosiones(actual->color, contados, matriz, filas, columnas, explosiones,
                              explotadas);
  if (explotadas > 0) {
    // The score grows by potenciaDeDos of the number burst, and the group size is recorded for the
    // caller.
    puntaje->AumentarPuntaje(potenciaDeDos(explotadas));
    sucesos.estallidos.push_back(explotadas);
  }
  desmarcar();
  // The shot is outside the grid when it rests below the last row; its mark
  // must not survive into the next search.
  actual->marcada = false;
  CheckSoportes();
}

void Jugador::CheckSoportes() {
  // This marks everything connected to a top-row bubble; the rest have lost their support.
  for (int j = 0; j < columnas; ++j)
    if (matriz[0][j]) matriz[0][j]->tieneSoporte(matriz, filas, columnas);
  int n = 0;
  for (int i = 0; i < filas; ++i) {
    for (int j = 0; j < columnas; ++j) {
      Burbuja* b = matriz[i][j];
      if (!b) continue;
      if (b->marcada) {
        b->marcada = false;
      } else {
        // An unsupported bubble leaves the grid and is handed to explosiones, which frees it once
        // it has faded.
        b->estado = CAYENDO;
        matriz[i][j] = nullptr;
        explosiones->Add(b);
        ++n;
      }
    }
  }
  if (n > 0) {
    puntaje->AumentarPuntaje(potenciaDeDos(n));
    sucesos.caidas.push_back(n);
  }
  ControlarSiPerdio();
}

void Jugador::ControlarSiPerdio() {
  // Row 8 is the limit line: any bubble there ends the game as a loss, which is reported in
  // sucesos only once.
  if (filas <= 8) return;
  for (int j = 0; j < columnas; ++j) {
    if (matriz[8][j]) {
      if (!termino) sucesos.perdio = true;
      termino = true;
      gano = false;
    }
  }
}

COLOR Jugador::ObtenerColorSiguiente() {
  int colores[5];
  int n = 0;
  // At most five distinct colours are collected, in row-major order, and one of them is picked
  // uniformly.
  for (int i = 0; i < filas && n < 5; ++i) {
    for (int j = 0; j < columnas && n < 5; ++j) {
      Burbuja* b = matriz[i][j];
      if (!b) continue;
      bool visto = false;
      for (int k = 0; k < n; ++k) visto = visto || colores[k] == b->color;
      if (!visto) colores[n++] = b->color;
    }
  }
  if (n == 0) {
    if (!termino) sucesos.gano = true;
    termino = true;
    gano = true;
    return ROJO;
  }
  return static_cast<COLOR>(colores[std::rand() % n]);
}

Sucesos Jugador::tomarSucesos() {
  Sucesos s = std::move(sucesos);
  sucesos = Sucesos();
  return s;
}

void Jugador::ToXML(TiXmlElement* raiz) const { GrillaAXML(raiz, matriz, filas, columnas); }
