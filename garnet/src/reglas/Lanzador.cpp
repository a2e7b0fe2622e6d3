/*
 * A Lanzador keeps the aim apart from the direction of the shot in flight, which is copied from
 * the aim when firing. avanzarDisparo splits time into steps. Each step moves the shot, then asks
 * the Tablero for a contact, then checks the ceiling, then a side rebound. A landing loads the
 * next bubble as the shot. Colours come from rand, seeded in iniciar.
 */
#include "Lanzador.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace garnet {

Punto direccionDeAngulo(float grados) {
  const float t = grados * 3.1415927f / 180.0f;
  return Punto{std::cos(t), std::sin(t), 0.0f};
}

Lanzador::Lanzador(Tablero& tablero) : tablero_(tablero) {
  direccionMira = direccionDeAngulo(anguloMira);
  direccionDisparo = direccionMira;
}

void Lanzador::iniciar() {
  direccionMira = direccionDeAngulo(anguloMira);
  posicionDisparo = Punto{X0, Y0, 0.0f};
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  const int actual = std::rand() % NUM_COLORES;
  colorSiguiente = std::rand() % NUM_COLORES;
  bolaDisparo = std::make_unique<BolaJuego>(&posicionDisparo, colorDeCodigo(actual), 0, 0);
  bolaSiguiente =
      std::make_unique<BolaJuego>(&posicionSiguiente_, colorDeCodigo(colorSiguiente), 0, 0);
  enVuelo = false;
}

void Lanzador::apuntar(int delta) {
  const float nuevo = anguloMira + static_cast<float>(delta);
  // Steps that would leave 5..175 degrees are refused, not clamped: from 90, seventeen steps of +5
  // reach 175 and the next does nothing.
  if (nuevo < 5.0f || nuevo > 175.0f) return;
  anguloMira = nuevo;
  direccionMira = direccionDeAngulo(anguloMira);
}

void Lanzador::disparar() {
  // A press during flight does nothing, and aiming afterwards does not steer the shot.
  if (enVuelo || !bolaDisparo) return;
  anguloDisparo = anguloMira;
  direccionDisparo = direccionMira;
  enVuelo = true;
  anotar(sucesos, Suceso::DISPARO);
}

Vuelo Lanzador::avanzarDisparo(unsigned ms) {
  if (!enVuelo || !bolaDisparo) return Vuelo::Quieto;
  Vuelo v;
  do {
    // A 40 ms frame flies as 16, 16 and 8; a step that lands, wins or loses ends the loop. A 0 ms
    // frame still runs one zero-length step that checks for contact.
    const unsigned paso = std::min(ms, PASO_MAXIMO);
    v = avanzarPaso(paso);
    ms -= paso;
  } while (ms > 0 && v == Vuelo::EnCurso);
  return v;
}

Vuelo Lanzador::avanzarPaso(unsigned ms) {
  const float paso = velocidadDisparo * static_cast<float>(ms);
  posicionDisparo.x += direccionDisparo.x * paso;
  posicionDisparo.y += direccionDisparo.y * paso;
  posicionDisparo.z += direccionDisparo.z * paso;
  // BolaJuego copies the position when built, so each step writes it back into the shot bubble.
  bolaDisparo->x = posicionDisparo.x;
  bolaDisparo->y = posicionDisparo.y;
  bolaDisparo->z = posicionDisparo.z;

  // A level with no bubbles is won by its first landing, although that
  // landing leaves the new bubble on the grid.
  const bool vacio = tablero_.contarBolas() == 0;
  BolaJuego* nueva = nullptr;
  if (const BolaJuego* tocada = tablero_.buscarChoque(posicionDisparo)) {
    nueva = tablero_.pegarJunto(tocada, posicionDisparo, bolaDisparo->color);
    // The loss flag is cleared here, and unlike a landing no new shot is loaded.
    if (tablero_.perdida) {
      tablero_.perdida = false;
      enVuelo = false;
      anotar(sucesos, Suceso::PERDIDO);
      return Vuelo::Perdio;
    }
  } else if (posicionDisparo.y > 9.5f && posicionDisparo.x > 0.0f && posicionDisparo.x < 9.0f) {
    nueva = tablero_.pegarTecho(posicionDisparo, bolaDisparo->color);
  } else {
    // Only a shot moving outwards turns: a step can carry it beyond a
    // limit, and turning it again on the way back would trap it outside the
    // frame, rising for ever.
    const bool fueraDer = posicionDisparo.x >= 8.1f && direccionDisparo.x > 0.0f;
    const bool fueraIzq = posicionDisparo.x <= -0.5f && direccionDisparo.x < 0.0f;
    if (fueraDer || fueraIzq) {
      // Mirrors the angle about the vertical: 60 becomes 120, which flips the sign of x.
      anguloDisparo = 180.0f - anguloDisparo;
      direccionDisparo = direccionDeAngulo(anguloDisparo);
      anotar(sucesos, Suceso::REBOTE);
    }
    return Vuelo::EnCurso;
  }
  tablero_.aterrizar(nueva);
  prepararDisparo();
  // Won when the grid was empty before this landing or is empty after it.
  if (!vacio && tablero_.contarBolas() != 0) return Vuelo::Aterrizo;
  anotar(sucesos, Suceso::GANADO);
  return Vuelo::Gano;
}

void Lanzador::prepararDisparo() {
  posicionDisparo = Punto{X0, Y0, 0.0f};
  // Without a next bubble, colour code 0 is loaded.
  const Color* color = bolaSiguiente ? bolaSiguiente->color : colorDeCodigo(0);
  bolaDisparo = std::make_unique<BolaJuego>(&posicionDisparo, color, 0, 0);
  colorSiguiente = std::rand() % NUM_COLORES;
  bolaSiguiente =
      std::make_unique<BolaJuego>(&posicionSiguiente_, colorDeCodigo(colorSiguiente), 0, 0);
  enVuelo = false;
}

void Lanzador::cambiarVelocidad(float delta) {
  // Clamped rather than refused, so float rounding of 0.01 +- 3 * 0.003 still
  // reaches both ends and never leaves them.
  velocidadDisparo = std::clamp(velocidadDisparo + delta, VELOCIDAD_MIN, VELOCIDAD_MAX);
}

void Lanzador::cambiarColorDisparo(int codigo) {
  // Codes outside 0..5 leave the colour as it is. During flight this changes the colour the shot
  // lands with.
  if (bolaDisparo && colorDeCodigo(codigo)) bolaDisparo->color = colorDeCodigo(codigo);
}

}  // namespace garnet
