// The launcher below the grid: the aim in 5-degree steps, the colour queue of
// shot and next bubble, and the straight flight of the shot with its rebound
// from the two side limits.
#pragma once

#include <memory>

#include "BolaJuego.h"
#include "Tablero.h"

namespace garnet {

enum class Vuelo {
  Quieto,    // no shot was moving
  EnCurso,   // still flying (possibly just rebounded)
  Aterrizo,  // landed; the next bubble is loaded
  Gano,      // landed and the grid is empty
  Perdio,    // the column it fell into was full
};

class Lanzador {
 public:
  static constexpr float X0 = 4.0f, Y0 = -2.0f;
  static constexpr float VELOCIDAD_MIN = 0.001f, VELOCIDAD_MAX = 0.019f;
  // One frame at 60 frames a second: 0.3 units at full speed.
  static constexpr unsigned PASO_MAXIMO = 16;

  explicit Lanzador(Tablero& tablero);

  // Start of a level: a fresh shot and next bubble. Aim and speed are kept.
  void iniciar();
  void apuntar(int delta);
  void disparar();
  // Flies the shot `ms` milliseconds on. A longer frame (a stall, a slow
  // start) is flown as steps of at most PASO_MAXIMO, so the shot meets what
  // it would have met in smooth play instead of jumping past bubbles.
  Vuelo avanzarDisparo(unsigned ms);
  void prepararDisparo();
  void cambiarVelocidad(float delta);

  // Gives the loaded shot another colour (code 0..5).
  void cambiarColorDisparo(int codigo);

  float anguloMira = 90.0f;
  Punto direccionMira;
  float anguloDisparo = 90.0f;
  Punto direccionDisparo;
  Punto posicionDisparo{X0, Y0, 0.0f};
  float velocidadDisparo = 0.01f;
  bool enVuelo = false;
  std::unique_ptr<BolaJuego> bolaDisparo;
  std::unique_ptr<BolaJuego> bolaSiguiente;
  int colorSiguiente = 0;
  // Where firing, rebounds and the level's end are noted (the board notes
  // the landing itself); null notes nothing.
  Sucesos* sucesos = nullptr;

 private:
  Vuelo avanzarPaso(unsigned ms);

  Tablero& tablero_;
  Punto posicionSiguiente_{X0, Y0, 0.0f};
};

// (cos, sin, 0) of an angle in degrees, in single precision.
Punto direccionDeAngulo(float grados);

}  // namespace garnet
