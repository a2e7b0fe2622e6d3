// emerald benchmark: the frame time of the play screen at 1320 x 768 on the
// fullest shipped level, as the game draws it (scene, panel, colour marks
// when they are on, the frame shown through the same window as the game's),
// and the rules' time per frame. Runs in the runtime folder under an X
// display (scripts/bench.sh emerald starts Xvfb).
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>


#include <cstdio>
#include <string>

#include "FrameTimes.h"
#include "Game.h"
#include "HeapTuning.h"

using namespace emerald;

namespace {

Game* game = nullptr;

bool prepare() {
  static bool done = false;
  if (done) return game != nullptr;
  done = true;
  // Settings held in memory only: colour marks and full screen off, the
  // sound never opened.
  Game* g = new Game;
  if (!g->init()) return false;
  g->loadResources();
  g->flow.board.level = 5;
  if (!g->flow.board.loadLevel()) {
    std::fprintf(stderr, "no level 5 in the working folder\n");
    return false;
  }
  g->flow.state = Playing;
  game = g;
  return true;
}

// A burst of three and a fall of five started again every second, so both
// effects are always on screen (the board's bubbles stay as they are).
void keepEffectsRunning(int frame) {
  if (frame % 60 != 0) return;
  std::vector<Bubble*> burst, fall;
  for (int k = 0; k < 3; ++k) burst.push_back(new Bubble{-4.0f + 2 * k, 2, 1 + k, 0, 0});
  for (int k = 0; k < 5; ++k) fall.push_back(new Bubble{-4.0f + 2 * k, 4, 2 + k, 0, 0});
  game->flow.burstStarted(burst);
  game->flow.fallStarted(fall);
}

// Textures, burst and fall running, wire frame, colour marks (F3).
void playFrames(benchmark::State& state, bool textures, bool effects, bool wireframe, bool marks = false) {
  if (!prepare()) {
    state.SkipWithError("no OpenGL window or level");
    return;
  }
  Settings& s = game->flow.settings;
  s.texturesOn = textures;
  s.wireframe = wireframe;
  game->applyGlState();
  game->comforts->setMarksOn(marks);
  int frame = 0;
  benchframe::timeFrames(state, [&] {
    if (effects) keepEffectsRunning(frame);
    ++frame;
    game->flow.board.autoFireMs = 0;  // the cannon never fires by itself here
    game->frame(16.7f);
    game->present();
  });
  state.SetLabel(std::string(s.texturesOn ? "textures" : "plain") + (effects ? ", burst and fall" : "") +
                 (s.wireframe ? ", wire frame" : "") + (marks ? ", marks" : ""));
  game->comforts->setMarksOn(false);
  s.texturesOn = true;
  s.wireframe = false;
  game->applyGlState();
}

void BM_PlayFrame(benchmark::State& state) {
  playFrames(state, state.range(0) != 0, state.range(1) != 0, state.range(2) != 0, state.range(3) != 0);
}

// The same frame with one bubble on the board: what the board's bubbles cost.
void BM_NearlyEmptyFrame(benchmark::State& state) {
  if (!prepare()) {
    state.SkipWithError("no OpenGL window or level");
    return;
  }
  LevelGrid one;
  one.colour[1][8] = 1;
  game->flow.board.loadGrid(one);
  game->flow.board.setReady();
  benchframe::timeFrames(state, [] {
    game->flow.board.autoFireMs = 0;
    game->frame(16.7f);
    game->present();
  });
  game->flow.board.level = 5;
  game->flow.board.loadLevel();
}
BENCHMARK(BM_NearlyEmptyFrame)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlayFrame)
    ->Args({1, 0, 0, 0})
    ->Args({1, 1, 0, 0})
    ->Args({0, 1, 0, 0})
    ->Args({1, 1, 1, 0})
    ->Args({1, 1, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The rules alone: a frame of a shot flying through the fullest level,
// fired again whenever it lands.
void BM_RulesFrame(benchmark::State& state) {
  GameFlow flow(nullptr, false);
  flow.board.level = 5;
  if (!flow.board.loadLevel()) {
    state.SkipWithError("no level 5 in the working folder");
    return;
  }
  LevelGrid full;
  std::string reason;
  readLevelFile(levelFileName(5), full, reason);
  flow.state = Playing;
  flow.board.setReady();
  flow.board.aimAngle = 20;
  for (auto _ : state) {
    if (!flow.board.shotInFlight) {
      if (flow.board.bubbleCount < 20 || flow.state != Playing) {
        flow.board.loadGrid(full);
        flow.state = Playing;
        flow.animations.clear();
      }
      flow.board.setReady();
      flow.board.setLoaded(1 + flow.board.bubbleCount % 8);
      flow.board.fire();
    }
    flow.update(16.7f, false, false);
  }
}
BENCHMARK(BM_RulesFrame)->Unit(benchmark::kMicrosecond);

// The speed table's rows: the fullest shipped level with a burst and a fall
// always on screen.
void BM_TableNormal(benchmark::State& state) { playFrames(state, true, true, false); }
void BM_TableWire(benchmark::State& state) { playFrames(state, true, true, true); }
void BM_TableUntextured(benchmark::State& state) { playFrames(state, false, true, false); }

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchframe::registerTableRow("emerald", "normal", BM_TableNormal);
  benchframe::registerTableRow("emerald", "wire", BM_TableWire);
  benchframe::registerTableRow("emerald", "untextured", BM_TableUntextured);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
