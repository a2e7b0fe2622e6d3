// The OpenGL game screen: its video mode, its start, one step of play and
// drawing, and its input. The state lives for the whole run.
#pragma once

#include <string>

#include "Lanzador.h"
#include "Partida.h"
#include "Particulas.h"
#include "Tablero.h"
#include "Vista.h"

namespace garnet {

extern Partida partida;
extern Tablero tablero;
extern Lanzador lanzador;
extern Particulas particulas;
extern Camara camara;
extern Luz luz;

// 800 x 600 x 32 OpenGL mode, full screen when `pantallaCompleta`.
void modoVideo();
// A fresh game screen: pictures, model and display lists for the new
// context, camera, shot and colour queue, empty grid, score 0.
void iniciarPartida();
void leerNivel(const std::string& archivo);
void pasoPartida();
// The drawing half of a step: the frame, the particles' move over the
// `ms` the step measured, the swap.
void dibujarPartida(unsigned ms);
void eventosPartida();

}  // namespace garnet
