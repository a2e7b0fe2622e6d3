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
  rightWall.rebound(*activeBall);
  leftWall.rebound(*activeBall);
  if (board.touches(*activeBall)) {
    board.attach(activeBall);
    reserva.reload();
    activeBall = reserva.current();
  }
  falling.interact();
  // Only a game in play is won or lost: a paused game stays paused.
  if (state != PLAYING) return;
  if (floor.y > board.bottom()) state = LOST;
  if (board.top() == 0) state = WON;
}

void Level::handleEvent(const Evento& e) {
  if (state == PLAYING || e.tipo == Evento::TECLA_ARRIBA) arrow.handleEvent(e);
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
