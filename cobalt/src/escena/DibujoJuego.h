// Drawing of the game: boards, bubbles, launcher, next-bubble box, score
// digits, the bursts' particles and the end screen.
#pragma once

#include "Burbuja.h"
#include "FinPartida.h"
#include "Jugador.h"
#include "Nivel.h"

// Loads the game's models and pictures; call once with a GL context.
void iniciarDibujoJuego();

// A bubble at its place, scaled by (sx, sy, sz) and by its radius.
void dibujarBurbuja(const Burbuja& b, float sx = 1, float sy = 1, float sz = 1);
// One player's board in the player's frame.
void dibujarJugador(const Jugador& j, bool texturas);
// The bursts' particles, the background, then the boards or, once a player
// has finished, the end screen (the other player's bursts go on under it).
void dibujarNivel(const Nivel& n, bool texturas);
// The particles of every burst in the players' effect lists, in the camera
// frame; drawn before anything but the sun and the orbiting models.
void dibujarExplosiones(const Nivel& n);
void dibujarFin(const FinPartida& f);
// The 3-D score beside a board.
void dibujarPuntaje(int puntaje);
// The walls, ceiling and floor around a grid `ancho` x `alto` units, and
// the red limit line when asked; the boxes are shared by every board and
// the level editor.
void dibujarParedes(float ancho, float alto, bool texturas, bool conLinea);
// The walls, ceiling, limit line and floor around a board.
void DrawScenario(float paredIzqX, float paredDerX, float techoY, bool texturas);
