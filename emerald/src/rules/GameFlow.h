// The game's flow: its eight states, the input bindings, the order of a
// frame's update, the overlay messages the state changes wait for, and the
// effects the board starts. The shell feeds it events and frame times; the
// scene draws what it holds.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Animation.h"
#include "Board.h"
#include "Effects.h"
#include "Happening.h"
#include "Options.h"

namespace emerald {

enum GameState { Welcome = 0, GetReady, Playing, Paused, LevelWon, Lost, GameEnded, Options };

// SDL's mouse button numbers.
enum MouseButton { ButtonLeft = 1, ButtonRight = 3, WheelUp = 4, WheelDown = 5 };

class GameFlow : public BoardListener {
 public:
  using MessageFactory = std::function<std::unique_ptr<Animation>(Message)>;
  // Without a factory, messages are timed but draw nothing.
  explicit GameFlow(MessageFactory makeMessage = nullptr, bool seedRandom = true);

  void setState(int s);
  void keyDown(Key key, int digit = 0);
  void keyUp(Key key);
  void mouseMotion(int xrel, int yrel);
  void mouseDown(int button);
  void mouseUp(int button);
  void quit() { running = false; }
  // The camera back where the game starts it (no turn, no zoom).
  void resetCamera() { cameraPitch = cameraYaw = cameraZoom = 0; }
  // One frame's update after `frameMs` of real time; the held arrows drive
  // the options screen's slider.
  void update(float frameMs, bool leftHeld, bool rightHeld);
  float scaled(float frameMs) const { return frameMs * settings.gameSpeed; }
  // States whose picture is the play scene.
  bool drawsScene() const { return state >= GetReady && state <= GameEnded; }

  // BoardListener.
  void levelWon() override {
    happenings.note(Happening::Won);
    setState(LevelWon);
  }
  void levelLost() override {
    happenings.note(Happening::Lost);
    setState(Lost);
  }
  void stuck() override { happenings.note(Happening::Stick); }
  void ceilingDown() override { happenings.note(Happening::Ceiling); }
  void burstStarted(std::vector<Bubble*> bubbles) override;
  void fallStarted(std::vector<Bubble*> bubbles) override;
  void fired() override;
  void wallRebound(float x, float y, float dir) override;

  int state = Welcome;
  int savedState = Welcome;
  BurstEffect burstEffect;
  FallEffect fallEffect;
  Board board;
  std::vector<std::unique_ptr<Animation>> animations;
  Settings settings;
  OptionsMenu options;
  bool running = true;
  bool rightDrag = false;
  float cameraPitch = 0, cameraYaw = 0, cameraZoom = 0;
  // Set when the options screen closes: the shell applies the GL state.
  bool glStateChanged = false;
  // The scene's emitters, when there is a scene.
  particleEmitter* muzzleEmitter = nullptr;
  particleEmitter* sparkEmitter = nullptr;
  // What happened since the shell last took it (for the sound).
  Happenings happenings;

 private:
  void addMessage(Message m);
  MessageFactory makeMessage_;
};

// Milliseconds to sleep after a frame that started at `start` so that frames
// come every 16 ms; 0 when the frame took that long or longer.
int frameDelay(float startMs, float nowMs);

}  // namespace emerald
