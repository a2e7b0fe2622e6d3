// The OpenGL game screen: its video mode, its start, one step of play and
// drawing, and its input. The state lives for the whole run.
#pragma once

#include <string>

#include "Lanzador.h"
#include "Partida.h"
#include "Tablero.h"

namespace garnet {

extern Partida partida;
extern Tablero tablero;
extern Lanzador lanzador;

// 800 x 600 x 32 OpenGL mode, full screen when `pantallaCompleta`.
void modoVideo();
// A fresh game screen: scene, shot and colour queue, empty grid, score 0.
void iniciarPartida();
void leerNivel(const std::string& archivo);
void pasoPartida();
void eventosPartida();

}  // namespace garnet
