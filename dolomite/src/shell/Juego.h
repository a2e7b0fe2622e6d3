// The program around the level: the window, the start-up, the events of a
// frame, the clock, the drawing, and the level chooser.
#pragma once

#include <GL/gl.h>

#include <memory>
#include <string>

#include "Ajustes.h"
#include "Level.h"

namespace dolomite {

class MarcoGL;
class HudPanel;

struct Juego {
  Juego();
  ~Juego();

  // SDL, the 640 x 480 OpenGL window "Glintara" and GLUT (for the
  // spheres). False, with the reason in one line on standard error, when
  // there is no window.
  bool abrirVentana(int& argc, char** argv);
  // Releases what lives in the OpenGL context (display lists, textures, the
  // panel's fonts) while it exists, then closes the window and SDL.
  void cerrarVentana();
  // The scene's state, the brick picture, the frame model ("marco2.obj":
  // the process ends if it cannot be read), the panel's font.
  void iniciar();

  // One pass of the frame loop: events, the clock, the rules, the drawing.
  void cuadro();
  void procesarEventos();
  void avanzar();
  void dibujar();

  // Key l: the chooser, then the chosen file as a new level.
  void chooseLevel();
  // Replaces the level by the one in the file; false (the level kept, the
  // reason on standard error) when the file cannot be read as a level.
  bool cargarNivel(const std::string& archivo);

  Ajustes ajustes;
  CameraState camera;
  RelojSimulado reloj;
  std::unique_ptr<Level> currentLevel;
  std::unique_ptr<MarcoGL> marco;
  GLuint brickTexture = 0;
  std::unique_ptr<HudPanel> panel;
  unsigned lastTick = 0;

 private:
  bool ventanaAbierta_ = false;
};

}  // namespace dolomite
