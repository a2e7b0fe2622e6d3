// What a player hears: real shots on real boards, and the editor's clicks and
// saves, voiced through the one table into a recording stand-in for the mixer.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Editor.h"
#include "Lanzador.h"
#include "Recorder.h"
#include "Sonidos.h"
#include "Tablero.h"

namespace garnet {
namespace {

constexpr int ROJO = 0, AZUL = 1;

struct Lugar {
  int fila, columna, color;
};

// A board with the given bubbles, a shot of `color` fired at `angulo`
// degrees, flown until it lands (or the level is lost): what was noted.
Sucesos disparo(const std::vector<Lugar>& lugares, int color, float angulo = 90) {
  Sucesos notas;
  Tablero t;
  Lanzador l(t);
  for (const Lugar& p : lugares) t.colocar(p.fila, p.columna, colorDeCodigo(p.color));
  t.calcularVecinos();
  l.iniciar();
  l.anguloMira = angulo;
  l.direccionMira = direccionDeAngulo(angulo);
  l.cambiarColorDisparo(color);
  t.sucesos = &notas;
  l.sucesos = &notas;
  l.disparar();
  Vuelo v = Vuelo::EnCurso;
  for (int i = 0; i < 1000 && v == Vuelo::EnCurso; ++i) v = l.avanzarDisparo(16);
  EXPECT_NE(v, Vuelo::EnCurso) << "the shot never landed";
  return notas;
}

std::vector<Lugar> filaCeroRoja() {
  std::vector<Lugar> v;
  for (int j = 0; j < Tablero::COLUMNAS; ++j) v.push_back({0, j, ROJO});
  return v;
}

struct Caso {
  const char* nombre;
  std::function<Sucesos()> jugar;
  // The sounds that start, in order, and the size of the burst heard (0: none).
  std::vector<std::string> sonidos;
  int estallido;
};

TEST(Sonidos, EveryHappeningIsHeardAsTheFamilyVoicesIt) {
  const std::vector<Caso> casos = {
      // Straight up, the shot meets (0, 4) and takes (1, 5), touching both reds.
      {"a burst of three", [] { return disparo({{0, 4, ROJO}, {0, 5, ROJO}, {0, 0, AZUL}}, ROJO); },
       {"shot", "burst-small"}, 3},
      // The shot takes (1, 5) under the red top row, which hangs on to (1, 0).
      {"a burst of twelve",
       [] {
         std::vector<Lugar> v = filaCeroRoja();
         v.push_back({1, 0, ROJO});
         v.push_back({3, 0, AZUL});  // hangs from nothing: it falls with the burst
         return disparo(v, ROJO);
       },
       {"shot", "burst-large", "fall", "win"}, 12},
      // (1, 6) hangs only from the bubble the burst takes.
      {"a burst that drops a bubble",
       [] { return disparo({{0, 4, ROJO}, {0, 5, ROJO}, {1, 6, AZUL}, {0, 0, AZUL}}, ROJO); },
       {"shot", "burst-small", "fall"}, 3},
      {"the last bubbles burst: the level is won",
       [] { return disparo({{0, 4, ROJO}, {0, 5, ROJO}}, ROJO); }, {"shot", "burst-small", "win"}, 3},
      {"a shot of another colour sticks", [] { return disparo({{0, 4, AZUL}, {0, 5, AZUL}}, ROJO); },
       {"shot", "stick"}, 0},
      // (9, 4) is met first; its right neighbour is taken and there is no row below.
      {"a full column loses", [] { return disparo({{9, 4, AZUL}, {9, 5, AZUL}}, ROJO); },
       {"shot", "lose"}, 0},
      // At 30 degrees the shot turns at the right limit, then at the left one,
      // and sticks under the ceiling.
      {"rebounds from both sides", [] { return disparo({{0, 0, AZUL}}, ROJO, 30); },
       {"shot", "rebound", "rebound", "stick"}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sucesos notas = c.jugar();
    sound::Recorder r;
    oir(notas, r);
    EXPECT_TRUE(notas.empty()) << "what was heard stays noted";
    EXPECT_EQ(r.started(), c.sonidos);
    int tamano = 0;
    for (const auto& e : r.entries())
      if (e.event == sound::Event::Burst) tamano = e.size;
    EXPECT_EQ(tamano, c.estallido);
  }
}

TEST(Sonidos, TheEditorsClicksAndSaves) {
  Sucesos notas;
  Editor e;
  e.sucesos = &notas;
  e.clic(285, 125);  // (0, 0) filled
  e.clic(285, 125);  // and emptied
  e.clic(30, 150);   // "Azul"
  e.clic(30, 150);   // "Azul" again: nothing changes
  e.clic(313, 170);  // the border of (1, 0) and (1, 1): both filled
  const std::string bien = ::testing::TempDir() + "garnet-sonidos-nivel0.xml";
  ::testing::internal::CaptureStdout();
  e.guardar(bien);
  e.guardar(::testing::TempDir() + "no-such-folder/nivel0.xml");
  ::testing::internal::GetCapturedStdout();
  std::remove(bien.c_str());

  sound::Recorder r;
  oir(notas, r);
  EXPECT_EQ(r.started(), (std::vector<std::string>{"place", "erase", "menu-move", "place", "place",
                                                   "save-ok", "save-refused"}));
}

TEST(Sonidos, ScreensAndPause) {
  // The menu's and the result screen's buttons; a paused game starts no
  // sound but its cues.
  Sucesos notas = {{Suceso::SOBRE_BOTON}, {Suceso::ELEGIDO}, {Suceso::PAUSA}, {Suceso::DISPARO},
                   {Suceso::SIGUE}, {Suceso::DISPARO}};
  sound::Recorder r;
  oir(notas, r);
  EXPECT_EQ(r.started(),
            (std::vector<std::string>{"menu-move", "menu-choose", "pause", "resume", "shot"}));
  EXPECT_FALSE(r.paused());
}

TEST(Sonidos, EveryHappeningHasItsOwnSoundButThePalettesPick) {
  // Only a palette pick shares a sound (it moves a selection, as in a menu).
  std::vector<std::pair<sound::Event, Suceso::Tipo>> vistos;
  for (int t = Suceso::DISPARO; t <= Suceso::GUARDADO_FALLIDO; ++t) {
    const auto tipo = static_cast<Suceso::Tipo>(t);
    for (const auto& v : vistos) {
      if (v.first != sonidoDe(tipo)) continue;
      EXPECT_TRUE(tipo == Suceso::COLOR_ELEGIDO && v.second == Suceso::SOBRE_BOTON)
          << "happenings " << v.second << " and " << t << " sound alike";
    }
    vistos.push_back({sonidoDe(tipo), tipo});
  }
}

}  // namespace
}  // namespace garnet
