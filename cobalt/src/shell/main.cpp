// Edition cobalt: start-up, the frame loop with its three states (menu, game,
// level editor), the clock and time scale, and every key and mouse binding.
// Beside the game's own keys: F1 key help, F2 sound, F3 colour marks, F11
// full screen or window, Home camera back to its start (the comforts).
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Calidad.h"
#include "Comforts.h"
#include "CommandLine.h"
#include "DibujoJuego.h"
#include "DisplayCheck.h"
#include "EditorNivel.h"
#include "Escena.h"
#include "HeapTuning.h"
#include "Interfaz.h"
#include "Marcas.h"
#include "Menu.h"
#include "Nivel.h"
#include "PantallaOriginal.h"
#include "Player.h"
#include "Settings.h"
#include "SoundEvent.h"
#include "Teclas.h"
#include "Voces.h"
#include "XMLManager.h"

namespace {

const int ANCHO = pantalla::ANCHO_VENTANA, ALTO = pantalla::ALTO_VENTANA;

int estadoDelJuego = 0;  // 0 menu, 1 game, 3 level editor
MENU* menu = nullptr;
HUD* hud = nullptr;
Nivel* nivel = nullptr;
XMLManager* Reader = new XMLManager();
SDL_Surface* window = nullptr;
SDL_Event event;
Uint8* keys = nullptr;
bool teclas[9] = {false};
bool dispararJug1 = false, dispararJug2 = false;
bool leftClickPressed = false, rightClickPressed = false;
double speedAccelerator = 2.0;
unsigned iniTicks = 0, finTicks = 0;
unsigned TIME_ELAPSED_REAL = 0, TIME_ELAPSED = 0;
int sleeptime = 0;
int ZOOM_OUT = 40;
float x = 0, y = 0, z = 0;
float lx = 0, ly = 0, lz = -1;
float angle = 0;
int radioSol = 30;
float fraction = 0.1f;
bool texturas = true;
int RenderMode = 0;
int ShadeMode = 1;
const bool JUGADOR_1 = true;
const bool JUGADOR_2 = false;
float titaAstronauta = 0;

// Frame-loop locals.
bool pause = false;
EditorNivel* editor = nullptr;
PauseSign* pauseSign = nullptr;
float anguloLuz = 0;

// The player's choices (sound, marks, full screen), the window and the family
// keys, the sound and what voices the game into it.
settings::Settings* ajustes = nullptr;
comforts::Comforts* comodidades = nullptr;
sound::Player* sonido = nullptr;
voces::Voces* voz = nullptr;

// The game's clock: stands still while the key help shows.
unsigned ahora() { return comodidades->ticks(); }

Nivel* init(bool dosJugadores, const char* archivo) {
  nivel = Reader->GameFromXML(archivo, dosJugadores);
  return nivel;
}

void salir(int estado) {
  if (sonido) sonido->close();
  SDL_Quit();
  std::exit(estado);
}

void volverCamara();

void iniciarVideo() {
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    // No window system answers: no video mode can follow (SDL's GL calls
    // would fault without a video driver), so say why once and stop.
    display::reportNoWindow("cobalt");
    salir(1);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Full screen unless the player chose a window (F11) last time; a desktop
  // that refuses full screen gets the game in a window. Where the screen is
  // not 1240 x 700 the picture is scaled to it, its shape kept.
  comodidades = new comforts::Comforts("cobalt", ANCHO, ALTO, cobalt::teclas(), *ajustes, true);
  comodidades->onHome(volverCamara);
  comodidades->onSound([] { sonido->toggle(); });
  SDL_WM_SetCaption("Glintara", "Glintara");
  window = comodidades->openWindow(SDL_HWSURFACE | SDL_OPENGL | SDL_FULLSCREEN);
  if (!window) {
    std::fprintf(stderr, "[Video Error]: %s\n", SDL_GetError());
    salir(1);
  }
}

// Home: the camera where a game starts it (the drag's angle too, so that the
// next drag turns from there).
void volverCamara() {
  x = y = z = 0;
  lx = ly = 0;
  lz = -1;
  angle = 0;
}

// Keys held and shots asked for belong to the game they were pressed in.
void soltarTodo() {
  for (bool& t : teclas) t = false;
  dispararJug1 = dispararJug2 = false;
}

void volverAlMenu() {
  x = y = z = lx = ly = 0;
  lz = -1;
  RenderMode = 0;
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  hud->SetWireFrameOnOff(false);
  ShadeMode = 1;
  glShadeModel(GL_SMOOTH);
  hud->SetFacetadoInterpolado(false);
  texturas = true;
  hud->SetTexturasOnOff(true);
  estadoDelJuego = 0;
  soltarTodo();
  delete menu;
  menu = new MENU();
  delete editor;
  editor = nullptr;
}

void empezarJuego() {
  estadoDelJuego = 1;
  soltarTodo();
  finTicks = iniTicks = ahora();
  delete nivel;
  nivel = nullptr;
  init(menu->GetCantJug(), menu->GetDificultad());
  voz->nuevoNivel();
  if (menu->GetCantJug()) {
    radioSol = 50;
    ZOOM_OUT = 60;
  } else {
    radioSol = 30;
    ZOOM_OUT = 40;
  }
  lx = ly = 0;
  lz = -1;
  x = y = z = 0;
}

void colorDeLuz(float r, float g, float b, int colorHud) {
  luz_color[0] = r;
  luz_color[1] = g;
  luz_color[2] = b;
  hud->SetColorLuz(colorHud);
}

void teclaEnJuego(SDLKey k) {
  switch (k) {
    case SDLK_q: salir(0); break;
    case SDLK_a: teclas[0] = true; break;
    case SDLK_d: teclas[2] = true; break;
    case SDLK_LEFT: teclas[5] = true; break;
    case SDLK_RIGHT: teclas[6] = true; break;
    case SDLK_m: teclas[7] = true; break;
    case SDLK_n: teclas[8] = true; break;
    case SDLK_g:
      if (estadoDelJuego == 1 && nivel) voz->oirGuardado(Reader->GameToXML(nivel));
      else if (estadoDelJuego == 3 && editor) voz->oirGuardado(editor->saveLvl(ahora()));
      break;
    case SDLK_h: GAME_HIGH_QUALITY = !GAME_HIGH_QUALITY; break;
    case SDLK_SPACE: volverAlMenu(); break;
    case SDLK_t:
      if (estadoDelJuego == 1) {
        texturas = !texturas;
        hud->SetTexturasOnOff(texturas);
        if (nivel) nivel->setTexturas(texturas);
      }
      break;
    case SDLK_r:
      if (estadoDelJuego == 1) {
        RenderMode = 1 - RenderMode;
        glPolygonMode(GL_FRONT_AND_BACK, RenderMode ? GL_LINE : GL_FILL);
        hud->SetWireFrameOnOff(RenderMode == 1);
      }
      break;
    case SDLK_f:
      if (estadoDelJuego == 1) {
        ShadeMode = 1 - ShadeMode;
        glShadeModel(ShadeMode ? GL_SMOOTH : GL_FLAT);
        hud->SetFacetadoInterpolado(ShadeMode == 0);
      }
      break;
    case SDLK_p:
      pause = !pause;
      if (nivel) nivel->setPause(pause);
      voz->pausar(pause, true);
      break;
    case SDLK_1: colorDeLuz(1, 1, 1, 0); break;
    case SDLK_2: colorDeLuz(1, 0, 0, 2); break;
    case SDLK_3: colorDeLuz(0, 1, 0, 3); break;
    case SDLK_4: colorDeLuz(0, 0, 1, 1); break;
    default: break;
  }
}

void soltarTecla(SDLKey k) {
  switch (k) {
    case SDLK_a: teclas[0] = false; break;
    case SDLK_d: teclas[2] = false; break;
    case SDLK_LEFT: teclas[5] = false; break;
    case SDLK_RIGHT: teclas[6] = false; break;
    case SDLK_m: teclas[7] = false; break;
    case SDLK_n: teclas[8] = false; break;
    default: break;
  }
}

void frameMenu() {
  while (SDL_PollEvent(&event)) {
    if (comodidades->filterEvent(event)) continue;
    if (event.type == SDL_QUIT) salir(0);
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
        MENU::clicEnEditor(event.button.x, event.button.y)) {
      estadoDelJuego = 3;
      ZOOM_OUT = 40;
      delete editor;
      editor = new EditorNivel();
      voz->oir(voces::Suceso::MenuElige);
    }
    keys = SDL_GetKeyState(nullptr);
    if (event.type != SDL_KEYDOWN) continue;
    // The pressed key is taken from the event: a quick tap whose release is
    // already queued must not be lost.
    switch (event.key.keysym.sym) {
      case SDLK_DOWN: menu->MoveCursorDown(); voz->oir(voces::Suceso::MenuMueve); break;
      case SDLK_UP: menu->MoveCursorUp(); voz->oir(voces::Suceso::MenuMueve); break;
      case SDLK_SPACE: empezarJuego(); voz->oir(voces::Suceso::MenuElige); break;
      case SDLK_q: salir(0); break;
      case SDLK_RIGHT: menu->MoveSecondaryCursor("der"); voz->oir(voces::Suceso::MenuMueve); break;
      case SDLK_LEFT: menu->MoveSecondaryCursor("izq"); voz->oir(voces::Suceso::MenuMueve); break;
      default: break;
    }
  }
  const unsigned t = ahora();
  TIME_ELAPSED_REAL = t - iniTicks;
  iniTicks = t;
  // The decorations lose speed every frame, not every millisecond: they stay
  // as they are while the key help shows.
  if (!comodidades->helpShown()) menu->actualizar(TIME_ELAPSED_REAL);
  dibujarMenu(*menu);
  TheLighter(TIME_ELAPSED_REAL, texturas);
}

void eventosJuego() {
  while (SDL_PollEvent(&event)) {
    if (comodidades->filterEvent(event)) continue;
    keys = SDL_GetKeyState(nullptr);
    const bool jugando = !pause && estadoDelJuego == 1 && !comodidades->helpShown();
    if (keys[SDLK_UP] && jugando) dispararJug1 = true;
    if (keys[SDLK_w] && jugando) dispararJug2 = true;
    switch (event.type) {
      case SDL_QUIT: salir(0); break;
      case SDL_KEYDOWN:
        if (jugando && event.key.keysym.sym == SDLK_UP) dispararJug1 = true;
        if (jugando && event.key.keysym.sym == SDLK_w) dispararJug2 = true;
        teclaEnJuego(event.key.keysym.sym);
        if (estadoDelJuego == 0) return;
        break;
      case SDL_KEYUP: soltarTecla(event.key.keysym.sym); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_WHEELUP && estadoDelJuego == 1 && z > -30) {
          z -= fraction * lz + 2;
        } else if (event.button.button == SDL_BUTTON_WHEELDOWN && estadoDelJuego == 1 && z < 80) {
          z += fraction * lz + 2;
        } else if (event.button.button == SDL_BUTTON_RIGHT || event.button.button == SDL_BUTTON_LEFT) {
          const bool izquierdo = event.button.button == SDL_BUTTON_LEFT;
          (izquierdo ? leftClickPressed : rightClickPressed) = true;
          if (estadoDelJuego == 3 && editor) {
            int xo, yo;
            pantalla::escenaAOriginal(event.button.x, event.button.y, xo, yo);
            voz->oirClic(editor->mouseInput(xo, yo, izquierdo));
          }
        }
        break;
      case SDL_MOUSEBUTTONUP:
        rightClickPressed = leftClickPressed = false;
        break;
      case SDL_MOUSEMOTION:
        if (estadoDelJuego != 1) break;
        if (rightClickPressed) {
          angle += event.motion.xrel / 200.0f;
          lx = std::sin(angle);
          lz = -std::cos(angle);
          ly -= event.motion.yrel / 400.0f;
        }
        if (leftClickPressed) {
          anguloLuz += event.motion.xrel * 6 * 3.1416f / 1240;
          luz_position2[0] = std::sin(anguloLuz) * radioSol;
          luz_position2[1] = luz_position2[1] - radioSol * event.motion.yrel / 700.0f;
          luz_position2[2] = std::cos(anguloLuz) * radioSol;
          luz_position2[3] = 1;
        }
        break;
      default: break;
    }
  }
}

void dormir() {
  double resto = 16.666666 - static_cast<double>(finTicks - iniTicks);
  sleeptime = static_cast<int>(resto);
  if (sleeptime < 1) sleeptime = 0;
  SDL_Delay(static_cast<Uint32>(sleeptime));
}

void frameJuego() {
  eventosJuego();
  if (estadoDelJuego == 0) return;
  // While the key help shows nothing moves: only the picture is drawn again.
  const bool quieto = comodidades->helpShown();
  if (teclas[7] && speedAccelerator < 4.0 && !quieto) {
    speedAccelerator += 0.01;
    if (speedAccelerator > 4.0) speedAccelerator = 4.0;
    hud->SetVelocidad(static_cast<float>(speedAccelerator));
  }
  if (teclas[8] && speedAccelerator > 0.1 && !quieto) {
    speedAccelerator -= 0.01;
    hud->SetVelocidad(static_cast<float>(speedAccelerator));
  }
  glTranslatef(0, 1, z - ZOOM_OUT);
  gluLookAt(0, 0, 0, lx, ly, lz, 0, 1, 0);
  finTicks = ahora();
  if (pause) {
    TIME_ELAPSED = TIME_ELAPSED_REAL = 0;
    pauseSign->draw(texturas);
  } else {
    TIME_ELAPSED_REAL = finTicks - iniTicks;
    TIME_ELAPSED = static_cast<unsigned>(TIME_ELAPSED_REAL * speedAccelerator);
  }
  TheLighter(TIME_ELAPSED_REAL, texturas);
  if (estadoDelJuego == 1) {
    titaAstronauta += TIME_ELAPSED * 360.0f / 80000;
    drawAstronauta(titaAstronauta, texturas);
    drawSatellite(titaAstronauta, texturas);
    if (nivel && !quieto) {
      nivel->actualizarPosicion(TIME_ELAPSED);
      if (teclas[5]) nivel->moverLanzador(TIME_ELAPSED_REAL, true, JUGADOR_1);
      if (teclas[6]) nivel->moverLanzador(TIME_ELAPSED_REAL, false, JUGADOR_1);
      if (teclas[0]) nivel->moverLanzador(TIME_ELAPSED_REAL, true, JUGADOR_2);
      if (teclas[2]) nivel->moverLanzador(TIME_ELAPSED_REAL, false, JUGADOR_2);
      if (dispararJug1) {
        dispararJug1 = false;
        nivel->disparar(JUGADOR_1);
      }
      if (dispararJug2) {
        dispararJug2 = false;
        nivel->disparar(JUGADOR_2);
      }
      voz->oirNivel(*nivel);
    }
    if (nivel) dibujarNivel(*nivel, texturas);
    comodidades->flushMarks();
    hud->draw();
    dormir();
    iniTicks = finTicks;
  } else if (estadoDelJuego == 3) {
    TIME_ELAPSED_REAL = finTicks - iniTicks;
    iniTicks = finTicks;
    dibujarEditor(*editor, ahora());
    comodidades->flushMarks();
    hud->drawEditMode();
    dormir();
  }
}

// Sounds stop quietly while the key help shows, and while the menu is up
// with the game's pause still set; P pauses and resumes with its cues.
void ajustarPausaDelSonido() {
  voz->pausar(voces::sonidoEnPausa(pause, estadoDelJuego == 0, comodidades->helpShown()), false);
}

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const options::CommandLine linea = options::read("cobalt", argc, argv);
  if (!linea.play) return linea.status;
  const bool mudo = linea.mute;
  static settings::Settings elegido = settings::Settings::loadDefault();
  ajustes = &elegido;
  static sound::Player jugadorDeSonido({"cobalt", ajustes, mudo});
  sonido = &jugadorDeSonido;
  static voces::Voces vocesDelJuego(jugadorDeSonido);
  voz = &vocesDelJuego;
  iniciarVideo();
  menu = new MENU();
  RenderMode = 0;
  ShadeMode = 1;
  pauseSign = new PauseSign();
  iniTicks = ahora();
  iniciarEscena();  // also the fixed OpenGL state
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  hud = new HUD();
  iniciarDibujoJuego();
  iniciarInterfaz();
  usarMarcas(comodidades);
  bool primerCuadro = true;
  for (;;) {
    // The picture is drawn at the game's own size even when the window is
    // another (full screen on a larger desktop): the comforts scale it.
    glViewport(0, 0, ANCHO, ALTO);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    if (estadoDelJuego == 0) frameMenu();
    else frameJuego();
    ajustarPausaDelSonido();
    comodidades->present();
    if (primerCuadro) {
      // The audio device opens once the first picture is up, not before it.
      sonido->open();
      primerCuadro = false;
    }
  }
}
