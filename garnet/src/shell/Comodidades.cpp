#include "Comodidades.h"

#include <memory>

#include "Juego.h"
#include "Pantalla2D.h"
#include "Player.h"
#include "Sonidos.h"
#include "Teclas.h"

namespace garnet {

Sucesos sucesos;

namespace {

// Settings first: the player and the comforts keep a reference to them.
std::unique_ptr<settings::Settings> ajustes_;
std::unique_ptr<sound::Player> reproductor_;
std::unique_ptr<comforts::Comforts> comodidades_;
bool sonidoPedido = false;
// The help quieted the sound (and so must bring it back); not when the game
// was already paused.
bool calladoPorAyuda = false;

class MarcasFamilia : public Marcas {
 public:
  bool activas() const override { return comodidades_ && comodidades_->marksOn(); }
  void enBola(const char* color, float x, float y, float z, float radio) override {
    comodidades_->drawMark3D(color, x, y, z, radio);
  }
  void encima(const char* color, float x, float y, float radio) override {
    comodidades_->drawMark2D(color, x, y, radio);
  }
  void volcar() override { comodidades_->flushMarks(); }
};
MarcasFamilia marcasFamilia;

void abrirSonidoUnaVez() {
  if (sonidoPedido || !reproductor_) return;
  sonidoPedido = true;
  reproductor_->open();
}

void ayudaCambio(bool mostrada) {
  if (!reproductor_) return;
  if (mostrada) {
    calladoPorAyuda = !reproductor_->paused();
    if (calladoPorAyuda) reproductor_->pause(false);
  } else if (calladoPorAyuda) {
    calladoPorAyuda = false;
    reproductor_->resume(false);
  }
}

}  // namespace

void iniciarComodidades(settings::Settings ajustes, bool mudo) {
  ajustes_ = std::make_unique<settings::Settings>(std::move(ajustes));
  reproductor_ = std::make_unique<sound::Player>(sound::PlayerOptions{"garnet", ajustes_.get(), mudo});
  comodidades_ = std::make_unique<comforts::Comforts>("garnet", ANCHO, ALTO, tablaTeclas(), *ajustes_);
  comodidades_->onSound([] { reproductor_->toggle(); });
  // Where a new game starts it: the eye at its start and both angles 0.
  comodidades_->onHome([] { camara = Camara(); });
  partida.pantallaCompleta = comodidades_->fullScreen();
}

void cerrarComodidades() {
  if (reproductor_) reproductor_->close();
  comodidades_.reset();
  reproductor_.reset();
  ajustes_.reset();
}

comforts::Comforts& comodidades() { return *comodidades_; }

SDL_Surface* abrirVentana(Uint32 banderas) { return comodidades_->openWindow(banderas, 32); }

bool filtrarEvento(SDL_Event& e) {
  const bool antes = comodidades_->helpShown();
  const bool usado = comodidades_->filterEvent(e);
  if (comodidades_->helpShown() != antes) ayudaCambio(!antes);
  // F11 flips the game screen's full screen too (one choice for C and F11).
  partida.pantallaCompleta = comodidades_->fullScreen();
  return usado;
}

void mostrar2D() {
  comodidades_->present2D();
  abrirSonidoUnaVez();
}

void mostrarGL() {
  comodidades_->present();
  abrirSonidoUnaVez();
}

void sonar() {
  if (reproductor_) oir(sucesos, *reproductor_);
  else sucesos.clear();
}

Marcas& marcas() { return marcasFamilia; }

}  // namespace garnet
