// What the board notes as it plays, and the sound each note makes: real
// shots on small boards, heard through a recorder in place of the mixer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "SonidoJuego.h"
#include "Tablero.h"

namespace {

struct Caso {
  const char* nombre;
  std::vector<std::string> filas;  // the board from the top
  char color;                      // the launcher's bubble
  int mira;                        // steps right (negative: left) from straight up
  std::vector<std::string> sonidos;
};

// Straight up column 4 a shot rises to row 0 unless a bubble above stops it
// (under the full row 0 and row 1's reds, in (2, 4); the group reaches all
// of row 0 and the reds right of it, twelve).
const Caso kCasos[] = {
    {"a pair bursts", {"...r...."}, 'r', 0, {"shot", "burst-small"}},
    {"a group of three bursts", {"..rr...."}, 'r', 0, {"shot", "burst-small"}},
    {"a group of twelve bursts", {"rrrrrrrr", "..rr.rrr"}, 'r', 0, {"shot", "burst-large"}},
    // The blue under the burst pair hangs from nothing once they are gone.
    {"a burst leaves a bubble falling", {"..rr....", "...a...."}, 'r', 0, {"shot", "burst-small", "fall"}},
    // Nothing of its colour: the shot slides up into (0, 4) and rests there,
    // one stop however far it slides.
    {"a shot that bursts nothing sticks once", {"...v.v.."}, 'r', 0, {"shot", "stick"}},
    {"a shot to the right rebounds from the wall", {}, 'a', 2, {"shot", "rebound", "stick"}},
    {"a shot to the left rebounds from the wall", {}, 'a', -2, {"shot", "rebound", "stick"}},
};

class Sonidos : public testing::TestWithParam<Caso> {};

TEST_P(Sonidos, DeUnTiroReal) {
  const Caso& c = GetParam();
  Traza t;
  auto m = tablero(c.filas, t.archivo());
  cargarLanzador(*m, c.color == 'r' ? ROJO : c.color == 'v' ? VERDE : AZUL);
  for (int i = 0; i < c.mira; ++i) m->apuntarDerecha();
  for (int i = 0; i < -c.mira; ++i) m->apuntarIzquierda();
  volar(*m);
  ASSERT_FALSE(m->enVuelo);
  // The falling bubbles go on falling and leave at the bottom: no more notes.
  for (int i = 0; i < 100; ++i) m->actualizar(400);
  sound::Recorder grabadora;
  SonidoJuego sonido(grabadora);
  sonido.oir(m->tomarSucesos());
  EXPECT_EQ(c.sonidos, grabadora.started());
  EXPECT_TRUE(m->tomarSucesos().empty());  // handed on once
}

INSTANTIATE_TEST_SUITE_P(Tiros, Sonidos, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& i) {
                           std::string n;
                           for (const char* p = i.param.nombre; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

// The sizes the board notes are the bubbles that burst (its points) and the
// bubbles set falling.
TEST(Sucesos, TamanosDeEstallidoYCaida) {
  Traza t;
  auto m = tablero({"rrrrrrrr", "..rr.rrr"}, t.archivo());
  cargarLanzador(*m, ROJO);
  volar(*m);
  const std::vector<Suceso> esperado = {{Suceso::DISPARO}, {Suceso::ESTALLIDO, 12}};
  EXPECT_EQ(esperado, m->tomarSucesos());
  EXPECT_EQ(12, m->puntos);

  auto n = tablero({"aa.aa...", ".a..a..v"}, t.archivo());
  detenerEn(*n, 0, 2, 'a');  // bursts the five blues of row 0 ...
  const std::vector<Suceso> caida = {{Suceso::ESTALLIDO, 5}, {Suceso::CAIDA, 2}};
  EXPECT_EQ(caida, n->tomarSucesos());  // ... (1, 1) and (1, 4) fall, (1, 7) at the edge hangs on
}

// The one table, and what stands the sound still: the pause key with its
// cues, a time scale of 0 and the key help quietly; a stopped game starts
// no new sound.
TEST(Sonido, LaTabla) {
  const std::pair<Suceso::Tipo, sound::Event> tabla[] = {
      {Suceso::DISPARO, sound::Event::Shot},  {Suceso::REBOTE, sound::Event::Rebound},
      {Suceso::PARADA, sound::Event::Stick},  {Suceso::ESTALLIDO, sound::Event::Burst},
      {Suceso::CAIDA, sound::Event::Fall},    {Suceso::NIVEL, sound::Event::Win},
  };
  for (const auto& [suceso, evento] : tabla) EXPECT_EQ(evento, sonidoDe(suceso)) << suceso;
}

struct Momento {
  bool escalaCero, ayuda, teclaPausa;
  std::vector<std::string> oidos;  // what starts in this frame, a burst asked for after
};

TEST(Sonido, QuietoConElJuego) {
  const std::vector<std::vector<Momento>> guiones = {
      // P pauses with its cue, nothing bursts aloud, P goes on with its cue.
      {{true, false, true, {"pause"}}, {true, false, false, {}}, {false, false, true, {"resume", "burst-small"}}},
      // D down to 0 stops the sound without a cue; P then goes on with one.
      {{true, false, false, {}}, {false, false, true, {"resume", "burst-small"}}},
      // The key help holds it quietly and lets it go quietly.
      {{false, true, false, {}}, {false, false, false, {"burst-small"}}},
      // The key help over a paused game: still paused when it closes.
      {{true, false, true, {"pause"}}, {true, true, false, {}}, {true, false, false, {}},
       {false, false, true, {"resume", "burst-small"}}},
  };
  for (size_t g = 0; g < guiones.size(); ++g) {
    sound::Recorder grabadora;
    SonidoJuego sonido(grabadora);
    for (size_t k = 0; k < guiones[g].size(); ++k) {
      const Momento& m = guiones[g][k];
      grabadora.clear();
      sonido.quieto(m.escalaCero, m.ayuda, m.teclaPausa);
      sonido.oir({{Suceso::ESTALLIDO, 2}});
      EXPECT_EQ(m.oidos, grabadora.started()) << "script " << g << ", frame " << k;
    }
  }
}

}  // namespace
