// The game object: window, frame loop, keys and mouse, level progression.
// It owns the board, the HUD, the sky box, the camera, the lights and the
// launcher's wheel model.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CamaraEsferica.h"
#include "CargadorModelo.h"
#include "Escena.h"
#include "FocoLuz.h"
#include "Hud.h"
#include "Mapa.h"
#include "PintorGL.h"
#include "Skybox.h"

class InstanciaJuego {
 public:
  // Where the next event comes from (SDL's queue in the game); false when
  // there is none left.
  using FuenteEventos = std::function<bool(SDL_Event&)>;

  InstanciaJuego();
  virtual ~InstanciaJuego();
  InstanciaJuego(const InstanciaJuego&) = delete;
  InstanciaJuego& operator=(const InstanciaJuego&) = delete;

  // Start-up, frame loop, exit: 0 after a quit, 1 when SDL or the window
  // cannot be set up.
  int ejecutar();
  // Everything before the frame loop: SDL, the window, the first level, the
  // HUD, the sky box and the scene. False (with SDL's message on standard
  // output and its cause on standard error) when SDL or the window cannot
  // be set up.
  bool iniciar();
  // Applies pending events up to the first bound key; true to quit.
  bool procesarEventos(int ms);
  bool procesarEventos(int ms, const FuenteEventos& siguiente);
  void procesarMouse(const SDL_MouseMotionEvent& e);
  // Advances by ms game milliseconds and draws a frame.
  void cuadro(int ms);
  // The rules' half of a frame: the board moves on, and a cleared level
  // is banked and replaced by the next.
  void avanzar(int ms);
  // Draws the frame (needs the window).
  void dibujarCuadro(int ms);
  void cargarNivel(int nivel);
  // The wheel model, the fixed OpenGL state and the pictures.
  void iniciarEscena();
  // Render switches and lights, turning the rig by ms when it turns.
  void luces(int ms);
  // Game milliseconds of `transcurrido` real ones at the time scale.
  int msDeJuego(Uint32 transcurrido) const;

  Uint32 ultimoTick = 0;
  std::unique_ptr<Mapa> mapa;
  std::unique_ptr<Hud> hud;
  std::unique_ptr<Skybox> skybox;
  std::unique_ptr<CamaraEsferica> camara;
  std::unique_ptr<CargadorModelo> lanzador;
  std::vector<FocoLuz*> focos;  // the two lights
  float anguloLuces = 0;
  bool rotarLuces = false;
  float velocidadJuego = 25;
  float velocidadGuardada = 25;
  bool texturas = true;
  bool alambre = false;
  bool sombreadoPlano = false;
  bool iluminacion = true;

  std::string archivoMapas = "data/mapas.xml";
  // A board whose top row was already empty when it was loaded and that no
  // later map can change (no map file, or beyond its last map) is not a
  // cleared level until its top row has held something: counting it would
  // load the same board again in every frame.
  bool vaciaSinMapas = false;

 private:
  bool tecla(SDLKey k);
  void sinVentana();
  std::unique_ptr<FocoLuz> luz0_, luz1_;
  std::unique_ptr<PintorGL> pintor_;
};
