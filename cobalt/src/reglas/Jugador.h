// One player's game: the 12 x 8 grid hanging from the ceiling, the launcher,
// the next-bubble box, the score and the bubbles leaving the grid.
#pragma once

#include "Burbuja.h"
#include "Caja.h"
#include "Lanzador.h"
#include "ListaBurubuja.h"
#include "Score.h"
#include "Sucesos.h"

class TiXmlElement;

// 1 - sin(45 degrees): the vertical overlap of two rows.
extern float dy;
// Game milliseconds of the frame, for the launcher's growth step.
extern unsigned TicksParaLanzador;

class Jugador {
 public:
  // Takes ownership of the grid (filas x columnas, rows allocated with new[]),
  // the two bubbles and the launcher.
  Jugador(Burbuja*** matriz, Burbuja* actual, Burbuja* siguiente, Lanzador* lanzador,
          Score* ignorado, float paredIzqX, float paredDerX, float techoY, int columnas, int filas);
  virtual ~Jugador();
  Jugador(const Jugador&) = delete;
  Jugador& operator=(const Jugador&) = delete;

  void AcutalizarPosiciones(unsigned t, bool a, bool b);
  void lanzar();
  void moverLanzador(unsigned t, bool izquierda);

  void check3orMore();
  void CheckSoportes();
  void ControlarSiPerdio();
  COLOR ObtenerColorSiguiente();
  // Row and column where a shot at (x, y) that touched `cercana` comes to rest.
  void getPosicionMatrizBurbuja(float x, float y, Burbuja* cercana, int& fila, int& columna) const;
  Burbuja* getBurbujaMasCercana(float x, float y) const;
  void chequearColisionBurbujaBurbuja();
  void chequearColisionBurbujaPared();
  void Estela(unsigned t);

  void setPause(bool p) { caja->setPause(p); }
  void SetTextura(bool t);
  void setCaja(Caja* c);
  bool getTermino() const { return termino; }
  bool getGano() const { return gano; }
  int getPuntaje() const { return puntaje->getPuntaje(); }
  Lanzador* GetLanzador() const { return lanzador; }
  float GetparedIzqX() const { return paredIzqX; }
  float GetparedDerX() const { return paredDerX; }
  float GettechoY() const { return techoY; }
  void ToXML(TiXmlElement* raiz) const;
  // What happened since the last call (and forgets it).
  Sucesos tomarSucesos();

  // Centre of cell (i, j) in board coordinates.
  static float celdaX(int i, int j) { return 2.0f * j + (i % 2 ? 1.0f : 0.0f); }
  static float celdaY(int i) { return i * -2.0f + i * dy; }
  bool enGrilla(int i, int j) const { return i >= 0 && i < filas && j >= 0 && j < columnas; }

  Burbuja*** matriz;
  Burbuja* actual;
  Burbuja* siguiente;
  Lanzador* lanzador;
  Score* puntaje;
  float paredIzqX, paredDerX, techoY;
  int columnas, filas;
  ListaBurubuja* explosiones;
  Caja* caja;
  bool texturas;
  bool termino;
  bool gano;
  Sucesos sucesos;

 private:
  void finDelDisparo(bool guardado);
  void desmarcar();
};
