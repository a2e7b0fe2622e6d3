// Shared pieces of the 2-D screens (menu, result, editor): the video mode,
// fonts and pictures opened through the Windows-style names, text and blits.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

namespace garnet {

constexpr int ANCHO = 800;
constexpr int ALTO = 600;

const SDL_Color BLANCO = {255, 255, 255, 0};
const SDL_Color VERDE = {0, 255, 0, 0};

// 800 x 600 x 32 software-drawn screen: the canvas the screen draws on,
// shown (scaled in full screen) by mostrar(). Null when it cannot be set.
SDL_Surface* modo2D();
// In place of SDL_Flip: the canvas on the screen, with the key help over it
// when it shows.
void mostrar();
// A colour-blind player's mark on a bubble of colour code `codigo` centred at
// (cx, cy), when marks are on.
void marcar(SDL_Surface* pantalla, int codigo, int cx, int cy, int radio);

// TTF_Init for the life of a screen; declared before its fonts so that they
// are closed first.
class SesionTtf {
 public:
  SesionTtf() : ok_(TTF_Init() == 0) {}
  ~SesionTtf() {
    if (ok_) TTF_Quit();
  }
  SesionTtf(const SesionTtf&) = delete;
  SesionTtf& operator=(const SesionTtf&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// The start of the editor and result screens: the video subsystem, the 2-D
// mode and the caption, with a message for each part that fails (`ttf` is
// the screen's own TTF session). Null when the mode cannot be set.
SDL_Surface* abrirPantalla2D(const SesionTtf& ttf);

// A font, closed when it goes out of scope. Null when it cannot be opened.
class Fuente {
 public:
  Fuente(const char* nombre, int tamano);
  ~Fuente();
  Fuente(const Fuente&) = delete;
  Fuente& operator=(const Fuente&) = delete;
  TTF_Font* get() const { return fuente_; }
  explicit operator bool() const { return fuente_ != nullptr; }

 private:
  TTF_Font* fuente_;
};

// A picture, freed when it goes out of scope. Null when it cannot be loaded.
class Imagen {
 public:
  explicit Imagen(const char* nombre);
  ~Imagen();
  Imagen(const Imagen&) = delete;
  Imagen& operator=(const Imagen&) = delete;
  SDL_Surface* get() const { return imagen_; }
  explicit operator bool() const { return imagen_ != nullptr; }

 private:
  SDL_Surface* imagen_;
};

// Both draw nothing when the screen, font or picture is missing.
void dibujarTexto(SDL_Surface* pantalla, const Fuente& fuente, const char* texto,
                  SDL_Color color, int x, int y);
void dibujarImagen(SDL_Surface* pantalla, const Imagen& imagen, int x, int y);
void limpiar(SDL_Surface* pantalla);

// Takes the pending events of a 2-D screen until one ends it. The pointer's
// motion and presses update (x, y); a press also goes to `clic`, which says
// whether it ends the screen; q and closing the window end it too. The
// family's keys (F1 help, F11 ...) are taken first and never reach it.
bool atenderEventos(int& ratonX, int& ratonY, const std::function<bool(int, int)>& clic);

}  // namespace garnet
