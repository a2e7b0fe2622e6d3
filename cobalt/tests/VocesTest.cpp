// What the game sounds like: real shots on real boards, real editor clicks
// and saves, voiced into a recording stand-in for the mixer.
#include <gtest/gtest.h>

#include "EditorNivel.h"
#include "Nivel.h"
#include "Recorder.h"
#include "Tablero.h"
#include "Voces.h"

namespace {

// Fires the loaded bubble as the launcher does, in `color`, from x (the
// launcher's own is 7; another moves the shot sideways at once) at `angulo`
// degrees, and plays 16 ms frames until it rests. False if it never does.
bool disparar(Jugador* j, COLOR color, float x, float angulo) {
  j->actual->SetColor(color);
  j->lanzador->angulo = angulo;
  j->lanzar();
  j->actual->x = x;
  for (int k = 0; k < 5000; ++k) {
    j->AcutalizarPosiciones(16, true, true);
    if (j->lanzador->getEstado() == LISTO) return true;
  }
  return false;
}

// Rows 0..7 full, no two neighbours of one colour (red, blue, green): an
// orange shot straight up rests in row 8 and bursts nothing.
std::vector<std::string> tableroQuePierde() {
  std::vector<std::string> filas;
  for (int i = 0; i < 8; ++i) {
    std::string f;
    for (int j = 0; j < 8; ++j) {
      const int q = j - (i - i % 2) / 2;
      f += (i % 2 == 1 && j == 7) ? '.' : "RAV"[((q - i) % 3 + 3) % 3];
    }
    filas.push_back(f);
  }
  return filas;
}

int tamanoDelEstallido(const sound::Recorder& r) {
  for (const auto& e : r.entries())
    if (e.event == sound::Event::Burst) return e.size;
  return 0;
}

TEST(Voces, EachShotSoundsAsWhatItDidOnTheBoard) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> tablero;
    COLOR color;
    float x, angulo;
    std::vector<std::string> sonidos;
    int estallido;  // bubbles in the burst, 0 for none
  };
  const Caso casos[] = {
      {"a burst of three", {"..RR...A"}, ROJO, 5, 0, {"shot", "stick", "burst-small"}, 3},
      // The shot rests at (1, 3) among eleven reds: twelve burst, and the
      // empty board wins.
      {"a burst of twelve that empties the board",
       {"RRRRRRRR", "RRR....."},
       ROJO,
       7,
       0,
       {"shot", "stick", "burst-large", "win"},
       12},
      // The shot rests on the ceiling at (0, 4) beside the two reds; the blue
      // hung from them alone.
      {"bubbles cut loose fall", {"..RR...N", "..A....."}, ROJO, 8, 0, {"shot", "stick", "burst-small", "fall"}, 3},
      {"a rebound from the left wall", {"N......."}, NARANJA, 7, 45, {"shot", "rebound", "stick"}, 0},
      {"a shot resting in row 8 loses", tableroQuePierde(), NARANJA, 7, 0, {"shot", "stick", "lose"}, 0},
  };
  for (const Caso& c : casos) {
    sound::Recorder grabado;
    voces::Voces voces(grabado);
    Nivel nivel(jugadorDesde(c.tablero), nullptr, 1, false);
    voces.oirNivel(nivel);  // a board as it was loaded says nothing
    ASSERT_TRUE(disparar(nivel.jugador1, c.color, c.x, c.angulo)) << c.nombre;
    if (nivel.terminado()) nivel.actualizarFin();
    voces.oirNivel(nivel);
    EXPECT_EQ(c.sonidos, grabado.started()) << c.nombre;
    EXPECT_EQ(c.estallido, tamanoDelEstallido(grabado)) << c.nombre;
  }
}

TEST(Voces, TwoPlayersShareTheTableAndTheEndIsHeardOnce) {
  sound::Recorder grabado;
  voces::Voces voces(grabado);
  Nivel nivel(jugadorDesde(tableroQuePierde()), jugadorDesde({"..RR...A"}), 1, true);
  // Player 2 bursts three: heard like player 1's shots.
  ASSERT_TRUE(disparar(nivel.jugador2, ROJO, 5, 0));
  voces.oirNivel(nivel);
  EXPECT_EQ((std::vector<std::string>{"shot", "stick", "burst-small"}), grabado.started());
  grabado.clear();
  // Player 1 loses: the end screen names player 2 the winner.
  ASSERT_TRUE(disparar(nivel.jugador1, NARANJA, 7, 0));
  nivel.actualizarPosicion(0);
  voces.oirNivel(nivel);
  EXPECT_EQ((std::vector<std::string>{"shot", "stick", "win"}), grabado.started());
  grabado.clear();
  // Player 2's board plays on behind the end screen, unheard.
  ASSERT_TRUE(disparar(nivel.jugador2, AZUL, 13, 0));
  voces.oirNivel(nivel);
  voces.oirNivel(nivel);
  EXPECT_TRUE(grabado.entries().empty());
  // A new game is heard again.
  voces.nuevoNivel();
  voces.oir(voces::Suceso::Disparo);
  EXPECT_EQ((std::vector<std::string>{"shot"}), grabado.started());
}

TEST(Voces, TheMenuSoundsAsItsCursorsMoveAndAChoiceIsMade) {
  struct Caso {
    voces::Suceso suceso;
    const char* sonido;
  };
  const Caso casos[] = {{voces::Suceso::MenuMueve, "menu-move"}, {voces::Suceso::MenuElige, "menu-choose"}};
  for (const Caso& c : casos) {
    sound::Recorder grabado;
    voces::Voces(grabado).oir(c.suceso);
    EXPECT_EQ((std::vector<std::string>{c.sonido}), grabado.started());
  }
}

using VocesDelEditor = CarpetaDeNiveles;

TEST_F(VocesDelEditor, ClicksAndSavesSoundAsWhatTheyDid) {
  sound::Recorder grabado;
  voces::Voces voces(grabado);
  EditorNivel e;
  voces.oirClic(e.mouseInput(880, 360, true));   // green in the palette
  voces.oirClic(e.mouseInput(486, 162, true));   // paints (0, 0)
  voces.oirClic(e.mouseInput(486, 162, false));  // and erases it
  voces.oirClic(e.mouseInput(10, 10, true));     // nothing there: silence
  voces.oirGuardado(e.saveLvl(0));               // an empty level is refused
  voces.oirClic(e.mouseInput(486, 162, true));
  voces.oirGuardado(e.saveLvl(0));  // one bubble in row 0 is saved
  EXPECT_EQ((std::vector<std::string>{"menu-move", "place", "erase", "save-refused", "place", "save-ok"}),
            grabado.started());
  EXPECT_NE(std::string::npos, leer("niveles/nuevo.xml").find("<EXISTE>si</EXISTE>"));
}

TEST_F(VocesDelEditor, GInAGameSoundsSavedOrRefused) {
  sound::Recorder grabado;
  voces::Voces voces(grabado);
  XMLManager m;
  Nivel nivel(jugadorDesde({"RA......"}), nullptr, 1, false);
  voces.oirGuardado(m.GameToXML(&nivel));
  // A plain file where the levels' folder should be: nothing can be written.
  std::system("rm -rf niveles && touch niveles");
  voces.oirGuardado(m.GameToXML(&nivel));
  EXPECT_EQ((std::vector<std::string>{"save-ok", "save-refused"}), grabado.started());
}

TEST(Voces, PauseCuesOnlyForTheKeyAndNothingStartsWhilePaused) {
  sound::Recorder grabado;
  voces::Voces voces(grabado);
  voces.pausar(true, true);  // P
  voces.oir(voces::Suceso::Disparo);
  voces.pausar(voces::sonidoEnPausa(true, false, true), false);  // help over a paused game: no change
  voces.pausar(voces::sonidoEnPausa(true, false, false), false);
  voces.pausar(false, true);  // P again
  voces.pausar(voces::sonidoEnPausa(false, false, true), false);  // help opens: quietly
  voces.oir(voces::Suceso::Estallido, 3);
  voces.pausar(voces::sonidoEnPausa(false, false, false), false);  // and closes
  voces.oir(voces::Suceso::Pegada);
  struct Visto {
    sound::Event evento;
    bool empezo;
  };
  const std::vector<Visto> esperado = {{sound::Event::Pause, true},   {sound::Event::Shot, false},
                                       {sound::Event::Resume, true},  {sound::Event::Pause, false},
                                       {sound::Event::Burst, false},  {sound::Event::Resume, false},
                                       {sound::Event::Stick, true}};
  ASSERT_EQ(esperado.size(), grabado.entries().size());
  for (size_t k = 0; k < esperado.size(); ++k) {
    EXPECT_EQ(esperado[k].evento, grabado.entries()[k].event) << k;
    EXPECT_EQ(esperado[k].empezo, grabado.entries()[k].started) << k;
  }
}

TEST(Voces, SoundsStandPausedWhereTheGameDoes) {
  struct Caso {
    bool pausa, menu, ayuda, pausado;
  };
  const Caso casos[] = {
      {false, false, false, false}, {true, false, false, true},  {true, true, false, false},
      {false, true, true, true},    {false, false, true, true},  {true, true, true, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(c.pausado, voces::sonidoEnPausa(c.pausa, c.menu, c.ayuda)) << c.pausa << c.menu << c.ayuda;
}

}  // namespace
