// The fixed OpenGL state of the game and what each frame sets before it
// draws: render switches, lights, and the aim indicator's wheels.
#pragma once

#include <vector>

class CargadorModelo;
class FocoLuz;

struct Interruptores {
  bool texturas = true;
  bool alambre = false;
  bool sombreadoPlano = false;
  bool iluminacion = true;
};

// Clear colour, depth test, colour material, global ambient light, the
// perspective (45 degrees, 4:3, 0.1 to 700).
void iniciarGL();
// The bubble colours' pictures, once a window exists.
void cargarTexturasColores();
// Texturing, wire frame and shading as switched; then the lights, turned
// `anguloLuces` degrees about (1, 1, 0) in view space. Without lighting
// the lights are left alone.
void aplicarInterruptoresYLuces(const Interruptores& s, float anguloLuces,
                                const std::vector<FocoLuz*>& luces);
// The column of four wheels below the launcher, leaning with its angle, in
// the current colour (the board's last bubble; draw them right after it).
void dibujarRuedas(CargadorModelo& lanzador);
