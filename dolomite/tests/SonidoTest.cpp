// What play sounds like: the rules note what happens, the sound table voices
// it (through the family's recording stand-in for the mixer), and the sound
// stands still with the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "SonidoJuego.h"
#include "Tablero.h"

namespace dolomite {
namespace {

using Nombres = std::vector<std::string>;

// The ball in play (red: the magazine's colours are fixed at 0.3) arrives
// a little above p, touching what is around p, and the rules see it there.
void llegar(Level& l, Vector3 p) {
  l.activeBall->position = p + Vector3{0, 0.01f, 0};
  l.interact();
}

// Fires at `angulo` once the arrow is loaded and plays until the shot lands.
void disparar(Level& l, float angulo) {
  l.frame(751);
  l.arrow.angle = angulo;
  const auto shot = l.activeBall;
  l.handleEvent(FIRE);
  for (int t = 0; t < 20000 && l.activeBall == shot; t += 10) l.frame(10);
}

TEST(Sonido, WhatHappensInPlayIsHeard) {
  struct Caso {
    const char* que;
    std::function<std::unique_ptr<Level>()> jugar;
    Nombres oido;
  } casos[] = {
      {"a shot that sticks under the bar",
       [] {
         auto l = std::make_unique<Level>(fijo(0.3f));
         disparar(*l, 2);
         return l;
       },
       {"shot", "stick"}},
      {"a landing beside another colour", [] {
         auto l = nivel({"b........."});
         llegar(*l, TechoH::centreOf(0, 1));
         return l;
       },
       {"stick"}},
      {"three burst and the board is clear", [] {
         auto l = nivel({"rr........"});
         llegar(*l, TechoH::centreOf(0, 2));
         return l;
       },
       {"burst-small", "win"}},
      {"twelve burst at once", [] {
         auto l = nivel({"rrrrrrrrrr", "r........"});
         llegar(*l, TechoH::centreOf(1, 4));
         return l;
       },
       {"burst-large", "win"}},
      {"a burst cuts two yellows loose", [] {
         auto l = nivel({"rr.......k", "r.......k", ".yy......."});
         llegar(*l, TechoH::centreOf(1, 1));
         return l;
       },
       {"burst-medium", "fall"}},
      {"the fourteenth row reaches the floor line", [] {
         auto l = nivel({"y", "y", "y", "y", "y", "y", "y", "y", "y", "y", "y", "y", "y"});
         llegar(*l, TechoH::centreOf(13, 0));
         return l;
       },
       {"stick", "lose"}},
      {"a level file without balls is won at once", [] {
         auto l = nivel({});
         l->frame(16);
         return l;
       },
       {"win"}},
  };
  for (const Caso& c : casos) {
    auto l = c.jugar();
    sound::Recorder r;
    SonidoJuego(r).oir(l->tomarSucesos());
    EXPECT_EQ(r.started(), c.oido) << c.que;
    EXPECT_TRUE(l->tomarSucesos().empty()) << c.que << ": taken once";
  }
}

TEST(Sonido, BurstsAreHeardByTheSizeOfTheirGroup) {
  auto l = nivel({"rrrrrrrrrr", "r........"});
  llegar(*l, TechoH::centreOf(1, 4));
  const std::vector<Suceso> s = l->tomarSucesos();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(), (Suceso{Suceso::ESTALLIDO, 12}));
  sound::Recorder r;
  SonidoJuego(r).oir(s);
  ASSERT_FALSE(r.entries().empty());
  EXPECT_EQ(r.entries().front().size, 12);
}

TEST(Sonido, AWideShotReboundsAudiblyOffTheWalls) {
  Level l(fijo(0.3f));
  disparar(l, 85);
  sound::Recorder r;
  SonidoJuego(r).oir(l.tomarSucesos());
  const Nombres oido = r.started();
  ASSERT_GE(oido.size(), 4u);
  EXPECT_EQ(oido.front(), "shot");
  EXPECT_EQ(oido.back(), "stick");
  // Right wall, then left, then right...: one rebound each time it turns.
  EXPECT_EQ(Nombres(oido.begin() + 1, oido.end() - 1), Nombres(oido.size() - 2, "rebound"));
  EXPECT_GE(r.count(sound::Event::Rebound), 2);
}

TEST(Sonido, FiringWithNothingLoadedMakesNoSound) {
  Level l(fijo(0.3f));
  l.handleEvent(FIRE);  // the magazine is still loading the arrow
  l.frame(751);
  l.handleEvent(FIRE);
  l.handleEvent(FIRE);  // the second press finds the arrow empty
  sound::Recorder r;
  SonidoJuego(r).oir(l.tomarSucesos());
  EXPECT_EQ(r.started(), Nombres{"shot"});
}

TEST(Sonido, TheLevelChooserIsHeard) {
  sound::Recorder r;
  SonidoJuego(r).oir({{Suceso::NIVEL_ELEGIDO}, {Suceso::NIVEL_RECHAZADO}});
  EXPECT_EQ(r.started(), (Nombres{"menu-choose", "save-refused"}));
}

// The sound stands still with the game: what is heard, step by step, as the
// player pauses, opens the key help and sets the speed to 0, and a shot and a
// burst are asked for in between.
TEST(Sonido, StandsStillWithTheGame) {
  struct Paso {
    bool pausa, ayuda, cero;
    Nombres oido;  // started by this step (the quieting and a shot, then a burst)
  };
  struct Caso {
    const char* que;
    std::vector<Paso> pasos;
  } casos[] = {
      {"P pauses and resumes with its cues",
       {{false, false, false, {"shot", "burst-small"}},
        {true, false, false, {"pause"}},
        {true, false, false, {}},
        {false, false, false, {"resume", "shot", "burst-small"}}}},
      {"the key help holds the sound quietly",
       {{false, true, false, {}}, {false, true, false, {}}, {false, false, false, {"shot", "burst-small"}}}},
      {"the help over a paused game changes nothing",
       {{true, false, false, {"pause"}},
        {true, true, false, {}},
        {true, false, false, {}},
        {false, false, false, {"resume", "shot", "burst-small"}}}},
      {"speed 0 stands the game still: nothing new starts",
       {{false, false, true, {}}, {false, false, true, {}}, {false, false, false, {"shot", "burst-small"}}}},
      {"P is heard at speed 0, and nothing resumes until the game moves",
       {{false, false, true, {}},
        {true, false, true, {"pause"}},
        {false, false, true, {}},
        {false, false, false, {"shot", "burst-small"}}}},
  };
  for (const Caso& c : casos) {
    sound::Recorder r;
    SonidoJuego s(r);
    for (size_t i = 0; i < c.pasos.size(); ++i) {
      const Paso& p = c.pasos[i];
      const size_t antes = r.entries().size();
      s.quieto(p.pausa, p.ayuda, p.cero);
      s.oir({{Suceso::DISPARO}, {Suceso::ESTALLIDO, 3}});
      Nombres oido;
      for (size_t k = antes; k < r.entries().size(); ++k)
        if (r.entries()[k].started) oido.push_back(r.entries()[k].sound);
      EXPECT_EQ(oido, p.oido) << c.que << ", step " << i;
      EXPECT_EQ(r.paused(), p.pausa || p.ayuda || p.cero) << c.que << ", step " << i;
    }
  }
}

}  // namespace
}  // namespace dolomite
