/*
 * Draws the head-up panel in pixel coordinates over the finished 3D picture. The constructor opens
 * the font at three sizes, and text draws nothing for a size that is missing. draw swaps in an
 * orthographic projection and writes the labels, help and messages. It then restores a perspective
 * projection and depth testing but leaves lighting off.
 */
#include "Panel.h"

#include <FTGL/ftgl.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace dolomite {

const char* const HELP_TEXT =
    "Izquierda: rota la flecha en sentido antihorario\n"
    "Derecha: rota la flecha en sentido horario\n"
    "Arriba: dispara la bola\n"
    "+: aumenta la velocidad de simulacion\n"
    "-: disminuye la velocidad de simulacion\n"
    "1: texturas on/off\n"
    "2: wireframe on/off\n"
    "3: facetado/interpolado\n"
    "4: cambia el color de luz\n"
    "w/s/a/d: mueve la fuente de luz\n"
    "l: cargar nivel\n"
    "p: pausa el juego on/off\n"
    "q: salir del juego\n"
    "mouse: mueve camara\n";

namespace {

const char* const FUENTE = "arial.ttf";

std::unique_ptr<FTFont> abrir(unsigned size) {
  auto font = std::make_unique<FTTextureFont>(FUENTE);
  if (font->Error() || !font->FaceSize(size, 72)) return nullptr;
  return font;
}

}  // namespace

HudPanel::HudPanel() {
  normal_ = abrir(30);
  if (normal_) {
    small_ = abrir(15);
    large_ = abrir(45);
  }
  // If either of the other sizes failed, normal_ is dropped, so hasFont reports false.
  if (!small_ || !large_) {
    normal_.reset();
    std::fprintf(stderr, "dolomite: font \"%s\" not loaded: the panel shows no text\n", FUENTE);
  }
}

HudPanel::~HudPanel() = default;

void HudPanel::text(FTFont* font, float x, float y, const char* s) const {
  if (!font) return;
  glLoadIdentity();
  glTranslatef(x, y, 0);
  font->Render(s);
}

void HudPanel::message(const char* s) const {
  glClear(GL_COLOR_BUFFER_BIT);
  text(large_.get(), width * 0.5f - 70, height * 0.5f, s);
}

void HudPanel::draw(const char* colourName, int levelNumber, int points, bool won, bool lost,
                    const Ajustes& a) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit per pixel with the origin at the bottom left, so height - 30 lies near the top.
  glOrtho(0, width, 0, height, 0, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  // Letters stay letters in wire frame too.
  glPushAttrib(GL_POLYGON_BIT);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColor3f(1, 1, 1);

  std::ostringstream speed;
  speed << a.simulationSpeed;
  text(normal_.get(), width - 110, height - 30, ("Nivel: " + std::to_string(levelNumber)).c_str());
  text(normal_.get(), 5, height - 30, ("Puntaje: " + std::to_string(points)).c_str());
  text(normal_.get(), width - 190, 5, ("Velocidad: " + speed.str()).c_str());
  text(normal_.get(), 5, 5, colourName);

  if (a.helpShown) {
    std::istringstream lines(HELP_TEXT);
    std::string line;
    // At height 480 the fourteen help lines run from y = 265 down to 265 - 13 * 17 = 44.
    float y = height * 0.5f + 25;
    while (std::getline(lines, line)) {
      text(small_.get(), 5, y, line.c_str());
      y -= 17;
    }
  }
  // Each message clears the colour buffer first, so a later one replaces an earlier one: losing
  // shows over winning, and winning over pause.
  if (a.pausedFlag) message("Paused");
  if (won) message("GANO !!!");
  if (lost) message("PERDIO !!");

  glPopAttrib();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Both values are floats, so 640 / 480 gives 1.33, not 1.
  gluPerspective(45, width / height, 0.1, 500);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
}

}  // namespace dolomite
