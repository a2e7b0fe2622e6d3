// The game's states and bindings, without a window.
#include <gtest/gtest.h>

#include "GameFlow.h"
#include "TestSupport.h"

namespace emerald {
namespace {

// Frames of 16 ms until `done` or `limitMs` of real time.
template <class F>
float runUntil(GameFlow& g, F done, float limitMs = 20000) {
  // This steps 16 ms frames with both flags false and returns the time used. The limit makes a
  // stuck test fail instead of hanging.
  float t = 0;
  while (!done() && t < limitMs) {
    g.update(16, false, false);
    t += 16;
  }
  return t;
}

TEST(GameFlow, KeysActOnlyInTheirStates) {
  GameFlow g(nullptr, false);
  // P does nothing in these states, and S does nothing in the next four.
  for (int s : {Welcome, GetReady, LevelWon, Lost}) {
    g.state = s;
    g.keyDown(Key::P);
    EXPECT_EQ(s, g.state) << "p in state " << s;
  }
  for (int s : {GetReady, Playing, Paused, Lost}) {
    g.state = s;
    g.keyDown(Key::S);
    EXPECT_EQ(s, g.state) << "s in state " << s;
  }
  // P toggles between Playing and Paused, and Q stops the game.
  g.state = Playing;
  g.keyDown(Key::P);
  EXPECT_EQ(Paused, g.state);
  g.keyDown(Key::P);
  EXPECT_EQ(Playing, g.state);
  g.keyDown(Key::Q);
  EXPECT_FALSE(g.running);
}

TEST(GameFlow, OptionsReturnToTheSavedStateAndApply) {
  GameFlow g(nullptr, false);
  g.state = Paused;
  // Opening the options screen remembers Paused so that closing it can return there.
  g.keyDown(Key::O);
  EXPECT_EQ(Options, g.state);
  EXPECT_EQ(Paused, g.savedState);
  // Three Downs reach the wire frame row, the fourth of the options, and Left sets it to on.
  g.keyDown(Key::Down);
  g.keyDown(Key::Down);
  g.keyDown(Key::Down);  // wire frame
  g.keyDown(Key::Left);  // "on"
  g.keyUp(Key::Left);
  EXPECT_FALSE(g.settings.wireframe) << "applied only on closing";
  g.keyDown(Key::O);
  EXPECT_EQ(Paused, g.state);
  // Closing the options screen copies the choice into settings and flags that the GL state must be
  // updated.
  EXPECT_TRUE(g.settings.wireframe);
  EXPECT_TRUE(g.glStateChanged);
}

TEST(GameFlow, CameraDragsOnlyWherePlayIsShownAndZoomIsClamped) {
  GameFlow g(nullptr, false);
  // With the right button held, motion turns the camera only while play is shown. Here 30 by 9 px
  // gives a yaw of 10 and a pitch of 3, a third of a degree per pixel.
  g.mouseDown(ButtonRight);
  for (int s : {Welcome, GetReady, Options}) {
    g.state = s;
    g.mouseMotion(30, 9);
    EXPECT_EQ(0, g.cameraYaw) << s;
  }
  g.state = Paused;
  g.mouseMotion(30, 9);
  EXPECT_FLOAT_EQ(10, g.cameraYaw);
  EXPECT_FLOAT_EQ(3, g.cameraPitch);
  g.mouseUp(ButtonRight);
  // Once the button is released, motion no longer turns the camera.
  g.mouseMotion(30, 9);
  EXPECT_FLOAT_EQ(10, g.cameraYaw);
  // Each wheel notch moves the zoom by one. Going down it stops at 10, and 31 notches up from 10
  // would give -21 but stop at -20.
  for (int k = 0; k < 10; ++k) g.mouseDown(WheelDown);
  EXPECT_FLOAT_EQ(10, g.cameraZoom);
  g.mouseDown(WheelDown);
  EXPECT_FLOAT_EQ(10, g.cameraZoom);
  for (int k = 0; k < 31; ++k) g.mouseDown(WheelUp);
  EXPECT_FLOAT_EQ(-20, g.cameraZoom);
}

TEST(GameFlow, TurnInputIsASumKeptInEveryState) {
  GameFlow g(nullptr, false);
  // Arrow keys are counted even in Welcome, so the turn is right once play starts.
  g.keyDown(Key::Right);  // in Welcome
  g.keyDown(Key::Left);
  EXPECT_EQ(0, g.board.turnInput);
  g.keyUp(Key::Right);
  EXPECT_EQ(-1, g.board.turnInput);
  g.keyUp(Key::Left);
  EXPECT_EQ(0, g.board.turnInput);
}

TEST(GameFlow, MessagesRunOnGameTimeAndTheOptionsScreenOnRealTime) {
  GameFlow g(nullptr, false);
  // At speed 2 game time runs twice as fast as real time, so the message's 2500 ms passes in about
  // 1250 ms of frames.
  g.settings.gameSpeed = 2;
  g.keyDown(Key::S);
  ASSERT_EQ(1u, g.animations.size());
  const float t = runUntil(g, [&] { return g.animations.empty(); });
  EXPECT_NEAR(1250, t, 20);
  // Without a level file the game ends after the message, and the next update goes back to the
  // title.
  EXPECT_EQ(GameEnded, g.state) << "no level file here";
  g.update(16, false, false);
  EXPECT_EQ(Welcome, g.state);
  // Frozen while the options screen shows.
  g.keyDown(Key::S);
  g.keyDown(Key::O);
  // These 200 frames are 3.2 s of real time. The message's age stays at 0 while the options
  // screen's slider, running on real time, reaches 3.
  for (int k = 0; k < 200; ++k) g.update(16, false, true);
  EXPECT_FLOAT_EQ(0, static_cast<TimedMessage&>(*g.animations[0]).elapsed);
  EXPECT_FLOAT_EQ(3.0f, g.options.speedSlider.value) << "3.2 s of real time sweeps it all";
}

TEST(GameFlow, FramesArePacedTo16Ms) {
  // frameDelay returns what is left of a 16 ms frame: starting at 1000, a call at 1005 waits 11,
  // and 1016 or later waits 0.
  EXPECT_EQ(0, frameDelay(1000, 1020));
  EXPECT_EQ(0, frameDelay(1000, 1016));
  EXPECT_EQ(11, frameDelay(1000, 1005));
}

TEST(GameFlow, AGamePlaysThroughItsLevelsAndStartsOver) {
  ScratchDir dir;
  // Both levels use the same one-shot layout, so a single Space shot wins each.
  dir.write("assets/level_data/level1.xml", kOneShotLevel);
  dir.write("assets/level_data/level2.xml", kOneShotLevel);
  GameFlow g(nullptr, false);
  g.keyDown(Key::S);
  EXPECT_EQ(GetReady, g.state);
  runUntil(g, [&] { return g.state == Playing; });
  ASSERT_EQ(Playing, g.state);
  EXPECT_TRUE(g.board.ready);
  for (int level = 1; level <= 2; ++level) {
    g.keyDown(Key::Space);
    runUntil(g, [&] { return g.state != Playing; });
    ASSERT_EQ(LevelWon, g.state) << level;
    EXPECT_EQ(1u, g.animations.size());
    EXPECT_EQ(level + 1, g.board.level);
    runUntil(g, [&] { return g.state != LevelWon; });
  }
  // There is no third level file, so the game ends and the level goes back to 1.
  EXPECT_EQ(GameEnded, g.state);
  EXPECT_EQ(1, g.board.level);
  // Each quick win adds a time bonus of 50000 to the score.
  EXPECT_GT(g.board.score, 100000) << "two quick wins";
  g.update(16, false, false);
  EXPECT_EQ(Welcome, g.state);
  g.keyDown(Key::S);
  runUntil(g, [&] { return g.state == Playing; });
  // A new game after the end starts from a score of 0.
  EXPECT_EQ(0, g.board.score);
  EXPECT_EQ(1, g.board.level);
}

TEST(GameFlow, ALossShowsItsMessageAndReturnsToTheTitle) {
  GameFlow g(nullptr, false);
  // The loss is seen right after attachShot, before any update, and it starts the Lost message.
  g.state = Playing;
  g.board.setCell(11, 10, 1);
  g.board.setFlying(0.2f, -0.7f, 2);
  g.board.attachShot();
  EXPECT_EQ(Lost, g.state);
  ASSERT_EQ(1u, g.animations.size());
  EXPECT_EQ(Message::Lost, static_cast<TimedMessage&>(*g.animations[0]).message);
  // When the message ends, the game goes back to the title.
  runUntil(g, [&] { return g.state != Lost; });
  EXPECT_EQ(Welcome, g.state);
}

}  // namespace
}  // namespace emerald
