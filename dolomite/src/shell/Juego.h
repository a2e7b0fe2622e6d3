// The program around the level: the window, the start-up, the events of a
// frame, the clock, the drawing, and the level chooser.
#pragma once

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "Ajustes.h"
#include "Level.h"
#include "Settings.h"
#include "Sucesos.h"

namespace comforts {
class Comforts;
}
namespace sound {
class Player;
}

namespace dolomite {

class MarcoGL;
class HudPanel;
class SonidoJuego;

struct Juego {
  // `config`: the player's settings (sound, colour marks, full screen);
  // `silencio`: this run starts without sound (--mute).
  explicit Juego(settings::Settings config = settings::Settings(), bool silencio = false);
  ~Juego();

  // SDL, the 640 x 480 OpenGL window "Glintara" (or full screen, or smaller
  // to fit the desktop, with the picture scaled) and GLUT (for the spheres).
  // False, with the reason in one line on standard error, when there is no
  // window.
  bool abrirVentana(int& argc, char** argv);
  // The audio device: after the first frame is on screen, which need not
  // wait the tens of milliseconds it takes to open.
  void abrirSonido();
  // Releases what lives in the OpenGL context (display lists, textures, the
  // panel's fonts) while it exists, then closes the sound, the window and SDL.
  void cerrarVentana();
  // The scene's state, the brick picture, the frame model ("marco2.obj":
  // the process ends if it cannot be read), the panel's font.
  void iniciar();

  // One pass of the frame loop: events, the clock, the rules, the sound,
  // the drawing.
  void cuadro();
  void procesarEventos();
  void avanzar();
  // What happened in play, heard; the sound stands still with the game.
  void sonar();
  void dibujar();
  // Shows the frame drawn: the colour marks, the key help (F1), the picture
  // scaled when the window is not 640 x 480.
  void presentar();

  // Key l: the chooser, then the chosen file as a new level.
  void chooseLevel();
  // Replaces the level by the one in the file; false (the level kept, the
  // reason on standard error) when the file cannot be read as a level.
  bool cargarNivel(const std::string& archivo);

  // Declared first: what follows keeps a reference to it.
  settings::Settings config;
  Ajustes ajustes;
  CameraState camera;
  RelojSimulado reloj;
  std::unique_ptr<Level> currentLevel;
  std::unique_ptr<MarcoGL> marco;
  GLuint brickTexture = 0;
  std::unique_ptr<HudPanel> panel;
  unsigned lastTick = 0;
  std::unique_ptr<sound::Player> player;
  std::unique_ptr<SonidoJuego> sonido;
  std::unique_ptr<comforts::Comforts> comodidades;

 private:
  bool ventanaAbierta_ = false;
  std::vector<Suceso> sucesos_;  // the shell's own: levels picked or refused
};

}  // namespace dolomite
