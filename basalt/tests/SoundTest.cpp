// What the player hears: the rules' events in play and in the menu, voiced
// through the one table, recorded instead of mixed; and when the sound
// stands still with the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameSound.h"
#include "Menu.h"
#include "Recorder.h"
#include "GameSettings.h"

namespace basalt {
namespace {

using test::gameWith;
using test::touch;
using Sounds = std::vector<std::string>;

enum { BLACK, RED, GREEN, YELLOW, BLUE, VIOLET, CYAN, WHITE };

// What a game's events sound like, taken after `play` ran on it.
Sounds heard(Game& g) {
  sound::Recorder recorder;
  GameSound(recorder).hear(g.takeEvents());
  return recorder.started();
}

// The shot touches the ball at cell (i, j, k) from below.
void fromBelow(Game& g, int i, int j, int k, int colour) {
  Ball* hit = g.ball(i, j, k);
  ASSERT_NE(hit, nullptr);
  touch(g, hit, colour, hit->ray.position + Vector3(0.1f, -0.9f, 0.1f));
}

// Every cell of the first layer's rows j = 0 .. rows - 1 in red, and a green
// ball in the far corner so that the stage goes on.
test::Stage redRows(int count) {
  test::Stage s;
  for (int n = 0; n < count; ++n) s.push_back({n % 8 + 1, n / 8 + 1, 1, "red"});
  s.push_back({8, 8, 1, "green"});
  return s;
}

TEST(GameSounds, EachOutcomeOfAContactIsHeard) {
  struct Case {
    const char* what;
    test::Stage one, two;
    std::function<void(Game&)> play;
    Sounds expected;
  } cases[] = {
      {"a same-colour contact bursts a group of 3", redRows(3), {{1, 1, 1, "white"}},
       [](Game& g) { fromBelow(g, 0, 0, 0, RED); }, {"burst-small"}},
      {"... and a group of 12", redRows(12), {{1, 1, 1, "white"}},
       [](Game& g) { fromBelow(g, 0, 0, 0, RED); }, {"burst-large"}},
      {"a shot attached next to five of its colour falls with them: 6",
       [] {
         test::Stage s = redRows(5);
         // Under it the shot's cell (5, 1, 1) touches (4, 0, 0) diagonally.
         s.push_back({6, 2, 1, "green"});
         return s;
       }(),
       {{1, 1, 1, "white"}}, [](Game& g) { fromBelow(g, 5, 1, 0, RED); }, {"burst-medium"}},
      {"a shot of another colour sticks", redRows(3), {{1, 1, 1, "white"}},
       [](Game& g) { fromBelow(g, 7, 7, 0, BLUE); }, {"stick"}},
      {"a burst cuts a ball loose: it falls", {{1, 1, 1, "red"}, {1, 1, 2, "blue"}, {8, 8, 1, "green"}},
       {{1, 1, 1, "white"}},
       [](Game& g) {
         // The red shot bursts the red ball the blue one hangs from.
         Ball* red = g.ball(0, 0, 0);
         touch(g, red, RED, red->ray.position + Vector3(0.9f, 0, 0));
       },
       {"burst-small", "fall"}},
      {"the last ball of stage 1: stage 2 comes, heard as a win", {{4, 4, 1, "red"}},
       {{1, 1, 1, "white"}}, [](Game& g) { fromBelow(g, 3, 3, 0, RED); }, {"burst-small", "win"}},
      {"the last ball of stage 2: the fireworks", {}, {{4, 4, 1, "red"}},
       [](Game& g) { fromBelow(g, 3, 3, 0, RED); }, {"burst-small", "win"}},
      {"an attach below the sixth layer loses",
       {{4, 4, 1, "black"}, {4, 4, 2, "black"}, {4, 4, 3, "black"}, {4, 4, 4, "black"},
        {4, 4, 5, "black"}, {4, 4, 6, "black"}},
       {{1, 1, 1, "white"}}, [](Game& g) { fromBelow(g, 3, 3, 5, BLUE); }, {"lose"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = gameWith(c.one, c.two);
    EXPECT_TRUE(g->takeEvents().empty()) << "a new game has made no sound";
    c.play(*g);
    EXPECT_EQ(heard(*g), c.expected);
  }
}

// A shot in flight, frame by frame, as the game plays it.
Sounds flight(Game& g, float aimX) {
  g.aimAngleX = aimX;
  g.shotInFlight = true;
  for (int n = 0; n < 400 && g.shotInFlight; ++n) g.update(16, 5.0f);
  return heard(g);
}

TEST(GameSounds, AShotIsHeardLeavingTheLauncherAndAtEveryWall) {
  // An empty stage 1 gives stage 2 at once; its one ball is out of the way.
  auto straight = gameWith({}, {{8, 8, 1, "white"}});
  EXPECT_EQ(flight(*straight, 0), (Sounds{"shot", "stick"}));
  // Tilted 40 degrees towards x = 0: one wall, then the ceiling.
  auto tilted = gameWith({}, {{8, 8, 1, "white"}});
  EXPECT_EQ(flight(*tilted, 40), (Sounds{"shot", "rebound", "stick"}));
}

TEST(GameSounds, NothingIsHeardWhilePausedAndThePauseKeyHasItsCues) {
  sound::Recorder r;
  GameSound s(r);
  auto g = gameWith({}, {{8, 8, 1, "white"}});
  s.hold(true, false, false);
  g->paused = true;  // P
  s.hold(true, g->paused, false);
  g->shotInFlight = true;
  g->update(16, 5.0f);
  s.hear(g->takeEvents());
  g->paused = false;  // P
  s.hold(true, g->paused, false);
  ASSERT_EQ(r.entries().size(), 2u);
  EXPECT_EQ(r.started(), (Sounds{"pause", "resume"}));
}

TEST(GameSounds, TheHelpAndTheMenuHoldOrFreeTheSoundQuietly) {
  struct Step {
    bool inGame, paused, help;
    const char* heard;  // "": nothing asked; "pause"/"resume" with a cue; "(pause)" quiet
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"the help over play holds the sound quietly, and frees it quietly",
       {{true, false, false, ""}, {true, false, true, "(pause)"}, {true, false, true, ""},
        {true, false, false, "(resume)"}}},
      {"the help over a paused game: still paused after it",
       {{true, false, false, ""}, {true, true, false, "pause"}, {true, true, true, ""},
        {true, true, false, ""}, {true, false, false, "resume"}}},
      {"the menu over a paused game plays its sounds; back in the game, paused again",
       {{true, false, false, ""}, {true, true, false, "pause"}, {false, true, false, "(resume)"},
        {true, true, false, "(pause)"}}},
      {"the help over the menu", {{false, false, false, ""}, {false, false, true, "(pause)"},
                                  {false, false, false, "(resume)"}}},
      {"a new game from the menu after a paused one", {{true, true, false, "(pause)"},
                                                       {false, true, false, "(resume)"},
                                                       {true, false, false, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sound::Recorder r;
    GameSound s(r);
    for (const Step& step : c.steps) {
      const size_t before = r.entries().size();
      s.hold(step.inGame, step.paused, step.help);
      std::string got;
      if (r.entries().size() == before + 1) {
        const auto& e = r.entries().back();
        got = e.event == sound::Event::Pause ? "pause" : "resume";
        if (!e.started) got = "(" + got + ")";
      } else if (r.entries().size() != before) {
        got = "several";
      }
      EXPECT_EQ(got, step.heard);
    }
  }
}

TEST(MenuSounds, MovesChoicesChangedValuesAndGoingBack) {
  struct Press {
    int key;
    const char* heard;  // "" when the key does nothing
  };
  Settings settings;
  Menu menu(settings);
  sound::Recorder r;
  GameSound s(r);
  const Press presses[] = {
      {KEY_LEFT, ""},              // Start has no value
      {KEY_UP, "menu-move"},       // to Details
      {KEY_RETURN, ""},            // Details does nothing
      {KEY_UP, "menu-move"},       // Settings
      {KEY_RETURN, "menu-choose"}, // opens it, on Frequency
      {KEY_RETURN, ""},            // Frequency has no action
      {KEY_RIGHT, "menu-move"},    // a value changed
      {KEY_DOWN, "menu-move"},     // Wireframe
      {KEY_RETURN, "menu-choose"}, // on
      {KEY_BACKSPACE, "menu-choose"},
      {KEY_BACKSPACE, ""},         // the main screen has nothing behind it
      {KEY_RETURN, "menu-choose"}, // Start
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.key);
    r.clear();
    InputEvent e;
    e.type = InputEvent::KEY_DOWN;
    e.key = p.key;
    menu.handle(e);
    s.hear(menu.takeEvents());
    EXPECT_EQ(r.started(), p.heard[0] ? Sounds{p.heard} : Sounds{});
  }
  EXPECT_TRUE(settings.wireframe);
  EXPECT_TRUE(menu.takeStart());
}

TEST(MenuSounds, AValueAtItsLimitMakesNoSound) {
  Settings settings;
  settings.frequency = Settings::kMinFrequency;
  Menu menu(settings);
  InputEvent e;
  e.type = InputEvent::KEY_DOWN;
  for (int k : {KEY_DOWN, KEY_DOWN, KEY_RETURN}) {  // Settings, on Frequency
    e.key = k;
    menu.handle(e);
  }
  menu.takeEvents();
  e.key = KEY_LEFT;
  menu.handle(e);
  EXPECT_TRUE(menu.takeEvents().empty());
}

}  // namespace
}  // namespace basalt
