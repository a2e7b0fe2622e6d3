// What the player hears: real shots through the rules, their happenings
// taken as the frame takes them and played through the game's sound table
// into a recorder.
#include <string>
#include <vector>

#include "Entorno.h"
#include "Recorder.h"
#include "sonidos.h"
#include "sucesos.h"

namespace {

using sound::Event;

class Sonidos : public Entorno {
 protected:
  void SetUp() override {
    Entorno::SetUp();
    // Clearing level 1 reads level 2.
    escribir("nivel2.xml", nivelXml({{0, 0, 4}}));
    tomar();
  }

  // What the rules noted since the last call, played into the recorder.
  void tomar() {
    std::vector<Anotado> s;
    tomarSucesos(s);
    sonar(s, oido_);
  }

  // Fires a ball of `color` along `mira` and plays frames of 5 ms until it
  // has taken its cell.
  void disparar(int color, Vector2D mira = Vector2D(0, 0.4f)) {
    siguienteColorBola = color;
    canionVector = mira;
    teclaPresionada(Tecla::Arriba);
    pasoJuego(5);
    for (int k = 0; k < 2000 && !llego; ++k) pasoJuego(5);
    ASSERT_TRUE(llego);
    tomar();
  }

  sound::Recorder oido_;
};

// Straight up, the ball touches (0, 5) from below and takes (1, 6).
TEST_F(Sonidos, EachShotIsHeardAsItGoes) {
  const struct {
    const char* caso;
    std::initializer_list<Celda> tablero;
    int color;
    Vector2D mira;
    std::vector<Event> oidos;
    std::vector<std::string> sonidos;
  } casos[] = {
      {"a group of three bursts small",
       {{0, 5, 2}, {0, 6, 2}, {0, 0, 4}}, 2, {0, 0.4f},
       {Event::Shot, Event::Stick, Event::Burst},
       {"shot", "stick", "burst-small"}},
      {"a group of twelve bursts large",
       {{0, 0, 3}, {0, 1, 3}, {0, 2, 3}, {0, 3, 3}, {0, 4, 3}, {0, 5, 3}, {0, 6, 3}, {0, 7, 3}, {0, 8, 3},
        {0, 9, 3}, {0, 10, 3}, {0, 11, 1}},
       3, {0, 0.4f},
       {Event::Shot, Event::Stick, Event::Burst},
       {"shot", "stick", "burst-large"}},
      {"what the group held falls",
       {{0, 5, 2}, {0, 6, 2}, {1, 5, 1}, {0, 0, 4}}, 2, {0, 0.4f},
       {Event::Shot, Event::Stick, Event::Burst, Event::Fall},
       {"shot", "stick", "burst-small", "fall"}},
      {"a group of two is only a stick",
       {{0, 5, 2}, {0, 6, 1}}, 2, {0, 0.4f},
       {Event::Shot, Event::Stick},
       {"shot", "stick"}},
      {"the last group clears the level",
       {{0, 5, 4}, {0, 6, 4}}, 4, {0, 0.4f},
       {Event::Shot, Event::Stick, Event::Burst, Event::Win},
       {"shot", "stick", "burst-small", "win"}},
      {"a ball resting in row 13 loses",
       {{0, 6, 2}, {1, 6, 3}, {2, 6, 2}, {3, 6, 3}, {4, 6, 2}, {5, 6, 3}, {6, 6, 2}, {7, 6, 3}, {8, 6, 2},
        {9, 6, 3}, {10, 6, 2}, {11, 6, 3}, {12, 6, 2}, {0, 2, 1}},
       1, {0, 0.4f},
       {Event::Shot, Event::Stick, Event::Lose},
       {"shot", "stick", "lose"}},
      {"a side wall rebounds the ball",
       {{0, 0, 4}}, 1, {0.5f, 0.8f},
       {Event::Shot, Event::Rebound, Event::Stick},
       {"shot", "rebound", "stick"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    nuevaPartida();
    tomar();
    oido_.clear();
    poner(c.tablero);
    disparar(c.color, c.mira);
    EXPECT_EQ(c.oidos, oido_.events());
    EXPECT_EQ(c.sonidos, oido_.started());
  }
}

// The burst's sound follows the group's size: up to 3 small, up to 6
// medium, more large.
TEST_F(Sonidos, TheGroupsSizeIsTheBurstsSize) {
  for (int n : {3, 4, 6, 7, 12}) {
    SCOPED_TRACE(n);
    oido_.clear();
    anotar(Suceso::Grupo, n);
    tomar();
    ASSERT_EQ(1u, oido_.entries().size());
    EXPECT_EQ(n, oido_.entries()[0].size);
    EXPECT_EQ(sound::soundName(Event::Burst, n), oido_.entries()[0].sound);
  }
}

// P pauses with its cue; a shot asked for meanwhile is not heard; P again
// resumes with its cue. A game paused when it ended goes on unpaused after N.
TEST_F(Sonidos, PauseHushesTheGameUntilItGoesOn) {
  poner({{0, 0, 4}});
  teclaPresionada(Tecla::P);
  siguienteColorBola = 1;
  teclaPresionada(Tecla::Arriba);
  pasoJuego(5);
  teclaPresionada(Tecla::P);
  tomar();
  EXPECT_EQ((std::vector<Event>{Event::Pause, Event::Shot, Event::Resume}), oido_.events());
  EXPECT_EQ((std::vector<std::string>{"pause", "resume"}), oido_.started());
  EXPECT_FALSE(oido_.paused());

  oido_.clear();
  escribir("nivel1.xml", nivelXml({{0, 0, 4}}));
  sigueJuego = false;
  perd = true;
  teclaPresionada(Tecla::P);
  teclaPresionada(Tecla::N);
  tomar();
  EXPECT_EQ((std::vector<Event>{Event::Pause, Event::Resume}), oido_.events());
  EXPECT_FALSE(oido_.paused());
}

// Rules that run with nobody taking their happenings keep only the first few.
TEST_F(Sonidos, UntakenHappeningsStayFew) {
  for (int k = 0; k < 1000; ++k) anotar(Suceso::Rebote);
  std::vector<Anotado> s;
  tomarSucesos(s);
  EXPECT_EQ(MAX_SUCESOS, s.size());
  tomarSucesos(s);
  EXPECT_TRUE(s.empty());
}

}  // namespace
