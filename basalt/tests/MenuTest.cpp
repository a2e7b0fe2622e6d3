// The menu's screens and keys, the settings they change, and the game's
// key and mouse bindings.
#include <gtest/gtest.h>

#include "Camera.h"
#include "GameFixture.h"
#include "Input.h"
#include "Menu.h"
#include "GameSettings.h"

namespace basalt {
namespace {

// Builds one event from a key code, a modifier mask and an event type; the defaults give a plain
// key press with no modifiers, and passing InputEvent::KEY_UP makes a release.
InputEvent key(int k, int mod = 0, InputEvent::Type type = InputEvent::KEY_DOWN) {
  InputEvent e;
  e.type = type;
  e.key = k;
  e.mod = mod;
  return e;
}

// Members are built in the order they are declared, so settings already exists when menu is built
// from it, and the tests read the same settings the menu changes.
struct MenuTest : testing::Test {
  Settings settings;
  Menu menu{settings};
  // Sends the key `times` times as a press and returns only the last handle() result; earlier
  // results are overwritten, so a quit in the middle of a run is not reported.
  bool press(int k, int times = 1) {
    bool quit = false;
    for (int n = 0; n < times; ++n) quit = menu.handle(key(k));
    return quit;
  }
};

TEST_F(MenuTest, UpAndDownWrapWithinEachScreen) {
  struct Case {
    const char* screen;
    int count;
    std::vector<int> keys;  // RETURN presses to get there
  };
  // Assumes the selection starts at 0. UP from 0 wraps to count - 1, DOWN wraps back to 0, and
  // count more DOWNs go once around to 0 again.
  auto wraps = [&](int count) {
    EXPECT_EQ(menu.selected(), 0);
    press(KEY_UP);
    EXPECT_EQ(menu.selected(), count - 1);
    press(KEY_DOWN);
    EXPECT_EQ(menu.selected(), 0);
    press(KEY_DOWN, count);
    EXPECT_EQ(menu.selected(), 0);
  };
  EXPECT_EQ(menu.itemCount(), 4);
  wraps(4);
  // Two DOWNs from 0 select index 2 of the main screen, which is the Settings entry.
  press(KEY_DOWN, 2);
  press(KEY_RETURN);  // Settings
  EXPECT_EQ(menu.screen(), Menu::SETTINGS);
  wraps(5);
  // wraps() leaves the selection at 0, so one UP wraps it to index 4, the last of the five
  // Settings items, which is Lighting.
  press(KEY_UP);
  press(KEY_RETURN);  // Lighting
  EXPECT_EQ(menu.screen(), Menu::LIGHTING);
  wraps(3);
  // DOWN selects index 1, Color. The colour sub-mode then has its own three-item selection (R, G,
  // B), which starts at 0.
  press(KEY_DOWN);
  press(KEY_RETURN);  // Color
  EXPECT_EQ(menu.subMode(), Menu::COLOUR);
  wraps(3);
}

// takeStart() reports a request once and then clears it; choosing Continue sets only the continue
// request.
TEST_F(MenuTest, MainScreenRequestsAreTakenOnce) {
  press(KEY_RETURN);
  EXPECT_TRUE(menu.takeStart());
  EXPECT_FALSE(menu.takeStart());
  press(KEY_DOWN);
  press(KEY_RETURN);
  EXPECT_FALSE(menu.takeStart());
  EXPECT_TRUE(menu.takeContinue());
  EXPECT_FALSE(menu.takeContinue());
  press(KEY_DOWN, 2);
  press(KEY_RETURN);  // Details does nothing
  EXPECT_EQ(menu.screen(), Menu::MAIN);
  EXPECT_FALSE(menu.takeStart() || menu.takeContinue());
  // RIGHT on an item without a value, and BACKSPACE on the main screen, leave both the screen and
  // the selection (index 3) unchanged.
  press(KEY_RIGHT);
  press(KEY_BACKSPACE);
  EXPECT_EQ(menu.screen(), Menu::MAIN);
  EXPECT_EQ(menu.selected(), 3);
}

// Frequency starts at 5.0 and changes by 0.1 per key: 5.0 + 0.1 = 5.1, then three LEFTs give 4.8.
// EXPECT_NEAR allows for the float error that builds up.
TEST_F(MenuTest, SettingsTogglesAndTheFrequencyBound) {
  press(KEY_DOWN, 2);
  press(KEY_RETURN);
  press(KEY_RIGHT);
  EXPECT_FLOAT_EQ(settings.frequency, 5.1f);
  press(KEY_LEFT, 3);
  EXPECT_NEAR(settings.frequency, 4.8f, 1e-4);
  press(KEY_LEFT, 100);
  EXPECT_FLOAT_EQ(settings.frequency, Settings::kMinFrequency);
  // One RIGHT up from the clamped minimum reads 0.2, so with the 0.1 step the minimum is 0.1.
  press(KEY_RIGHT);
  EXPECT_NEAR(settings.frequency, 0.2f, 1e-5);
  press(KEY_RETURN);  // Frequency: nothing
  EXPECT_EQ(menu.screen(), Menu::SETTINGS);
  // The Settings items in order are Frequency, Wireframe, Flat, Textures and Lighting. Wireframe
  // and flat start off, textures starts on, and each RETURN toggles one of them.
  press(KEY_DOWN);
  press(KEY_RETURN);
  EXPECT_TRUE(settings.wireframe);
  press(KEY_RIGHT);  // only Frequency takes RIGHT
  EXPECT_NEAR(settings.frequency, 0.2f, 1e-5);
  press(KEY_DOWN);
  press(KEY_RETURN);
  EXPECT_TRUE(settings.flat);
  press(KEY_DOWN);
  press(KEY_RETURN);
  EXPECT_FALSE(settings.textures);
  press(KEY_RETURN);
  EXPECT_TRUE(settings.textures);
  // Going back sets the selection to 0 instead of returning to the Settings entry (2).
  press(KEY_BACKSPACE);
  EXPECT_EQ(menu.screen(), Menu::MAIN);
  EXPECT_EQ(menu.selected(), 0);
}

TEST_F(MenuTest, LightingStateColourAndPosition) {
  // Known starting values let the steps below be checked exactly.
  settings.light.setColour(0.5f, 0.5f, 0.995f);
  settings.light.setPosition(16, 8, -24);
  press(KEY_DOWN, 2);
  press(KEY_RETURN);
  press(KEY_UP);
  press(KEY_RETURN);
  ASSERT_EQ(menu.screen(), Menu::LIGHTING);
  press(KEY_RETURN);  // State
  EXPECT_FALSE(settings.light.enabled);
  press(KEY_RETURN);
  EXPECT_TRUE(settings.light.enabled);

  // moved() is snapshotted here so the test can check that colour edits leave it unchanged and
  // position edits change it.
  const unsigned placed = settings.light.moved();
  press(KEY_DOWN);
  press(KEY_RETURN);  // Color: R, G, B
  EXPECT_EQ(menu.subMode(), Menu::COLOUR);
  EXPECT_EQ(menu.selected(), 0);
  // 0.5 + 3 × 0.01 = 0.53, so each colour step is 0.01.
  press(KEY_RIGHT, 3);
  EXPECT_NEAR(settings.light.colour[0], 0.53f, 1e-4);
  press(KEY_DOWN, 2);
  press(KEY_RIGHT, 2);  // 0.995 is below 1 once, then 1.005 is not
  EXPECT_NEAR(settings.light.colour[2], 1.005f, 1e-4);
  press(KEY_DOWN);
  // The check is made before each step, so R keeps going down by 0.01 until it is first below 0.
  // It ends at about -0.01, inside (-0.011, 0).
  press(KEY_LEFT, 100);  // R: stops once below 0
  EXPECT_LT(settings.light.colour[0], 0);
  EXPECT_GT(settings.light.colour[0], -0.011f);
  // Leaving a sub-mode puts the selection back on the item that opened it: Color is index 1.
  press(KEY_RETURN);
  EXPECT_EQ(menu.subMode(), Menu::NONE);
  EXPECT_EQ(menu.selected(), 1);

  EXPECT_EQ(settings.light.moved(), placed) << "a colour is no move";
  press(KEY_DOWN);
  press(KEY_RETURN);  // Position: X, Y, Z
  EXPECT_EQ(menu.subMode(), Menu::POSITION);
  // Positions change by 1 per key: X goes 16 + 2 = 18, and Y goes 8 - 20 = -12 with no bound
  // reached.
  press(KEY_RIGHT, 2);
  press(KEY_DOWN);
  press(KEY_LEFT, 20);
  EXPECT_FLOAT_EQ(settings.light.position[0], 18);
  EXPECT_FLOAT_EQ(settings.light.position[1], -12);
  EXPECT_NE(settings.light.moved(), placed) << "the scene must send the new place";
  press(KEY_RETURN);
  EXPECT_EQ(menu.selected(), 2);
  press(KEY_RIGHT);  // nothing outside a sub-mode
  EXPECT_FLOAT_EQ(settings.light.position[0], 18);
  // RETURN opens the Position sub-mode again. One BACKSPACE then leaves both the sub-mode and the
  // Lighting screen, ending on SETTINGS at index 0.
  press(KEY_RETURN);
  press(KEY_BACKSPACE);  // leaves the sub-mode with the screen
  EXPECT_EQ(menu.screen(), Menu::SETTINGS);
  EXPECT_EQ(menu.subMode(), Menu::NONE);
  EXPECT_EQ(menu.selected(), 0);
}

// F4 quits only with either Alt. The Num Lock bit is ignored, Ctrl together with Alt blocks it,
// key releases never quit, and a window QUIT event does quit.
TEST_F(MenuTest, QuitKeys) {
  EXPECT_TRUE(menu.handle(key(KEY_ESCAPE)));
  EXPECT_TRUE(menu.handle(key(KEY_Q)));
  EXPECT_FALSE(menu.handle(key(KEY_F4)));
  EXPECT_TRUE(menu.handle(key(KEY_F4, MOD_LALT)));
  EXPECT_TRUE(menu.handle(key(KEY_F4, MOD_RALT)));
  EXPECT_TRUE(menu.handle(key(KEY_F4, MOD_LALT | 0x1000))) << "Num Lock on";
  EXPECT_FALSE(menu.handle(key(KEY_F4, MOD_LALT | 0x40))) << "Ctrl+Alt";
  EXPECT_FALSE(menu.handle(key(KEY_Q, 0, InputEvent::KEY_UP)));
  InputEvent close;
  close.type = InputEvent::QUIT;
  EXPECT_TRUE(menu.handle(close));
}

// The scene sends the light's place when its number changes: a fresh state
// placed where an earlier one was (the settings put back) must still count
// as a move.
TEST(LightState, EveryMoveOfTheRunHasItsOwnNumber) {
  // Two states placed at the same point still get different numbers, and setting a component to
  // the value it already has (z = -24) still counts as a move.
  LightState a;
  a.setPosition(16, 8, -24);
  LightState b;
  b.setPosition(16, 8, -24);
  EXPECT_NE(a.moved(), b.moved());
  const unsigned before = b.moved();
  b.setPositionComponent(2, -24);
  EXPECT_NE(b.moved(), before);
  EXPECT_NE(b.moved(), a.moved());
}

TEST(GameBindings, KeysAndMouse) {
  auto g = test::gameWith({{1, 1, 1, "red"}});
  Camera camera;
  LightState light;
  // gameInput returns true only for a quit; the other keys work through flags on the game, the
  // camera and the light.
  auto send = [&](InputEvent e) { return gameInput(e, *g, camera, light); };

  EXPECT_FALSE(send(key(KEY_SPACE)));
  EXPECT_TRUE(g->shotInFlight);
  send(key(KEY_ESCAPE));
  EXPECT_TRUE(g->backToMenu);
  // The flag is cleared by hand, because otherwise M would be checked against the value Escape
  // set.
  g->backToMenu = false;
  send(key(KEY_M));
  EXPECT_TRUE(g->backToMenu);
  send(key(KEY_P));
  EXPECT_TRUE(g->paused);
  send(key(KEY_P));
  EXPECT_FALSE(g->paused);
  // The arrays run in parallel: a press of each arrow sets the matching aim flag, and its release
  // clears it.
  const int arrows[4] = {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN};
  bool* flags[4] = {&g->aimRight, &g->aimLeft, &g->aimUp, &g->aimDown};
  for (int n = 0; n < 4; ++n) {
    send(key(arrows[n]));
    EXPECT_TRUE(*flags[n]);
    send(key(arrows[n], 0, InputEvent::KEY_UP));
    EXPECT_FALSE(*flags[n]);
  }
  send(key(KEY_I));
  send(key(KEY_K));
  EXPECT_TRUE(camera.up && camera.down);
  send(key(KEY_I, 0, InputEvent::KEY_UP));
  send(key(KEY_K, 0, InputEvent::KEY_UP));
  EXPECT_FALSE(camera.up || camera.down);
  const unsigned placed = light.moved();
  // Z puts the light at a new place, with each axis in [0, 20), and changes moved().
  send(key(KEY_Z));
  EXPECT_NE(light.moved(), placed) << "the scene must send the new place";
  for (int n = 0; n < 3; ++n) {
    EXPECT_GE(light.position[n], 0);
    EXPECT_LT(light.position[n], 20);
  }
  // In play, F4 quits without Alt, unlike in the menu.
  EXPECT_TRUE(send(key(KEY_Q)));
  EXPECT_TRUE(send(key(KEY_F4)));
  EXPECT_TRUE(send(key(KEY_F4, MOD_LALT)));

  // Camera drag: motion sets the flags only while dragging.
  InputEvent motion;
  motion.type = InputEvent::MOUSE_MOTION;
  // A negative yrel maps to zoomIn and a positive xrel to yawRight, but only while a drag is on.
  motion.yrel = -3;
  motion.xrel = 2;
  send(motion);
  EXPECT_FALSE(camera.zoomIn);
  InputEvent right;
  right.type = InputEvent::MOUSE_DOWN;
  // Button 3 starts the drag; releasing it ends the drag and clears the motion flags.
  right.button = 3;
  send(right);
  send(motion);
  EXPECT_TRUE(camera.zoomIn && camera.yawRight);
  EXPECT_FALSE(camera.zoomOut || camera.yawLeft);
  right.type = InputEvent::MOUSE_UP;
  send(right);
  EXPECT_FALSE(g->cameraDrag || camera.zoomIn || camera.yawRight);
  send(key(KEY_C));
  EXPECT_TRUE(g->cameraDrag) << "c steers the camera without a button";
}

}  // namespace
}  // namespace basalt
