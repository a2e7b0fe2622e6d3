// What the OpenGL game screen draws: camera and light, the launcher base,
// the floor, the burst particles, the aim line and the shot, the grid
// bubbles, the textured frame and the HUD strip. It reads the game's state
// and never changes it.
#pragma once

#include <vector>

#include "Geometria.h"
#include "Lanzador.h"
#include "Partida.h"
#include "Particulas.h"
#include "Tablero.h"
#include "Texturas.h"
#include "Vista.h"

namespace garnet {

struct EstadoEscena {
  const Tablero& tablero;
  const Lanzador& lanzador;
  const Partida& partida;
  const Particulas& particulas;
  const Camara& camara;
  const Luz& luz;
};

// After every OpenGL video mode: the context is new and holds nothing, so
// the fixed state, the textures and the display lists are made again here,
// once. `imagenes` holds the pictures in load order (archivoTextura); a
// missing one (not valida) leaves its texture out. `base` may be empty.
void iniciarEscena(const std::vector<Pixeles>& imagenes, const std::vector<TrianguloBase>& base);

// One frame, without the buffer swap (the shell owns the window).
void dibujarEscena(const EstadoEscena& estado);

}  // namespace garnet
