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

// Symbols on the bubbles for colour-blind players (the shell's comforts
// draw them): the scene says where each bubble is and of which colour.
class Marcas {
 public:
  virtual ~Marcas() = default;
  virtual bool activas() const = 0;
  // On a bubble of the scene centred at (x, y, z) of the current model-view:
  // it follows the bubble and hides where the bubble is hidden.
  virtual void enBola(const char* color, float x, float y, float z, float radio) = 0;
  // Over everything, at (x, y) of the current model-view (the HUD).
  virtual void encima(const char* color, float x, float y, float radio) = 0;
  // Draws the marks asked for so far.
  virtual void volcar() = 0;
};

// The game screen's picture, in pixels.
constexpr int ANCHO_ESCENA = 800, ALTO_ESCENA = 600;

struct EstadoEscena {
  const Tablero& tablero;
  const Lanzador& lanzador;
  const Partida& partida;
  const Particulas& particulas;
  const Camara& camara;
  const Luz& luz;
  Marcas* marcas = nullptr;  // none: no marks
};

// After every OpenGL video mode: the context is new and holds nothing, so
// the fixed state, the textures and the display lists are made again here,
// once. `imagenes` holds the pictures in load order (archivoTextura); a
// missing one (not valida) leaves its texture out. `base` may be empty.
void iniciarEscena(const std::vector<Pixeles>& imagenes, const std::vector<TrianguloBase>& base);

// Whether the textures and lists made by iniciarEscena are still in the
// current context (a change of window may have made a new one).
bool escenaViva();

// One frame, without the buffer swap (the shell owns the window).
void dibujarEscena(const EstadoEscena& estado);

}  // namespace garnet
