/*
 * Holds the game's switches and key flags and runs each frame of the rules. A key press either
 * acts at once (speed, light colour, render modes, pause, new game, fire request) or sets a held
 * flag, which teclaSoltada clears. movimientoLuz and girarCanion read those flags on every frame.
 * pasoJuego cuts a frame into short substeps, and subpaso calls the ball, contact, fall and reload
 * rules in a fixed order.
 */
#include "juego.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "bola.h"
#include "logicaJuego.h"
#include "sucesos.h"

bool iniciarJuego = false;
bool detenido = false;
bool derechaPressed = false, izquierdaPressed = false;
bool aPressed = false, dPressed = false, wPressed = false, sPressed = false;
bool zPressed = false, xPressed = false;
bool wireFrame = false, interpolado = true, textura = true;
int colorLuz = 0;
float position[4] = {0, 0, -1.5f, 1};
float position2[4] = {0, 0, 1, 1};
float a = 30;
float duracionIteracion = 0;

namespace {

float sinTablero = 0;  // milliseconds since the board was found empty or last read

bool* bandera(Tecla t) {
  switch (t) {
    case Tecla::A: return &aPressed;
    case Tecla::D: return &dPressed;
    case Tecla::W: return &wPressed;
    case Tecla::S: return &sPressed;
    case Tecla::Z: return &zPressed;
    case Tecla::X: return &xPressed;
    case Tecla::Derecha: return &derechaPressed;
    case Tecla::Izquierda: return &izquierdaPressed;
    default: return nullptr;
  }
}

// The board is reloaded only after row 0 has stayed empty for REINTENTO_NIVEL ms in total; any
// piece resets the wait.
void recargarSiVacio(float dt) {
  if (!noExistenFichas()) {
    sinTablero = 0;
    return;
  }
  sinTablero += dt;
  if (sinTablero < REINTENTO_NIVEL) return;
  sinTablero = 0;
  cargarMatriz();
}

void subpaso(float dt) {
  // pasoBola runs first, so the rebound flagged by the previous substep's mover mirrors the flight
  // before this step's move is set.
  pasoBola(dt);
  if (!detenido) girarCanion(dt, derechaPressed, izquierdaPressed);
  recargarSiVacio(dt);
  if (sigueJuego) {
    atenderDisparo();
    contactoTecho();
  }
  avanzarCaida(dt, velocidadJuego);
  // A ball placed here has llego set, so mover below leaves it where it was placed.
  contactoFichas();
  if (!llego && !detenido) {
    rebote = bola.mover();
    if (rebote) anotar(Suceso::Rebote);
  }
}

}  // namespace

void iniciarEntornoJuego() {
  // A game paused when it ended goes on unpaused.
  if (detenido) anotar(Suceso::Reanuda);
  iniciarJuego = false;
  sigueJuego = true;
  detenido = false;
  perd = false;
  gan = false;
  llego = true;
  esperandoSalida = true;
  rebote = false;
  nivel = 1;
  puntaje = 0;
  traslado = Vector2D(0, 0);
  canionVector = Vector2D(0, 0.4f);
  direccion = Vector2D(3, 1);
  bola = bolaObj(SALIDA_X, SALIDA_Y, velocidadJuego * 3, velocidadJuego * 1);
  bolaSig = bolaObj(SALIDA_X, SALIDA_Y, -0.01f, 0.01f);
  tcaida = 0;
  cayendo = false;
  sinTablero = 0;
  // Forgetting the last notice lets a level file's problem print again for the new game.
  olvidarAvisos();
  // crearMatriz must come before cargarMatriz: it empties the grid and sets the unusable cells,
  // and the file is then read over them.
  crearMatriz();
  cargarMatriz();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  colorBola = std::rand() % 4 + 1;
  // The first shot and the first shown colour are the same.
  siguienteColorBola = colorBola;
  direccion.normalise();
}

Orden teclaPresionada(Tecla t) {
  switch (t) {
    case Tecla::Q: return Orden::Salir;
    case Tecla::K:
      // Speed rises 0.05 while below 0.4: from 0.18 it goes to 0.23, 0.28, 0.33, 0.38, then 0.43,
      // and stops there.
      if (velocidadJuego < 0.4f) velocidadJuego += 0.05f;
      break;
    case Tecla::L:
      if (velocidadJuego > 0.02f) velocidadJuego -= 0.01f;
      break;
    case Tecla::Espacio: colorLuz = (colorLuz + 1) % 4; break;
    case Tecla::C: interpolado = !interpolado; break;
    case Tecla::O: wireFrame = !wireFrame; break;
    case Tecla::P:
      detenido = !detenido;
      anotar(detenido ? Suceso::Pausa : Suceso::Reanuda);
      break;
    case Tecla::N:
      // N starts a new game only once the current one is over.
      if (!sigueJuego) iniciarEntornoJuego();
      break;
    case Tecla::R: return Orden::ReiniciarVista;
    case Tecla::T: textura = !textura; break;
    // Up only asks for a shot; atenderDisparo fires it once the ball has landed.
    case Tecla::Arriba: esperandoSalida = false; break;
    default:
      if (bool* b = bandera(t)) *b = true;
      break;
  }
  return Orden::Ninguna;
}

void teclaSoltada(Tecla t) {
  if (bool* b = bandera(t)) *b = false;
}

void movimientoLuz() {
  const float paso = 0.01f;
  // The light and its spot direction shift by the same step.
  if (sPressed) position[1] -= paso, position2[1] -= paso;
  if (aPressed) position[0] -= paso, position2[0] -= paso;
  if (dPressed) position[0] += paso, position2[0] += paso;
  if (wPressed) position[1] += paso, position2[1] += paso;
  // The cone's cut-off stays where GL takes it: past 90 degrees GL refuses
  // it and keeps the last one, so the keys would seem dead on the way back.
  if (zPressed) a = std::max(a - 0.5f, CORTE_MINIMO);
  if (xPressed) a = std::min(a + 0.5f, CORTE_MAXIMO);
}

void pasoJuego(float ms) {
  duracionIteracion = ms;
  movimientoLuz();
  // A 35 ms frame runs substeps of 10, 10, 10 and 5. Negative times count as 0, and a frame of 0
  // still runs one substep of 0, because the loop tests after the step.
  float resto = std::clamp(ms, 0.0f, FRAME_MAXIMO);
  do {
    const float paso = std::min(resto, PASO_MAXIMO);
    subpaso(paso);
    resto -= paso;
  } while (resto > 0);
}
