// emerald benchmark: the frame time of the play screen at 1320 x 768 on the
// fullest shipped level, as the game draws it (scene, panel, buffer swap),
// and the rules' time per frame. Runs in the runtime folder under an X
// display (scripts/bench.sh emerald starts Xvfb).
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <string>

#include "Game.h"
#include "HeapTuning.h"

using namespace emerald;

namespace {

Game* game = nullptr;

bool prepare() {
  static bool done = false;
  if (done) return game != nullptr;
  done = true;
  Game* g = new Game;
  g->init();
  if (!SDL_GetVideoSurface()) return false;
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

// Args: textures, burst and fall running, wire frame, a shot in flight.
void BM_PlayFrame(benchmark::State& state) {
  if (!prepare()) {
    state.SkipWithError("no OpenGL window or level");
    return;
  }
  Settings& s = game->flow.settings;
  s.texturesOn = state.range(0) != 0;
  const bool effects = state.range(1) != 0;
  s.wireframe = state.range(2) != 0;
  game->applyGlState();
  int frame = 0;
  auto step = [&] {
    if (effects) keepEffectsRunning(frame);
    ++frame;
    game->flow.board.autoFireMs = 0;  // the cannon never fires by itself here
    game->frame(16.7f);
    SDL_GL_SwapBuffers();
    glFinish();
  };
  // The software renderer compiles its shaders for each new state on first use.
  for (int k = 0; k < 30; ++k) step();
  // The renderer's threads work for the frame too: the process's processor
  // time per frame tells the work apart from the machine's other load.
  timespec c0, c1;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
  for (auto _ : state) step();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
  const double cpuMs = (c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6;
  state.counters["process_cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
  state.SetLabel(std::string(s.texturesOn ? "textures" : "plain") + (effects ? ", burst and fall" : "") +
                 (s.wireframe ? ", wire frame" : ""));
  s.texturesOn = true;
  s.wireframe = false;
  game->applyGlState();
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
  for (int k = 0; k < 30; ++k) game->frame(16.7f), SDL_GL_SwapBuffers(), glFinish();
  timespec c0, c1;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
  for (auto _ : state) {
    game->flow.board.autoFireMs = 0;
    game->frame(16.7f);
    SDL_GL_SwapBuffers();
    glFinish();
  }
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
  state.counters["process_cpu_ms"] =
      ((c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6) / static_cast<double>(state.iterations());
  game->flow.board.level = 5;
  game->flow.board.loadLevel();
}
BENCHMARK(BM_NearlyEmptyFrame)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlayFrame)
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 1})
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

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
