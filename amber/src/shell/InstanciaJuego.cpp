#include "InstanciaJuego.h"

#include <GL/gl.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Comforts.h"
#include "DisplayCheck.h"
#include "LectorMapas.h"
#include "Player.h"
#include "SonidoJuego.h"
#include "Teclas.h"
#include "Texturas.h"
#include "WinPath.h"

namespace {

const float kPasoLanzador = 11.25f;
const float kAnguloMaximo = 22.5f;
const int kAncho = 1024, kAlto = 768;

bool polarSdl(SDL_Event& e) { return SDL_PollEvent(&e) != 0; }

}  // namespace

InstanciaJuego::InstanciaJuego(settings::Settings ajustesJugador, bool silencio)
    : config(std::move(ajustesJugador)),
      camara(std::make_unique<CamaraEsferica>(70, 18, 18, 0)),
      luz0_(std::make_unique<FocoLuz>(GL_LIGHT0, 1, 1, 1, 0.3f, 0.2f, 0.5f)),
      luz1_(std::make_unique<FocoLuz>(GL_LIGHT1, 1, -1, 1, 0.3f, 0.2f, 0.5f)) {
  camaraAlInicio();
  focos = {luz0_.get(), luz1_.get()};
  sound::PlayerOptions opciones;
  opciones.edition = "amber";
  opciones.settings = &config;
  opciones.mute = silencio;
  player = std::make_unique<sound::Player>(opciones);
  sonido = std::make_unique<SonidoJuego>(*player);
}

InstanciaJuego::~InstanciaJuego() {
  if (pintor() == pintor_.get()) fijarPintor(nullptr);
}

void InstanciaJuego::camaraAlInicio() {
  camara->radio = 70;
  camara->fijarOjo(18, 18, 100);
}

int InstanciaJuego::ejecutar() {
  if (!iniciar()) return 1;
  bool salir = false, primero = true;
  while (!salir) {
    // Game time: it stands still while the key help shows.
    const Uint32 ahora = comodidades->ticks();
    const Uint32 transcurrido = ahora - ultimoTick;
    ultimoTick = ahora;
    salir = procesarEventos(msDeJuego(transcurrido));
    cuadro(msDeJuego(transcurrido));
    if (primero) abrirSonido();
    primero = false;
  }
  std::printf("Saliendo...\n");
  std::fflush(stdout);
  return 0;
}

bool InstanciaJuego::iniciar() {
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::printf("Unable to init SDL: %s\n", SDL_GetError());
    sinVentana();
    return false;
  }
  std::atexit(SDL_Quit);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  comodidades = std::make_unique<comforts::Comforts>("amber", kAncho, kAlto, amber::teclas(), config);
  if (!comodidades->openWindow(SDL_OPENGL | SDL_HWSURFACE | SDL_DOUBLEBUF, 32)) {
    std::printf("No se puede generar una ventana en 640x480: %s\n", SDL_GetError());
    comodidades.reset();
    sinVentana();
    return false;
  }
  SDL_WM_SetCaption("Glintara", nullptr);
  comodidades->onSound([this] { player->toggle(); });
  comodidades->onHome([this] { camaraAlInicio(); });
  // The first frame's step is the time since SDL started, as the game has
  // always had it, the time spent opening the window included (the game
  // clock does not count that time).
  ultimoTick = comodidades->ticks() - SDL_GetTicks();
  cargarNivel(0);
  hud = std::make_unique<Hud>();
  hud->textura = cargarTextura("texture.jpg", true);
  skybox = std::make_unique<Skybox>();
  iniciarEscena();
  SDL_EnableKeyRepeat(500, 30);
  std::fflush(stdout);
  return true;
}

// The game's own line on standard output first, then the cause on standard
// error for the player who started it where no window can be opened.
void InstanciaJuego::abrirSonido() { player->open(); }

void InstanciaJuego::sinVentana() {
  std::fflush(stdout);
  display::reportNoWindow("amber");
}

int InstanciaJuego::msDeJuego(Uint32 transcurrido) const {
  const float ms = static_cast<float>(transcurrido) * velocidadJuego;
  // A stall of days at a raised time scale must not overflow.
  if (!(ms < static_cast<float>(INT_MAX))) return INT_MAX;
  return static_cast<int>(ms);
}

bool InstanciaJuego::procesarEventos(int ms) { return procesarEventos(ms, polarSdl); }

bool InstanciaJuego::procesarEventos(int, const FuenteEventos& siguiente) {
  SDL_Event e;
  while (siguiente(e)) {
    // F1, F2, F3, F11 and Home first (they end no poll); mouse motion comes
    // on in the game's own 1024 x 768 when the picture is scaled.
    if (comodidades && comodidades->filterEvent(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        return true;
      case SDL_MOUSEMOTION:
        procesarMouse(e.motion);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_q) return true;
        // A bound key ends the poll: one a frame, the others wait.
        if (tecla(e.key.keysym.sym)) return false;
        break;
      default:
        break;
    }
  }
  return false;
}

bool InstanciaJuego::tecla(SDLKey k) {
  const bool enMarcha = velocidadJuego != 0;
  switch (k) {
    case SDLK_UP:
      if (enMarcha && mapa) mapa->disparar();
      return true;
    case SDLK_DOWN:
      return true;
    case SDLK_LEFT:
      if (enMarcha) {
        if (lanzador && lanzador->angulo + kPasoLanzador <= kAnguloMaximo) {
          lanzador->rotar(kPasoLanzador);
        }
        if (mapa) mapa->apuntarIzquierda();
      }
      return true;
    case SDLK_RIGHT:
      if (enMarcha) {
        if (lanzador && lanzador->angulo - kPasoLanzador >= -kAnguloMaximo) {
          lanzador->rotar(-kPasoLanzador);
        }
        if (mapa) mapa->apuntarDerecha();
      }
      return true;
    case SDLK_p:
      teclaPausa_ = true;
      if (velocidadJuego == 0) {
        velocidadJuego = velocidadGuardada;
      } else {
        velocidadGuardada = velocidadJuego;
        velocidadJuego = 0;
      }
      return true;
    case SDLK_d:
      if (enMarcha) velocidadJuego -= 1;
      return true;
    case SDLK_e:
      if (enMarcha) velocidadJuego += 1;
      return true;
    case SDLK_1:
      luz0_->encendida = !luz0_->encendida;
      return true;
    case SDLK_2:
      luz1_->encendida = !luz1_->encendida;
      return true;
    case SDLK_3:
      rotarLuces = !rotarLuces;
      return true;
    case SDLK_t:
      texturas = !texturas;
      return true;
    case SDLK_w:
      alambre = !alambre;
      return true;
    case SDLK_r:
      sombreadoPlano = !sombreadoPlano;
      return true;
    default:
      return false;
  }
}

void InstanciaJuego::procesarMouse(const SDL_MouseMotionEvent& e) {
  if (e.state & SDL_BUTTON(SDL_BUTTON_RIGHT)) {
    const float a = -250.0f * e.xrel / 640, b = 250.0f * e.yrel / 480;
    const float ex = camara->puntoPedido[0], ey = camara->puntoPedido[1],
                ez = camara->puntoPedido[2];
    const float a1 = ex > 18 ? -a : a;
    const float a2 = ey > 18 ? a1 - b : a1;
    const float a3 = ey <= 0 ? a2 + b : a2;
    float x, y;
    if (ez < 0) {
      x = ex - a;
      y = ey - b;
    } else {
      x = ex + a;
      y = ey + b;
    }
    float z = ez + a3;
    if (x > 90) z -= 1;
    if (y > 90) y = 90;
    if (z > 90) z = 90;
    if (x < -30) x = -30;
    if (y < -30) y = -30;
    if (z < -30) z = -30;
    camara->fijarOjo(x, y, z);
  }
  if (e.state & SDL_BUTTON(SDL_BUTTON_LEFT)) {
    const float b = 250.0f * e.yrel / 480;
    std::printf("Zoom Y =, direncia coordenadas=%g\n", b);
    float radio = camara->radio + b;
    if (radio < 10) radio = 10;
    if (radio >= 220) radio = 220;
    camara->radio = radio;
    camara->fijarOjo(camara->puntoPedido[0], camara->puntoPedido[1], camara->puntoPedido[2]);
  }
}

void InstanciaJuego::cargarNivel(int nivel) {
  InfoMapas info;
  std::unique_ptr<Mapa> anterior = std::move(mapa);
  mapa = leerMapas(archivoMapas, nivel, &info);
  // The burst that cleared the level is still in the air: it goes on over
  // the new board instead of vanishing with the old one.
  if (anterior) {
    for (auto& e : anterior->explosiones) {
      if (e) mapa->explosiones.push_back(std::move(e));
    }
  }
  if (!info.error.empty()) std::fprintf(stderr, "%s\n", info.error.c_str());
  // A new board aims straight up: the wheels turn back with it, or they
  // would show another aim than the shot takes from now on.
  if (lanzador) lanzador->angulo = 0;
  vaciaSinMapas = mapa->filaSuperiorVacia() && nivel >= info.mapas;
}

void InstanciaJuego::avanzar(int ms) {
  mapa->actualizar(ms);
  // The shot fired by this frame's key, too.
  for (const Suceso& s : mapa->tomarSucesos()) sucesos_.push_back(s);
  if (!mapa->filaSuperiorVacia()) {
    vaciaSinMapas = false;
  } else if (!vaciaSinMapas && hud) {
    hud->sumarNivel(mapa->puntos + 10);
    sucesos_.push_back({Suceso::NIVEL});
    cargarNivel(hud->nivel());
  }
}

void InstanciaJuego::sonar() {
  sonido->quieto(velocidadJuego == 0, comodidades && comodidades->helpShown(), teclaPausa_);
  teclaPausa_ = false;
  sonido->oir(sucesos_);
  sucesos_.clear();
}

void InstanciaJuego::cuadro(int ms) {
  // Under the key help nothing moves: not the board, not the bursts' sparks
  // (which fade a little every frame, whatever its length), not the lights.
  const bool ayuda = comodidades && comodidades->helpShown();
  if (!ayuda) avanzar(ms);
  sonar();
  dibujarCuadro(ayuda ? 0 : ms);
}

void InstanciaJuego::iniciarEscena() {
  lanzador = std::make_unique<CargadorModelo>();
  const char* const modelo = "cart_wheel.3ds";
  if (std::FILE* f = winpath::open(modelo, "rb")) {
    std::fclose(f);
    lanzador->cargar(modelo);
  } else {
    std::fprintf(stderr, "No se puede abrir el modelo \"%s\": las ruedas no se dibujan\n", modelo);
  }
  lanzador->construirLista();
  iniciarGL();
  camara->cargarTexturasDestello();
  cargarTexturasColores();
  pintor_ = std::make_unique<PintorGL>();
  pintor_->fijarMarcas(comodidades.get());
  fijarPintor(pintor_.get());
}

void InstanciaJuego::luces(int ms) {
  if (iluminacion && rotarLuces) anguloLuces += ms / 1000.0f * 7.2f;
  aplicarInterruptoresYLuces(Interruptores{texturas, alambre, sombreadoPlano, iluminacion},
                             anguloLuces, focos);
}

void InstanciaJuego::dibujarCuadro(int ms) {
  // The game's own size, whatever the window's: a scaled picture is drawn
  // off screen at this size and shown with bars.
  glViewport(0, 0, kAncho, kAlto);
  glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
  glLoadIdentity();
  camara->mirar();
  luces(ms);
  if (skybox) {
    skybox->dibujar(camara->objetivo.x, camara->objetivo.y, camara->objetivo.z, 470, 470, 470);
  }
  glPushMatrix();
  mapa->dibujar();
  if (lanzador) dibujarRuedas(*lanzador);
  glPopMatrix();
  // The colour marks on the bubbles, before the flare and the HUD go over.
  if (comodidades) comodidades->flushMarks();
  camara->fuenteLuz.z = camara->objetivo.z - 50;
  camara->prepararDestello();
  camara->dibujarDestello();
  camara->calcularFrustum();
  if (hud) {
    hud->fijarPuntos(mapa->puntos);
    hud->dibujar();
  }
  if (comodidades)
    comodidades->present();  // with the key help over it when it shows
  else
    SDL_GL_SwapBuffers();
  std::fflush(stdout);
}
