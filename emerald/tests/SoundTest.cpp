// What emerald sounds like: the rules note what happens, the sound table
// voices it (through the family's recording stand-in for the mixer), and the
// sound holds still with the game.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Editor.h"
#include "GameFlow.h"
#include "GameSounds.h"
#include "Recorder.h"
#include "TestSupport.h"

namespace emerald {
namespace {

using Names = std::vector<std::string>;

// A flow in play with the given bubbles (row, column, colour) on its board.
struct Cell {
  int r, c, colour;
};
void lay(GameFlow& g, std::initializer_list<Cell> cells) {
  g.state = Playing;
  for (const Cell& k : cells) g.board.setCell(k.r, k.c, k.colour);
}

// A red shot just under cell (1, 8) and a little to its right: it takes cell
// (2, 9), touching (1, 8) and (1, 10).
void shootUnderTheTop(GameFlow& g) {
  g.board.setFlying(0, 17.0f, 1);
  g.board.attachShot();
}

Names heard(GameFlow& g) {
  sound::Recorder r;
  GameSounds(r).hear(g.happenings.take());
  return r.started();
}

TEST(Sound, WhatHappensInPlayIsHeard) {
  struct Case {
    const char* what;
    std::function<void(GameFlow&)> play;
    Names heard;
  } cases[] = {
      {"a shot that takes its cell beside another colour",
       [](GameFlow& g) {
         lay(g, {{1, 8, 2}});
         shootUnderTheTop(g);
       },
       {"stick"}},
      {"three burst and the board is clear",
       [](GameFlow& g) {
         lay(g, {{1, 8, 1}, {1, 10, 1}});
         shootUnderTheTop(g);
       },
       {"burst-small", "win"}},
      {"twelve burst at once",
       [](GameFlow& g) {
         for (int c = 2; c <= 16; c += 2) g.board.setCell(1, c, 1);
         lay(g, {{2, 3, 1}, {2, 5, 1}, {2, 7, 1}});
         shootUnderTheTop(g);
       },
       {"burst-large", "win"}},
      {"a burst cuts a yellow loose",
       [](GameFlow& g) {
         lay(g, {{1, 8, 1}, {1, 10, 1}, {2, 7, 2}, {1, 14, 3}});
         shootUnderTheTop(g);
       },
       {"fall", "burst-small"}},
      {"the tenth shot since the last descent brings the ceiling down",
       [](GameFlow& g) {
         lay(g, {{1, 8, 2}});
         g.board.shotsSinceDrop = 10;
         shootUnderTheTop(g);
       },
       {"stick", "ceiling"}},
      {"a bubble on the row below the play area loses",
       [](GameFlow& g) {
         lay(g, {{11, 10, 2}});
         g.board.setFlying(1, -0.9f, 1);
         g.board.attachShot();
       },
       {"stick", "lose"}},
      {"the player fires and the shot rebounds off the right wall",
       [](GameFlow& g) {
         lay(g, {{1, 8, 2}});
         g.board.setReady();
         g.board.setLoaded(1);
         g.board.aimAngle = 80;
         g.keyDown(Key::Space);
         g.board.update(300);  // about 9 units sideways: past x = 7
       },
       {"shot", "rebound"}},
      {"an idle cannon fires by itself",
       [](GameFlow& g) {
         lay(g, {{1, 8, 2}});
         g.board.setReady();
         g.board.setLoaded(1);
         g.board.update(5001);
       },
       {"shot"}},
      {"Space while the shot flies fires nothing",
       [](GameFlow& g) {
         lay(g, {{1, 8, 2}});
         g.board.setReady();
         g.board.setLoaded(1);
         g.keyDown(Key::Space);
         g.keyDown(Key::Space);
       },
       {"shot"}},
  };
  for (const Case& c : cases) {
    GameFlow g(nullptr, false);
    c.play(g);
    EXPECT_EQ(heard(g), c.heard) << c.what;
    EXPECT_TRUE(g.happenings.take().empty()) << c.what << ": taken once";
  }
}

TEST(Sound, BurstsAreHeardByTheSizeOfTheirGroup) {
  GameFlow g(nullptr, false);
  for (int c = 2; c <= 16; c += 2) g.board.setCell(1, c, 1);
  lay(g, {{2, 3, 1}, {2, 5, 1}, {2, 7, 1}});
  shootUnderTheTop(g);
  sound::Recorder r;
  GameSounds(r).hear(g.happenings.take());
  ASSERT_FALSE(r.entries().empty());
  EXPECT_EQ(r.entries().front().event, sound::Event::Burst);
  EXPECT_EQ(r.entries().front().size, 12);
}

TEST(Sound, TheTitleAndTheOptionsScreenAreHeard) {
  GameFlow g(nullptr, false);
  g.keyDown(Key::P);      // nothing on the title
  g.keyDown(Key::S);      // the game starts
  g.keyDown(Key::O);      // the options open
  g.keyDown(Key::Down);   // the highlight moves to the textures
  g.keyDown(Key::Right);  // textures: off
  g.keyDown(Key::Right);  // already the last choice: nothing changes
  g.keyDown(Key::Up);     // back to the speed slider
  g.keyDown(Key::Right);  // the slider moves when held, not on a press
  g.keyDown(Key::O);      // the options close
  EXPECT_EQ(heard(g), (Names{"menu-choose", "menu-choose", "menu-move", "menu-choose", "menu-move", "menu-choose"}));
}

TEST(Sound, TheEditorIsHeard) {
  ScratchDir dir;
  std::ostringstream out;
  LevelEditor e(out);
  // Palette colour 1 at (1015, 251); cells (1, 8) at (636, 120) and, far
  // from the ceiling, (5, 8) at (636, 300).
  e.leftDown(1015, 251);
  e.leftUp(636, 120);
  e.rightUp(636, 300);  // an empty cell: nothing to erase
  e.leftDown(1015, 251);
  e.leftUp(636, 300);
  e.rightUp(636, 300);
  e.leftDown(1015, 251);
  e.leftUp(20, 20);  // dropped outside the board: nothing placed
  e.keyL();
  e.keyDigit(4);
  e.keyReturn();
  e.leftDown(1015, 251);
  e.leftUp(636, 300);  // hangs from nothing
  e.keyReturn();
  sound::Recorder r;
  GameSounds(r).hear(e.happenings.take());
  EXPECT_EQ(r.started(), (Names{"place", "place", "erase", "save-ok", "place", "save-refused"}));
}

// The sound holds still with the game: what is heard, step by step, as the
// player pauses, opens the key help and the options, and a shot and a burst
// are asked for in between.
TEST(Sound, HoldsStillWithTheGame) {
  struct Step {
    int state;
    bool help;
    Names heard;  // started by this step (the holding, then a shot and a burst)
    bool held;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"P pauses and resumes with its cues",
       {{Playing, false, {"shot", "burst-small"}, false},
        {Paused, false, {"pause"}, true},
        {Paused, false, {}, true},
        {Playing, false, {"resume", "shot", "burst-small"}, false}}},
      {"the key help holds the sound quietly",
       {{Playing, false, {"shot", "burst-small"}, false},
        {Playing, true, {}, true},
        {Playing, true, {}, true},
        {Playing, false, {"shot", "burst-small"}, false}}},
      {"the help over a paused game changes nothing",
       {{Playing, false, {"shot", "burst-small"}, false},
        {Paused, false, {"pause"}, true},
        {Paused, true, {}, true},
        {Paused, false, {}, true},
        {Playing, false, {"resume", "shot", "burst-small"}, false}}},
      {"the options over a paused game are heard, and the pause comes back quietly",
       {{Playing, false, {"shot", "burst-small"}, false},
        {Paused, false, {"pause"}, true},
        {Options, false, {"shot", "burst-small"}, false},
        {Paused, false, {}, true},
        {Playing, false, {"resume", "shot", "burst-small"}, false}}},
      {"the key help over the title",
       {{Welcome, true, {}, true}, {Welcome, false, {"shot", "burst-small"}, false}}},
  };
  for (const Case& c : cases) {
    sound::Recorder r;
    GameSounds s(r);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& p = c.steps[i];
      const size_t before = r.entries().size();
      s.follow(p.state, p.help);
      s.hear({{Happening::Shot}, {Happening::Burst, 3}});
      Names heard;
      for (size_t k = before; k < r.entries().size(); ++k)
        if (r.entries()[k].started) heard.push_back(r.entries()[k].sound);
      EXPECT_EQ(heard, p.heard) << c.what << ", step " << i;
      EXPECT_EQ(r.paused(), p.held) << c.what << ", step " << i;
    }
  }
}

}  // namespace
}  // namespace emerald
