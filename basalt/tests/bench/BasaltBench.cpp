// basalt benchmark: the frame time of the game at its window size, as the
// game draws it (rules, sound, scene, HUD, particles, colour marks when they
// are on, the frame shown), for a full
// stage, a stage with bursts in the air, and the final win's fireworks; and
// the rules' time of a contact. Runs in the runtime folder under an X
// display (scripts/bench.sh basalt starts Xvfb).
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Application.h"
#include "Camera.h"
#include "Comforts.h"
#include "FrameTimes.h"
#include "Game.h"
#include "GameSound.h"
#include "HeapTuning.h"
#include "Player.h"
#include "SceneView.h"
#include "GameSettings.h"
#include "Window.h"

using namespace basalt;

namespace {

// The game's window with its settings held in memory (marks and full
// screen off) and its sound never opened: as a player has them by default,
// without a sound card.
Window* window() {
  static std::unique_ptr<Window> w;
  static bool tried = false;
  if (!tried) {
    tried = true;
    heap::keepFreedMemory();
    w = std::make_unique<Window>(::settings::Settings(), true);
    if (!w->open()) {
      w.reset();
      return nullptr;
    }
  }
  return w.get();
}

SceneView* view() {
  static std::unique_ptr<SceneView> v;
  if (!v && window()) v = std::make_unique<SceneView>();
  return v.get();
}

void frame(Game& g, SceneView& v) {
  static GameSound sound(window()->player());
  Settings& s = Settings::instance();
  g.update(17, s.frequency);
  Camera::instance().update(17, s.frequency);
  v.draw(g, s, Camera::instance(), 17, &window()->comforts());
  g.animate(17, s.frequency);
  sound.hold(true, g.paused, false);
  sound.hear(g.takeEvents());
  window()->present();
  glFinish();
}

// Every cell of layers 0 to `layers` - 1 filled, colours mixed.
std::unique_ptr<Game> filled(int layers) {
  std::srand(11);
  auto g = std::make_unique<Game>([](int) { return std::vector<XMLBall>{}; });
  for (int i = 0; i < GRID_I; ++i)
    for (int j = 0; j < GRID_J; ++j)
      for (int k = 0; k < layers; ++k) g->place(i, j, k, (i + 2 * j + 3 * k) % 8);
  return g;
}

void settings(bool wireframe, bool textures = true) {
  Settings& s = Settings::instance();
  s.reset();
  s.light.setPosition(16, 8, -24);
  s.light.setColour(0.5f, 0.5f, 0.5f);
  s.wireframe = wireframe;
  s.textures = textures;
}

// The software renderer compiles its shaders for each new state on first
// use: those frames are not the game's steady pace.
void warm(Game& g, SceneView& v) {
  for (int n = 0; n < 30; ++n) frame(g, v);
}

// Args: layers filled (4: the harder shipped stage's depth; 6: every cell),
// wire frame.
void BM_FullStage(benchmark::State& state) {
  SceneView* v = view();
  if (!v) return state.SkipWithError("no OpenGL window");
  settings(state.range(1) != 0);
  auto g = filled(static_cast<int>(state.range(0)));
  warm(*g, *v);
  for (auto _ : state) frame(*g, *v);
  state.SetLabel(std::to_string(g->ballsInGrid()) + " balls" +
                 (state.range(1) ? ", wire frame" : ""));
}
BENCHMARK(BM_FullStage)->Args({0, 0})->Args({4, 0})->Args({6, 0})->Args({6, 1})->Unit(benchmark::kMillisecond);

// The harder shipped stage (read from the runtime folder), a shot in flight.
// Arg: wire frame.
void BM_ShippedStage(benchmark::State& state) {
  SceneView* v = view();
  if (!v) return state.SkipWithError("no OpenGL window");
  settings(state.range(0) != 0);
  std::srand(3);
  Game g;
  g.loadStage(2);
  warm(g, *v);
  for (auto _ : state) {
    if (!g.shotInFlight) {
      state.PauseTiming();
      g.loadStage(2);
      g.aimAngleX = 20;
      g.shotInFlight = true;
      state.ResumeTiming();
    }
    frame(g, *v);
  }
  state.SetLabel(std::to_string(g.ballsInGrid()) + " balls" +
                 (state.range(0) ? ", wire frame" : ""));
}
BENCHMARK(BM_ShippedStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A layer of 64 balls with no two of a colour side by side; every 10
// frames one of them bursts (and is put back), so about nine balls fall and
// three or four burst at any time.
void BM_BurstsInTheAir(benchmark::State& state) {
  SceneView* v = view();
  if (!v) return state.SkipWithError("no OpenGL window");
  settings(false);
  auto g = filled(0);
  auto colour = [](int i, int j) { return (i + 2 * j) % 8; };
  for (int i = 0; i < GRID_I; ++i)
    for (int j = 0; j < GRID_J; ++j) g->place(i, j, 0, colour(i, j));
  int n = 0;
  auto step = [&] {
    if (n++ % 10 == 0) {
      const int i = (n / 10) % GRID_I, j = (n / 80) % GRID_J;
      Ball* hit = g->ball(i, j, 0);
      if (!hit) hit = g->place(i, j, 0, colour(i, j));
      g->currentBall()->colour = hit->colour;
      g->resolveContact(hit);
    }
    frame(*g, *v);
  };
  for (int k = 0; k < 200; ++k) step();
  int particles = 0;
  for (auto _ : state) {
    step();
    particles += v->particlesDrawn();
  }
  state.counters["particles"] = benchmark::Counter(particles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BurstsInTheAir)->Unit(benchmark::kMillisecond);

// The speed table's rows: the harder shipped stage played on, a shot always
// in flight at a changing angle, so groups burst and balls fall as in a game;
// the stage starts again when it is won or lost.
void table(benchmark::State& state, bool wireframe, bool textures) {
  SceneView* v = view();
  if (!v) return state.SkipWithError("no OpenGL window");
  settings(wireframe, textures);
  std::srand(5);
  Game g;
  g.loadStage(2);
  int shots = 0;
  benchframe::timeFrames(state, [&] {
    if (g.gameOver || g.gameWon) g.loadStage(2);
    if (!g.shotInFlight) {
      ++shots;
      g.aimAngleX = static_cast<float>(shots * 7 % 41 - 20);
      g.aimAngleZ = static_cast<float>(shots * 11 % 41 - 20);
      g.shotInFlight = true;
    }
    frame(g, *v);
  });
  settings(false);
}
void BM_TableNormal(benchmark::State& state) { table(state, false, true); }
void BM_TableWire(benchmark::State& state) { table(state, true, true); }
void BM_TableUntextured(benchmark::State& state) { table(state, false, false); }

// The normal row with a colour mark on every ball shown whole: what F3
// costs.
void BM_TableMarks(benchmark::State& state) {
  if (!view()) return state.SkipWithError("no OpenGL window");
  window()->comforts().setMarksOn(true);
  table(state, false, true);
  window()->comforts().setMarksOn(false);
}
BENCHMARK(BM_TableMarks)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The final win: 200 bursts of 1000 particles. Arg 1: only the first frame
// after the win (every particle alive); 0: every frame until the last burst
// is over.
void BM_Fireworks(benchmark::State& state) {
  SceneView* v = view();
  if (!v) return state.SkipWithError("no OpenGL window");
  settings(false);
  const bool firstOnly = state.range(0) != 0;
  std::unique_ptr<Game> g;
  auto win = [&] {
    std::srand(5);
    g = std::make_unique<Game>([](int n) {
      return n == 1 ? std::vector<XMLBall>{} : std::vector<XMLBall>{{4, 4, 1, "red"}};
    });
    g->currentBall()->colour = 1;
    g->resolveContact(g->ball(3, 3, 0));
  };
  win();
  warm(*g, *v);
  win();
  int particles = 0;
  for (auto _ : state) {
    frame(*g, *v);
    particles += v->particlesDrawn();
    if (firstOnly || g->fireworkBalls().empty()) {
      state.PauseTiming();
      win();
      state.ResumeTiming();
    }
  }
  state.counters["particles"] = benchmark::Counter(particles, benchmark::Counter::kAvgIterations);
  state.SetLabel(firstOnly ? "first frame" : "whole firework");
}
BENCHMARK(BM_Fireworks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The rules alone: a contact that bursts a group and drops what hung from it.
void BM_ContactRules(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto g = filled(6);
    for (int i = 0; i < GRID_I; ++i)
      for (int j = 0; j < GRID_J; ++j) g->place(i, j, 0, 2);
    Ball* shot = g->currentBall();
    shot->colour = 2;
    state.ResumeTiming();
    g->resolveContact(g->ball(0, 0, 0));
    benchmark::DoNotOptimize(g->score);
  }
}
BENCHMARK(BM_ContactRules)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchframe::registerTableRow("basalt", "normal", BM_TableNormal);
  benchframe::registerTableRow("basalt", "wire", BM_TableWire);
  benchframe::registerTableRow("basalt", "untextured", BM_TableUntextured);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
