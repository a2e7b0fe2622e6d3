/*
 * Runs the game's rules. frame splits simulated time into short steps, each an advance of the
 * moving parts followed by interact. interact lands the shot on the board, reloads the magazine
 * and tests for a win or a loss. What happens is noted in a bounded list, which tomarSucesos hands
 * over and clears.
 */
#include "Level.h"

#include <algorithm>

#include "ArchivoNivel.h"

namespace dolomite {

Level::Level(Azar azar) : reserva(&arrow, std::move(azar)) {
  board.addRow();
  reserva.reload();
  activeBall = reserva.current();
}

Level::Level(const DatosNivel& datos, Azar azar) : reserva(&arrow, std::move(azar)) {
  levelNumber = datos.levelNumber;
  for (int k = 0; k < datos.rows; ++k) {
    board.addRow();
    for (int i = 0; i < TechoH::cellsInRow(k); ++i)
      if (datos.balls[k][i])
        board.place(k, i, std::make_shared<Bola>(*datos.balls[k][i], TechoH::centreOf(k, i)));
  }
  reserva.reload();
  activeBall = reserva.current();
}

void Level::frame(int ms) {
  ms = std::min(ms, MAX_FRAME);
  // Runs at least once, so a zero-length frame still applies the rules.
  do {
    const int step = std::min(ms, MAX_STEP);
    advance(step);
    interact();
    ms -= step;
  } while (ms > 0);
}

void Level::advance(int ms) {
  if (state != PLAYING) return;
  arrow.advance(ms);
  activeBall->advance(ms);
  reserva.advance(ms);
  falling.advance(ms);
}

void Level::interact() {
  if (rightWall.rebound(*activeBall)) anotar({Suceso::REBOTE});
  if (leftWall.rebound(*activeBall)) anotar({Suceso::REBOTE});
  if (board.touches(*activeBall)) {
    // A landing that bursts nothing is a PEGADA. Falls are noted only after a burst, since only a
    // burst cuts balls loose.
    const Aterrizaje a = board.attach(activeBall);
    if (a.estallidas > 0) {
      anotar({Suceso::ESTALLIDO, a.estallidas});
      if (a.caidas > 0) anotar({Suceso::CAIDA, a.caidas});
    } else {
      anotar({Suceso::PEGADA});
    }
    reserva.reload();
    // The ball in play becomes the magazine's current ball, which the arrow receives once the
    // reload ends.
    activeBall = reserva.current();
  }
  falling.interact();
  // Only a game in play is won or lost: a paused game stays paused.
  if (state != PLAYING) return;
  // Lost when the lowest row's edge hangs below the floor line; won when trimming has left no
  // rows.
  if (floor.y > board.bottom()) state = LOST;
  if (board.top() == 0) state = WON;
  if (state == LOST) anotar({Suceso::PERDIDO});
  if (state == WON) anotar({Suceso::GANADO});
}

void Level::handleEvent(const Evento& e) {
  if (state == PLAYING || e.tipo == Evento::TECLA_ARRIBA) {
    const bool cargada = arrow.loaded != nullptr;
    arrow.handleEvent(e);
    if (cargada && !arrow.loaded) anotar({Suceso::DISPARO});
  }
}

std::vector<Suceso> Level::tomarSucesos() {
  std::vector<Suceso> s;
  s.swap(sucesos_);
  return s;
}

void Level::anotar(Suceso s) {
  if (sucesos_.size() >= MAX_SUCESOS) sucesos_.erase(sucesos_.begin());
  sucesos_.push_back(s);
}

void Level::draw(Pintor& p) const {
  board.draw(p);
  activeBall->draw(p);
  reserva.draw(p);
  arrow.draw(p);
  floor.draw(p);
  falling.draw(p);
  p.marco();
}

}  // namespace dolomite
