// The key bindings, the camera drag and wheel, and the simulated clock.
#include <gtest/gtest.h>

#include <sstream>

#include "Ajustes.h"
#include "Tablero.h"

namespace dolomite {
namespace {

// Each of 1, 2, 3 and h flips one switch and asks the shell for nothing. For the light, w twice
// and s once net one step on the second coordinate, and a three times and d once net two steps on
// the first; the third stays at 3.
TEST(Ajustes, KeysToggleAndStepTheSwitches) {
  Ajustes a;
  Level l(fijo(0.3f));
  for (int k : {'1', '2', '3', 'h'}) EXPECT_EQ(handleKey(k, a, l), Pedido::NADA);
  EXPECT_FALSE(a.texturesOn);
  EXPECT_TRUE(a.wireframeOn);
  EXPECT_FALSE(a.flatShading);
  EXPECT_TRUE(a.helpShown);
  for (int k : {'4', '4', '4', '4'}) handleKey(k, a, l);
  EXPECT_EQ(a.lightColourIndex, 1);
  for (int k : {'w', 'w', 's', 'a', 'a', 'a', 'd'}) handleKey(k, a, l);
  EXPECT_EQ(a.lightPosition[0], -2);
  EXPECT_EQ(a.lightPosition[1], 1);
  EXPECT_EQ(a.lightPosition[2], 3);
  // L only returns a request, leaving the chooser to the shell, and running stays true until q.
  EXPECT_EQ(handleKey('l', a, l), Pedido::ELEGIR_NIVEL);
  EXPECT_TRUE(a.running);
  handleKey('q', a, l);
  EXPECT_FALSE(a.running);
  handleKey('x', a, l);  // nothing else reacts
  EXPECT_TRUE(a.helpShown);
}

// Starts from 1: one keypad + gives 1.2, and 60 more would reach 13.2 without the clamp at 10. The
// value is compared as printed text, since steps of two tenths in float need not land exactly on
// 1.2 or 0.2.
TEST(Ajustes, SpeedStepsByTwoTenthsBetweenZeroAndTen) {
  Ajustes a;
  Level l(fijo(0.3f));
  auto shown = [&] {
    std::ostringstream s;
    s << a.simulationSpeed;
    return s.str();
  };
  handleKey(tecla::KP_MAS, a, l);
  EXPECT_EQ(shown(), "1.2");
  for (int i = 0; i < 60; ++i) handleKey(tecla::KP_MAS, a, l);
  EXPECT_EQ(a.simulationSpeed, 10);
  a.simulationSpeed = 1;
  for (int i = 0; i < 4; ++i) handleKey(tecla::KP_MENOS, a, l);
  EXPECT_EQ(shown(), "0.2");
  // The fifth step down from 1 reaches exactly 0, printed as 0, and a further step stays there.
  handleKey(tecla::KP_MENOS, a, l);
  EXPECT_EQ(a.simulationSpeed, 0);
  EXPECT_EQ(shown(), "0");
  handleKey(tecla::KP_MENOS, a, l);
  EXPECT_EQ(a.simulationSpeed, 0);
  // At 0 the game stands still.
  RelojSimulado reloj;
  int total = 0;
  for (int i = 0; i < 100; ++i) total += reloj.simulated(16, a.simulationSpeed);
  EXPECT_EQ(total, 0);
}

TEST(Ajustes, PauseWritesTheLevelsStateWhateverItWas) {
  Ajustes a;
  Level l(fijo(0.3f));
  l.state = Level::LOST;
  handleKey('p', a, l);
  EXPECT_TRUE(a.pausedFlag);
  EXPECT_EQ(l.state, Level::PAUSED);
  handleKey('p', a, l);
  EXPECT_FALSE(a.pausedFlag);
  EXPECT_EQ(l.state, Level::PLAYING);
  // A new level starts in play.
  handleKey('p', a, l);
  nuevoNivel(a);
  EXPECT_FALSE(a.pausedFlag);
}

// At 0.2 a 4 ms frame is worth 0.8 ms, and 100 of them give 80. So the fractions carry over
// between calls instead of each rounding down to 0.
TEST(Ajustes, SlowSpeedsStillMoveOnFastFrames) {
  RelojSimulado reloj;
  int total = 0;
  for (int i = 0; i < 100; ++i) total += reloj.simulated(4, 0.2f);  // 0.8 ms a frame
  EXPECT_EQ(total, 80);
  EXPECT_EQ(reloj.simulated(5000, 1.0f), 5000);  // a long frame in one go
}

// Without button 3 held, motion and the wheel change nothing. Dragging from (100, 100) to (160,
// 80) turns b by the 60 pixels across and a by the -20 down. Each wheel click while dragging moves
// z by 0.5: 6 to 5.5, then out to 6.5. Releasing button 3 ends the drag.
TEST(CameraState, RightDragTurnsAndTheWheelMovesWhileDragging) {
  CameraState c;
  auto ev = [](Evento::Tipo t, int boton, int x, int y) {
    Evento e;
    e.tipo = t;
    e.boton = boton;
    e.x = x;
    e.y = y;
    return e;
  };
  c.handleEvent(ev(Evento::MOVIMIENTO, 0, 50, 50));  // no drag yet
  c.handleEvent(ev(Evento::BOTON_ARRIBA, 4, 0, 0));   // wheel without drag
  EXPECT_EQ(c.a, 0);
  EXPECT_EQ(c.b, 0);
  EXPECT_EQ(c.z, 6);
  c.handleEvent(ev(Evento::BOTON_ABAJO, 3, 100, 100));
  c.handleEvent(ev(Evento::MOVIMIENTO, 0, 160, 90));
  c.handleEvent(ev(Evento::MOVIMIENTO, 0, 160, 80));
  EXPECT_EQ(c.b, 60);
  EXPECT_EQ(c.a, -20);
  EXPECT_NEAR(c.eye().x, 6, 1e-6);
  EXPECT_NEAR(c.eye().y, 2, 1e-6);
  c.handleEvent(ev(Evento::BOTON_ARRIBA, 4, 160, 80));
  EXPECT_NEAR(c.z, 5.5f, 1e-6);  // cos 60 degrees
  c.handleEvent(ev(Evento::BOTON_ARRIBA, 5, 160, 80));
  c.handleEvent(ev(Evento::BOTON_ARRIBA, 5, 160, 80));
  EXPECT_NEAR(c.z, 6.5f, 1e-6);
  c.handleEvent(ev(Evento::BOTON_ARRIBA, 3, 160, 80));
  c.handleEvent(ev(Evento::MOVIMIENTO, 0, 0, 0));
  EXPECT_EQ(c.b, 60);
}

}  // namespace
}  // namespace dolomite
