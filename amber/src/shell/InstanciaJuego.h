// The game object: window, frame loop, keys and mouse, level progression.
// It owns the board, the HUD, the sky box, the camera, the lights, the
// launcher's wheel model, the sound and the keys every edition shares (key
// help, colour marks, full screen, camera reset).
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
#include "Settings.h"
#include "Skybox.h"
#include "Sucesos.h"

namespace comforts {
class Comforts;
}
namespace sound {
class Player;
}
class SonidoJuego;

class InstanciaJuego {
 public:
  // Where the next event comes from (SDL's queue in the game); false when
  // there is none left.
  using FuenteEventos = std::function<bool(SDL_Event&)>;

  // `config`: the player's settings (sound, colour marks, full screen);
  // `silencio`: this run starts without sound (--mute).
  explicit InstanciaJuego(settings::Settings config = settings::Settings(), bool silencio = false);
  virtual ~InstanciaJuego();
  InstanciaJuego(const InstanciaJuego&) = delete;
  InstanciaJuego& operator=(const InstanciaJuego&) = delete;

  // Start-up, frame loop, exit: 0 after a quit, 1 when SDL or the window
  // cannot be set up.
  int ejecutar();
  // Everything before the frame loop: SDL, the window (1024 x 768, or full
  // screen, or smaller to fit the desktop, with the picture scaled), the
  // first level, the HUD, the sky box and the scene. False (with SDL's
  // message on standard output and its cause on standard error) when SDL or
  // the window cannot be set up.
  bool iniciar();
  // The audio device: after the first frame is on screen, which need not
  // wait the tens of milliseconds it takes to open.
  void abrirSonido();
  // Applies pending events up to the first bound key; true to quit.
  bool procesarEventos(int ms);
  bool procesarEventos(int ms, const FuenteEventos& siguiente);
  void procesarMouse(const SDL_MouseMotionEvent& e);
  // Advances by ms game milliseconds, voices what happened and draws a
  // frame. While the key help shows the game stands still.
  void cuadro(int ms);
  // The rules' half of a frame: the board moves on, and a cleared level
  // is banked and replaced by the next. What happened is kept for sonar.
  void avanzar(int ms);
  // What happened since the last frame, heard; the sound stands still with
  // the game.
  void sonar();
  // The camera where the game starts it (Home).
  void camaraAlInicio();
  // Draws the frame and shows it (needs the window).
  void dibujarCuadro(int ms);
  void cargarNivel(int nivel);
  // The wheel model, the fixed OpenGL state and the pictures.
  void iniciarEscena();
  // Render switches and lights, turning the rig by ms when it turns.
  void luces(int ms);
  // Game milliseconds of `transcurrido` real ones at the time scale.
  int msDeJuego(Uint32 transcurrido) const;

  // Declared first: the sound and the shared keys keep a reference to it.
  settings::Settings config;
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

  std::unique_ptr<sound::Player> player;
  std::unique_ptr<SonidoJuego> sonido;
  // Made with the window; without one (the tests) the shared keys are off.
  std::unique_ptr<comforts::Comforts> comodidades;

 private:
  bool tecla(SDLKey k);
  void sinVentana();
  std::unique_ptr<FocoLuz> luz0_, luz1_;
  std::unique_ptr<PintorGL> pintor_;
  std::vector<Suceso> sucesos_;  // this frame's, for sonar
  bool teclaPausa_ = false;       // P was pressed this frame
};
