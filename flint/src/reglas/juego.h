// The game around the board and the ball: starting and restarting, pause,
// the render switches, the spot light's settings, the held keys, what each
// key does, and one frame of the rules in their order.
#pragma once

extern bool iniciarJuego;  // set false at every (re)start
extern bool detenido;      // paused
extern bool derechaPressed, izquierdaPressed;
extern bool aPressed, dPressed, wPressed, sPressed, zPressed, xPressed;
extern bool wireFrame, interpolado, textura;
extern int colorLuz;            // 0 white, 1 red, 2 green, 3 blue
extern float position[4];       // spot light position
extern float position2[4];      // spot direction
extern float a;                 // spot cut-off, degrees
extern float duracionIteracion; // milliseconds of the last frame

// The keys the game knows.
enum class Tecla { Q, K, L, Espacio, C, O, P, N, R, T, Arriba, A, D, W, S, Z, X, Derecha, Izquierda, Otra };
// What a key asks of the window.
enum class Orden { Ninguna, Salir, ReiniciarVista };

Orden teclaPresionada(Tecla t);
void teclaSoltada(Tecla t);

// New game at level 1 with score 0.
void iniciarEntornoJuego();
// One frame's light movement by the held keys (a step per frame): W/A/S/D
// move the light 0.01, Z/X narrow/widen its cone 0.5 degrees, within
// CORTE_MINIMO..CORTE_MAXIMO.
void movimientoLuz();

constexpr float CORTE_MINIMO = 0.0f;
constexpr float CORTE_MAXIMO = 90.0f;
// Everything the rules do in one frame of `ms` milliseconds. A long frame is
// played as several steps of at most PASO_MAXIMO, and counts as at most
// FRAME_MAXIMO, so a stall moves the ball as smooth play would.
void pasoJuego(float ms);

constexpr float PASO_MAXIMO = 10.0f;
constexpr float FRAME_MAXIMO = 1000.0f;
// An empty board (a level file that could not be read) is read again at
// most this often.
constexpr float REINTENTO_NIVEL = 1000.0f;
