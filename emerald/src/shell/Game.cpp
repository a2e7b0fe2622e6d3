#include "Game.h"

#include <GL/gl.h>

#include <cstdio>

#include "DisplayCheck.h"
#include "Effects3d.h"
#include "Keys.h"

namespace emerald {

namespace {
const char* const kMessagePictures[3] = {"assets/textures/messages/preparate.png",
                                         "assets/textures/messages/ganaste.png",
                                         "assets/textures/messages/perdiste.png"};

Key keyOf(SDLKey k, int& digit) {
  digit = 0;
  if (k >= SDLK_0 && k <= SDLK_9) {
    digit = k - SDLK_0;
    return Key::Digit;
  }
  if (k >= SDLK_KP0 && k <= SDLK_KP9) {
    digit = k - SDLK_KP0;
    return Key::Digit;
  }
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_o: return Key::O;
    case SDLK_p: return Key::P;
    case SDLK_q: return Key::Q;
    case SDLK_s: return Key::S;
    case SDLK_l: return Key::L;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Other;
  }
}
}  // namespace

// Messages share three pictures loaded once rather than one upload each.
Game::Game(settings::Settings playerSettings, bool mute)
    : flow([this](Message m) -> std::unique_ptr<Animation> {
        const Texture* t = messageTextures[static_cast<int>(m)].get();
        if (!t) return std::make_unique<TimedMessage>(m);
        return std::make_unique<MessageAnimation>(m, t);
      }),
      prefs(std::move(playerSettings)),
      player([&] {
        sound::PlayerOptions o;
        o.edition = "emerald";
        o.settings = &prefs;
        o.mute = mute;
        return o;
      }()) {}

Game::~Game() = default;

bool Game::init() {
  // Without an X server classic SDL would try text-terminal drivers, which
  // paint over the terminal and make no OpenGL window.
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    display::reportNoWindow("emerald");
    return false;
  }
  // A title for the task bar and the window switcher, as the other
  // editions have.
  SDL_WM_SetCaption("Glintara", "Glintara");
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The window, or full screen when the player chose it; on a desktop
  // smaller than 1320 x 768 the largest window of that shape that fits, the
  // same picture scaled.
  comforts = std::make_unique<comforts::Comforts>("emerald", width, height, keyTable(), prefs);
  if (!comforts->openWindow(SDL_HWSURFACE | SDL_OPENGL, bpp)) {
    // Every picture and list below needs the window's GL context.
    display::reportNoWindow("emerald");
    comforts.reset();
    SDL_Quit();
    return false;
  }
  comforts->onSound([this] { player.toggle(); });
  comforts->onHome([this] { flow.resetCamera(); });
  applyGlState();
  initSharedGraphics();
  setupLights();
  flow.muzzleEmitter = &muzzleEmitter();
  flow.sparkEmitter = &sparkEmitter();
  return true;
}

void Game::applyGlState() {
  glClearColor(0.1f, 0.1f, 0.1f, 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glClearDepth(1);
  glViewport(0, 0, width, height);
  glPolygonMode(GL_FRONT_AND_BACK, flow.settings.wireframe ? GL_LINE : GL_FILL);
  glShadeModel(flow.settings.flatShading ? GL_FLAT : GL_SMOOTH);
}

void Game::loadResources() {
  if (!pauseTexture) pauseTexture = std::make_unique<Texture>("assets/textures/messages/pausado.png");
  for (int k = 0; k < 3; ++k)
    if (!messageTextures[k]) messageTextures[k] = std::make_unique<Texture>(kMessagePictures[k]);
  if (!statusPanel) {
    statusPanel = std::make_unique<StatusPanel>(&flow, aspect());
    statusPanel->marks = comforts.get();
  }
  if (!optionsScreen) optionsScreen = std::make_unique<OptionsScreen>();
  if (!cannonModel) {
    cannonTexture = std::make_unique<Texture>("assets/textures/cannon.png");
    cannonModel = std::make_unique<ObjModel>("assets/models/cannon.obj");
    wheelTexture = std::make_unique<Texture>("assets/textures/wheel.png");
    wheelModel = std::make_unique<ObjModel>("assets/models/wheel.obj");
    cannon = {cannonTexture.get(), cannonModel.get(), wheelTexture.get(), wheelModel.get()};
  }
}

void Game::run() {
  welcomeTexture = std::make_unique<Texture>("assets/textures/welcome_screen.png");
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  paintWelcome(*this);
  present();
  loadResources();
  loop([this](const SDL_Event& e) { handleEvent(e); }, [this](float ms) { frame(ms); });
}

// Frames every 16 ms: events, a frame of `frameMs` since the last one, the
// swap, and a sleep for what is left of the 16 ms. Game time is the family's
// clock, which stands still while the key help shows.
void Game::loop(const std::function<void(const SDL_Event&)>& onEvent, const std::function<void(float)>& onFrame) {
  lastTicks_ = static_cast<float>(comforts ? comforts->ticks() : SDL_GetTicks());
  while (flow.running) {
    const Uint32 start = SDL_GetTicks();
    const float t = static_cast<float>(comforts ? comforts->ticks() : start);
    const float frameMs = t - lastTicks_;
    lastTicks_ = t;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // F1, F2, F3, F11 and Home first; the rest with mouse positions in
      // the game's own 1320 x 768.
      if (comforts && comforts->filterEvent(e)) continue;
      onEvent(e);
    }
    onFrame(frameMs);
    present();
    // The first frame is on screen before the audio device is opened.
    if (!soundOpened_) {
      soundOpened_ = true;
      player.open();
    }
    const int wait = frameDelay(static_cast<float>(start), static_cast<float>(SDL_GetTicks()));
    if (wait > 0) SDL_Delay(wait);
  }
  player.close();
  comforts.reset();
  SDL_Quit();
}

void Game::present() {
  if (comforts)
    comforts->present();
  else
    SDL_GL_SwapBuffers();
}

void Game::frame(float frameMs) {
  // Under the key help nothing moves: no update, no idle clock, no effects.
  const bool still = helpShown();
  if (!still) {
    const Uint8* keys = SDL_GetKeyState(nullptr);
    flow.update(frameMs, keys && keys[SDLK_LEFT], keys && keys[SDLK_RIGHT]);
  }
  if (flow.glStateChanged) {
    flow.glStateChanged = false;
    applyGlState();
  }
  sounds.follow(flow.state, still);
  sounds.hear(flow.happenings.take());
  render(still ? 0 : flow.scaled(frameMs), still);
}

void Game::handleEvent(const SDL_Event& e) {
  int digit = 0;
  switch (e.type) {
    case SDL_KEYDOWN: {
      // keyOf fills `digit`: call it before `digit` is read as an argument.
      const Key key = keyOf(e.key.keysym.sym, digit);
      flow.keyDown(key, digit);
      break;
    }
    case SDL_KEYUP:
      flow.keyUp(keyOf(e.key.keysym.sym, digit));
      break;
    case SDL_MOUSEMOTION:
      flow.mouseMotion(e.motion.xrel, e.motion.yrel);
      break;
    case SDL_MOUSEBUTTONDOWN:
      flow.mouseDown(e.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      flow.mouseUp(e.button.button);
      break;
    case SDL_QUIT:
      flow.quit();
      break;
    default:
      break;
  }
}

void Game::render(float dt, bool still) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (flow.state == Welcome)
    paintWelcome(*this);
  else if (flow.state == Options)
    paintOptions(*this);
  else
    paintPlay(*this, dt, still);
}

}  // namespace emerald
