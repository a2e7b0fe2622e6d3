// The next-bubble box, the effect list, the burst particles, contact while
// the shot grows, a shot resting outside the grid, and the two-player level.
#include <gtest/gtest.h>

#include <cmath>

#include "Tablero.h"

namespace {

// Runs the box until its bubble rests; the number of steps, or -1.
int pasosHastaReposar(Caja& c, unsigned t) {
  for (int k = 1; k <= 10000; ++k)
    if (c.CalcularPosiciones(t)) return k;
  return -1;
}

TEST(Caja, TheBoxRisesDipsAndSettles) {
  Burbuja* b = new Burbuja(0, 0, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Caja c(nullptr, -10);
  c.SetSiguiente(b);
  EXPECT_TRUE(c.animando);
  // 70 ms move the box a tenth of a unit: up past 0.1 (held there), down
  // past -0.15 (held there), back up past 0 (held there, and still).
  const float esperado[] = {0.1f, 0.1f, 0.0f, -0.1f, -0.15f, -0.05f, 0.0f};
  for (float d : esperado) {
    c.CalcularPosiciones(70);
    EXPECT_NEAR(d, c.desplazamiento, 1e-6f);
  }
  EXPECT_FALSE(c.animando);
  c.CalcularPosiciones(70);
  EXPECT_EQ(0.0f, c.desplazamiento);
}

TEST(Caja, TheNextBubbleFallsBouncesAndComesToRestOnItsFloor) {
  Burbuja* b = new Burbuja(8, -15, 0, 1, AZUL, 0, 0, MOVIENDOSE, 0, 0);
  Caja c(nullptr, -10);
  c.SetSiguiente(b);
  c.SetTieneBurbuja(false);
  EXPECT_EQ(-10.0f, b->x);
  EXPECT_EQ(0.0f, b->y);
  EXPECT_EQ(1.0f, b->vy);  // a small hop before the fall
  // The first contact with the floor turns the fall into a smaller rise.
  float vyAntes = 0;
  bool reboto = false;
  for (int k = 0; k < 10000 && !reboto; ++k) {
    vyAntes = b->vy;
    c.CalcularPosiciones(16);
    reboto = b->vy > 0 && vyAntes < 0;
  }
  ASSERT_TRUE(reboto);
  EXPECT_EQ(-9.0f, b->y);  // its bottom on the floor at -10
  EXPECT_NEAR(b->vy, -(vyAntes - 16 * Caja::gravity / 20) / Caja::elasticity, 1e-5f);
  ASSERT_GT(pasosHastaReposar(c, 16), 0);
  EXPECT_TRUE(c.tieneBurbuja);
  EXPECT_EQ(-9.0f, b->y);
  EXPECT_EQ(0.0f, b->vy);
  // At rest it stays, and goes on saying so.
  EXPECT_TRUE(c.CalcularPosiciones(16));
  EXPECT_EQ(-9.0f, b->y);
  EXPECT_EQ(0.0f, b->vy);
}

TEST(Caja, PauseFreezesEveryBox) {
  Burbuja* b = new Burbuja(0, 0, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Caja c(nullptr, -10);
  c.SetSiguiente(b);
  c.setPause(true);
  for (int k = 0; k < 100; ++k) EXPECT_FALSE(c.CalcularPosiciones(16));
  EXPECT_EQ(0.0f, b->y);
  EXPECT_EQ(0.0f, c.desplazamiento);
  c.setPause(false);
  c.CalcularPosiciones(16);
  EXPECT_NE(0.0f, b->y);
}

// Step of 250 ms with a list first filled by a bubble of alpha 0.5: every
// bubble loses 0.0625 of alpha (and a bursting or trailing one as much
// radius) a step, exactly.
struct Lista : ::testing::Test {
  ListaBurubuja lista;
  Burbuja* nueva(ESTADO e, float radio, float y = 0) {
    Burbuja* b = new Burbuja(2, y, 0, 1, VERDE, 0, 0, e, 0, 1);
    b->radio = radio;
    b->SetAlpha(0.5f);
    lista.Add(b);
    return b;
  }
  // Steps until the list empties; the step each bubble left in, by id.
  std::vector<std::pair<int, int>> vaciar() {
    std::vector<std::pair<int, int>> salidas;
    for (int paso = 1; paso <= 100 && !lista.vacia(); ++paso) {
      std::vector<int> antes;
      for (NodoBurbuja* n = lista.primero(); n; n = n->siguiente) antes.push_back(n->burbuja->id);
      lista.calcularPosicion(250, true, true);
      for (int id : antes) {
        bool sigue = false;
        for (NodoBurbuja* n = lista.primero(); n; n = n->siguiente) sigue |= n->burbuja->id == id;
        if (!sigue) salidas.emplace_back(id, paso);
      }
    }
    return salidas;
  }
};

TEST_F(Lista, BubblesFadeShrinkOrFallAndLeaveWhenGone) {
  const int cae = nueva(CAYENDO, 1, 0)->id;       // fades out: 8 steps
  const int estela = nueva(ESTELA, 0.35f)->id;    // shrinks to 0.1: 4 steps
  const int revienta = nueva(EXPLOTANDO, 1)->id;  // fades before it shrinks away
  ASSERT_NE(nullptr, lista.primero()->siguiente->siguiente->explosion);
  EXPECT_EQ(nullptr, lista.primero()->explosion);
  EXPECT_FLOAT_EQ(0.5f, lista.alphaInicial);

  lista.calcularPosicion(250, true, true);
  const Burbuja* c = lista.primero()->burbuja;
  EXPECT_FLOAT_EQ(0.4375f, c->alpha);
  EXPECT_FLOAT_EQ(0.4375f, c->material[3]);
  EXPECT_FLOAT_EQ(-250.0f / 400, c->y);  // falls escala / 400 units a millisecond
  EXPECT_FLOAT_EQ(1.0f, c->radio);

  const auto salidas = vaciar();
  // One step was taken above.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{estela, 3}, {cae, 7}, {revienta, 7}}), salidas);
}

TEST_F(Lista, ARefilledListTakesItsFadeFromItsNewFirstBubble) {
  nueva(CAYENDO, 1);
  vaciar();
  Burbuja* b = new Burbuja(0, 0, 0, 1, ROJO, 0, 0, CAYENDO, 0, 0);  // alpha 0.8
  lista.Add(b);
  EXPECT_FLOAT_EQ(0.8f, lista.alphaInicial);
  lista.calcularPosicion(250, true, true);
  EXPECT_FLOAT_EQ(0.8f - 250 * 0.8f / 2000, b->alpha);
}

TEST(Particulas, FlyApartForOneSecondAtTheBoardsOffset) {
  BurbujaExplotando e(AMARILLO, 3, -4, 0);
  for (const Particula& p : e.particulas) {
    EXPECT_EQ(3.0f, p.x0);
    EXPECT_EQ(-4.0f, p.y0);
    for (float v : {p.vx, p.vy, p.vz}) {
      EXPECT_GE(v, -2.5f);
      EXPECT_LE(v, 2.4f);
      EXPECT_NEAR(v * 10, std::round(v * 10), 1e-4f);  // tenths
    }
  }
  // The board's origin in the camera frame: one player, player 1 of two
  // (the right board), player 2 (the left one).
  e.UpdateScene(250, true, true);
  EXPECT_EQ(-7.0f, e.desplazamientoX());
  const Particula& p = e.particulas[7];
  EXPECT_TRUE(p.visible);
  EXPECT_EQ(3.0f, p.xDibujo);  // drawn where it was, then moved
  EXPECT_FLOAT_EQ(3 + 250 * p.vx / 1000, p.x);
  EXPECT_FLOAT_EQ(0.75f, p.vida);
  e.UpdateScene(250, false, true);
  EXPECT_EQ(13.0f, e.desplazamientoX());
  EXPECT_FLOAT_EQ(0.75f, e.material[3]);  // the life before this step
  e.UpdateScene(250, false, false);
  EXPECT_EQ(-27.0f, e.desplazamientoX());
  EXPECT_FLOAT_EQ(-4 + 750 * p.vy / 1000, p.y);
  // The step that reaches one second still draws them, the next does not.
  e.UpdateScene(250, true, true);
  EXPECT_TRUE(p.visible);
  EXPECT_FALSE(p.activa);
  EXPECT_EQ(0.0f, p.vida);
  e.UpdateScene(250, true, true);
  for (const Particula& q : e.particulas) EXPECT_FALSE(q.visible);
}

TEST(Contacto, AGrowingShotTouchesWithItsSmallerRadius) {
  // A bubble at (0, 3), x 6, y 0; the shot comes straight up below it.
  for (float radio : {0.4f, 1.0f}) {
    Jugador* j = jugadorDesde({"...A...."});
    Burbuja* s = j->actual;
    s->x = 6;
    s->vy = 5;
    s->radio = radio;
    s->estado = MOVIENDOSE;
    j->lanzador->setEstado(DISPARANDO);
    // 1.5 apart: within reach of a full shot (2 - 0.1), not of one of radius 0.4 (0.7).
    s->y = -1.5f;
    j->chequearColisionBurbujaBurbuja();
    EXPECT_EQ(radio == 1.0f ? LISTO : DISPARANDO, j->lanzador->getEstado()) << radio;
    if (radio < 1) {
      s->y = -0.65f;
      j->chequearColisionBurbujaBurbuja();
      EXPECT_EQ(LISTO, j->lanzador->getEstado());
      EXPECT_EQ(s, j->matriz[1][3]);  // right below: row 1, column 3
    }
    delete j;
  }
}

// A level file may fill rows below the limit line. A shot that rests below
// row 11 has no cell: it is never stored, and is freed exactly once, by the
// effect list when it bursts, else at once. The sanitizers watch both.
TEST(FueraDeLaGrilla, AShotRestingBelowTheLastRowIsFreedOnce) {
  // A column hanging from the ceiling down to row 11; rows 10 and 11 red.
  const std::vector<std::string> columna = {"A.......", "V.......", "A.......", "V.......",
                                            "A.......", "V.......", "A.......", "V.......",
                                            "A.......", "V.......", "R.......", "R......."};
  for (COLOR color : {AMARILLO, ROJO}) {
    Jugador* j = jugadorDesde(columna);
    // From below, straight up under (11, 0) at x = 1: the cell would be (12, 1).
    ASSERT_TRUE(volar(j, 1, -24, 0, 5, color)) << color;
    for (int c = 0; c < 8; ++c) EXPECT_EQ(nullptr, j->matriz[11][c == 0 ? 1 : c]);
    if (color == ROJO) {
      EXPECT_EQ(nullptr, j->matriz[11][0]);  // the shot, (11, 0) and (10, 0) burst
      EXPECT_EQ(nullptr, j->matriz[10][0]);
      EXPECT_EQ(3, contarEstado(j, EXPLOTANDO));
      EXPECT_EQ(8, j->getPuntaje());
    } else {
      EXPECT_NE(nullptr, j->matriz[11][0]);
      EXPECT_EQ(0, contarEstado(j, EXPLOTANDO));
    }
    EXPECT_TRUE(j->getTermino());  // row 8 holds a bubble: lost
    EXPECT_FALSE(j->getGano());
    // The effects run out, freeing the burst shot with them.
    for (int k = 0; k < 200; ++k) j->explosiones->calcularPosicion(16, true, true);
    EXPECT_TRUE(j->explosiones->vacia());
    delete j;
  }
}

TEST(DosJugadores, KeysAndShotsReachOnlyTheirPlayer) {
  Nivel n(jugadorDesde({"A......."}), jugadorDesde({"A......."}), 1, true);
  n.moverLanzador(100, true, true);
  EXPECT_FLOAT_EQ(12.0f, n.jugador1->lanzador->getAngulo());
  EXPECT_EQ(0.0f, n.jugador2->lanzador->getAngulo());
  n.moverLanzador(50, false, false);
  EXPECT_FLOAT_EQ(-6.0f, n.jugador2->lanzador->getAngulo());
  EXPECT_FLOAT_EQ(12.0f, n.jugador1->lanzador->getAngulo());
  n.disparar(false);
  EXPECT_EQ(LISTO, n.jugador1->lanzador->getEstado());
  EXPECT_EQ(DISPARANDO, n.jugador2->lanzador->getEstado());
  n.disparar(true);
  EXPECT_EQ(DISPARANDO, n.jugador1->lanzador->getEstado());
  n.setTexturas(false);
  EXPECT_FALSE(n.jugador1->texturas);
  EXPECT_FALSE(n.jugador2->texturas);
  n.setPause(false);
}

TEST(DosJugadores, EachBoardsBurstsAreDrawnOverThatBoard) {
  Nivel dos(jugadorDesde({"A......."}), jugadorDesde({"A......."}), 1, true);
  Nivel uno(jugadorDesde({"A......."}), nullptr, 1, false);
  for (Jugador* j : {dos.jugador1, dos.jugador2, uno.jugador1})
    j->explosiones->Add(new Burbuja(0, 0, 0, 1, ROJO, 0, 0, EXPLOTANDO, 0, 0));
  dos.actualizarPosicion(16);
  uno.actualizarPosicion(16);
  EXPECT_EQ(13.0f, dos.jugador1->explosiones->primero()->explosion->desplazamientoX());
  EXPECT_EQ(-27.0f, dos.jugador2->explosiones->primero()->explosion->desplazamientoX());
  EXPECT_EQ(-7.0f, uno.jugador1->explosiones->primero()->explosion->desplazamientoX());
}

TEST(DosJugadores, OnePlayersEndEndsTheGameForBoth) {
  Nivel n(jugadorDesde({"A......."}), jugadorDesde({"..RR...."}), 1, true);
  n.jugador1->puntaje->AumentarPuntaje(3);
  EXPECT_FALSE(n.terminado());
  // Player 2 empties the board; player 1's board goes on being updated.
  ASSERT_TRUE(volar(n.jugador2, 5, -6, 0, 5, ROJO));
  n.actualizarPosicion(16);
  EXPECT_TRUE(n.terminado());
  EXPECT_EQ(3, n.fin.puntaje1);
  EXPECT_EQ(8, n.fin.puntaje2);
  EXPECT_TRUE(n.fin.gano1);
  EXPECT_TRUE(n.fin.gano2);
}

TEST(UnJugador, KeysForASecondPlayerDoNothing) {
  Nivel n(jugadorDesde({"A......."}), nullptr, 1, false);
  n.moverLanzador(100, true, false);
  n.disparar(false);
  EXPECT_EQ(0.0f, n.jugador1->lanzador->getAngulo());
  EXPECT_EQ(LISTO, n.jugador1->lanzador->getEstado());
}

}  // namespace
