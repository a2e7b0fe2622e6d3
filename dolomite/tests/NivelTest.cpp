// A level as the frame loop plays it: the ball in play from the magazine to
// the board, the steps of a long frame, pause, and the lose and win tests.
#include <gtest/gtest.h>

#include <cmath>

#include "Tablero.h"

namespace dolomite {
namespace {


// Plays frames of `ms` until the ball in play is no longer the one fired, or
// the time runs out. Returns the frames played.
int volar(Level& l, int ms, int limite = 20000) {
  const auto disparada = l.activeBall;
  int frames = 0;
  for (int t = 0; t < limite && l.activeBall == disparada; t += ms, ++frames) l.frame(ms);
  return frames;
}

TEST(Nivel, StartsWithTheMagazinesBallOnItsWayToTheArrow) {
  Level l(fijo(0.3f));
  EXPECT_EQ(l.state, Level::PLAYING);
  EXPECT_EQ(l.activeBall, l.reserva.current());
  EXPECT_TRUE(l.reserva.reloading());
  l.handleEvent(FIRE);  // nothing loaded yet
  l.frame(751);
  EXPECT_EQ(l.arrow.loaded, l.activeBall);
  EXPECT_NEAR(l.activeBall->position.y, -1.8f, 1e-6);
}

TEST(Nivel, AStraightShotSticksUnderTheBarAndTheNextBallComes) {
  Level l(fijo(0.3f));
  l.frame(751);
  l.arrow.angle = 2;  // straight up would land as near (0, 4) as (0, 5)
  const auto shot = l.activeBall;
  l.handleEvent(FIRE);
  volar(l, 10);
  EXPECT_EQ(dibujo(l), ".....r....");
  EXPECT_EQ(shot->position.y, TechoH::centreOf(0, 5).y);
  EXPECT_EQ(l.activeBall, l.reserva.current());
  EXPECT_TRUE(l.reserva.reloading());
  EXPECT_EQ(l.state, Level::PLAYING);
}

TEST(Nivel, AWideShotReboundsOffBothWalls) {
  Level l(fijo(0.3f));
  l.frame(751);
  l.arrow.angle = 85;
  const auto shot = l.activeBall;
  l.handleEvent(FIRE);
  float minX = 0, maxX = 0;
  for (int i = 0; i < 4000 && l.activeBall == shot; ++i) {
    l.frame(5);
    minX = std::min(minX, shot->position.x);
    maxX = std::max(maxX, shot->position.x);
  }
  EXPECT_NE(l.activeBall, shot);  // it landed
  // Turned back just past 1.35 each way, within one 5 ms step (0.015).
  EXPECT_GT(maxX, 1.35f);
  EXPECT_LT(maxX, 1.366f);
  EXPECT_LT(minX, -1.35f);
  EXPECT_GT(minX, -1.366f);
}

TEST(Nivel, ALongFrameCannotCarryTheShotThroughABall) {
  // A lone grey at (6, 4) just left of the shot's path; one frame of a
  // second would move the shot 3 units, from below it to far above.
  auto l = nivel({"yyyyyyyyyy", "y........", ".........y", "........y", "........y.",
                  "........y", "....k....."}, 0.3f);
  l->frame(751);
  l->handleEvent(FIRE);
  l->frame(1000);
  // The shot landed against the grey, just below it.
  EXPECT_EQ(l->board.top(), 8);
  EXPECT_NE(l->board.cell(7, 4).occupant, nullptr);
}

TEST(Nivel, NothingMovesWhilePausedAndTheLevelStaysPaused) {
  auto l = nivel({"rr........"}, 0.3f);  // shots are red
  l->frame(751);
  l->arrow.angle = 40;
  l->handleEvent(FIRE);
  l->frame(100);
  const Vector3 at = l->activeBall->position;
  l->state = Level::PAUSED;
  l->handleEvent(eventoTecla(Evento::TECLA_ABAJO, tecla::DERECHA));
  l->frame(5000);
  EXPECT_EQ(l->activeBall->position.x, at.x);
  EXPECT_EQ(l->activeBall->position.y, at.y);
  EXPECT_EQ(l->arrow.angle, 40);
  EXPECT_EQ(l->state, Level::PAUSED);
}

TEST(Nivel, APausedLostOrWonGameIsNotEndedAgainUntilResumed) {
  DatosNivel d;
  d.rows = 14;
  for (int k = 0; k < 14; ++k) d.balls[k][0] = colores::AMARILLO;
  Level perdido(d, fijo(0.3f));
  perdido.frame(0);
  EXPECT_EQ(perdido.state, Level::LOST);
  perdido.state = Level::PAUSED;  // p
  perdido.frame(16);
  EXPECT_EQ(perdido.state, Level::PAUSED);
  perdido.state = Level::PLAYING;  // p again: play resumes, on the same board
  perdido.frame(16);
  EXPECT_EQ(perdido.state, Level::LOST);
}

TEST(Nivel, KeysLetGoDuringAPauseStopTheArrow) {
  Level l(fijo(0.3f));
  l.handleEvent(eventoTecla(Evento::TECLA_ABAJO, tecla::IZQUIERDA));
  l.state = Level::PAUSED;
  l.handleEvent(eventoTecla(Evento::TECLA_ARRIBA, tecla::IZQUIERDA));
  l.handleEvent(eventoTecla(Evento::TECLA_ABAJO, tecla::DERECHA));  // ignored while paused
  l.state = Level::PLAYING;
  l.frame(200);
  EXPECT_EQ(l.arrow.angle, 0);
}

TEST(Nivel, DrawsBoardBallInPlayMagazineArrowFloorFallingThenFrame) {
  struct Registro : Pintor {
    std::string s;
    void celda(const Celda&) override { s += 'c'; }
    void bola(const Bola& b) override { s += letraDeColor(b.colour()); }
    void flecha(const Flecha&) override { s += 'F'; }
    void suelo(const Suelo&) override { s += 'S'; }
    void marco() override { s += 'M'; }
  } r;
  auto l = nivel({"r.........", "........."}, 0.5f);  // magazine green
  l->falling.put(std::make_shared<Bola>(colores::AZUL, Vector3{}));
  l->draw(r);
  EXPECT_EQ(r.s, "cr" + std::string(9, 'c') + std::string(9, 'c') + "gggFSbM");
}

// The fixture the end-to-end test shoots at: straight up, a ball of any
// colour but grey bursts a group of three and nothing else moves.
TEST(Nivel, EndToEndFixtureBurstsEveryColourButGreyStraightUp) {
  DatosNivel d;
  std::string error;
  ASSERT_TRUE(leerNivel(DOLOMITE_FIXTURES "/estallido.xml", d, error)) << error;
  for (float r : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    Level l(d, fijo(r));
    l.frame(751);
    l.handleEvent(FIRE);
    volar(l, 16);
    const bool gris = r > 0.8f;
    EXPECT_EQ(l.points, gris ? 0 : 60) << r;
    EXPECT_EQ(l.falling.count(), 0) << r;
    EXPECT_EQ(l.state, Level::PLAYING);
  }
}

// The fixtures the end-to-end test reads the end messages from: one level
// won and one lost in their first frame, before anything is fired.
TEST(Nivel, EndToEndFixturesAreWonAndLostAtOnce) {
  const struct {
    const char* file;
    int rows, state;
  } cases[] = {{"/ganado.xml", 0, Level::WON}, {"/perdido.xml", 14, Level::LOST}};
  for (const auto& c : cases) {
    DatosNivel d;
    std::string error;
    ASSERT_TRUE(leerNivel(std::string(DOLOMITE_FIXTURES) + c.file, d, error)) << error;
    EXPECT_EQ(d.rows, c.rows) << c.file;
    Level l(d, fijo(0.3f));
    l.frame(16);
    EXPECT_EQ(l.state, c.state) << c.file;
  }
}

}  // namespace
}  // namespace dolomite
