// dolomite benchmark: the frame time of the game at its window size on the
// fullest shipped level, as the frame loop draws it (rules, scene, panel,
// buffer swap), and the rules' share. Runs in the runtime folder under an X
// display (scripts/bench.sh dolomite starts Xvfb). The game has no frame
// cap, so frames per second are reported as well.
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ArchivoNivel.h"
#include "HeapTuning.h"
#include "Juego.h"

using namespace dolomite;

namespace {

const char* const NIVEL = "niveles/nivel5.xml";

Juego* juego() {
  static Juego* j = nullptr;
  static bool hecho = false;
  if (hecho) return j;
  hecho = true;
  static char nombre[] = "dolomite_bench";
  static char* argv[] = {nombre, nullptr};
  int argc = 1;
  auto* nuevo = new Juego;
  if (!nuevo->abrirVentana(argc, argv)) return nullptr;
  nuevo->iniciar();
  if (!nuevo->cargarNivel(NIVEL)) return nullptr;
  j = nuevo;
  return j;
}

Evento fuego() {
  Evento e;
  e.tipo = Evento::TECLA_ABAJO;
  e.tecla = tecla::ARRIBA;
  return e;
}

// Args: textures, wire frame, help shown, shots flying (fired as soon as
// one is loaded, the arrow swinging; the level read again when it ends).
void BM_Cuadro(benchmark::State& state) {
  Juego* j = juego();
  if (!j) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  j->cargarNivel(NIVEL);
  j->ajustes.texturesOn = state.range(0) != 0;
  j->ajustes.wireframeOn = state.range(1) != 0;
  j->ajustes.helpShown = state.range(2) != 0;
  const bool disparos = state.range(3) != 0;
  int cuadro = 0;
  auto dibujar = [&] {
    Level& l = *j->currentLevel;
    if (disparos) {
      l.arrow.angle = float(cuadro % 120) - 60;
      if (l.arrow.loaded) l.handleEvent(fuego());
    }
    l.frame(16);
    j->dibujar();
    SDL_GL_SwapBuffers();
    glFinish();
    ++cuadro;
  };
  // The software renderer compiles its shaders for each new state on first
  // use: those frames are not the game's steady pace.
  for (int k = 0; k < 30; ++k) dibujar();
  for (auto _ : state) {
    dibujar();
    if (j->currentLevel->state != Level::PLAYING) {
      state.PauseTiming();
      j->cargarNivel(NIVEL);
      state.ResumeTiming();
    }
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::string(j->ajustes.texturesOn ? "textures" : "no textures") +
                 (j->ajustes.wireframeOn ? ", wire frame" : "") +
                 (j->ajustes.helpShown ? ", help" : "") + (disparos ? ", shots" : ""));
  j->ajustes = Ajustes();
}
BENCHMARK(BM_Cuadro)
    ->Args({1, 0, 0, 0})
    ->Args({1, 0, 1, 1})
    ->Args({0, 0, 0, 0})
    ->Args({1, 1, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The rules alone: a red shot into the fullest level, landing, bursting and
// dropping what it cuts, from a fresh copy of the level each time.
void BM_Reglas(benchmark::State& state) {
  DatosNivel d;
  std::string error;
  if (!leerNivel(NIVEL, d, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    Level l(d, [] { return 0.3f; });
    l.frame(751);
    l.arrow.angle = -20;
    l.handleEvent(fuego());
    for (int t = 0; t < 3000 && l.points == 0; t += 16) l.frame(16);
    benchmark::DoNotOptimize(l.points);
  }
}
BENCHMARK(BM_Reglas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
