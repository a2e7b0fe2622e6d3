// garnet benchmark: the frame time of the game screen at its window size
// with every place of the board filled, as the game draws it (scene, HUD,
// particle move and buffer swap). Runs in the runtime folder under an X
// display (scripts/bench.sh garnet starts Xvfb).
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "HeapTuning.h"
#include "Juego.h"

using namespace garnet;

namespace {

bool preparar() {
  static bool hecho = false, ok = false;
  if (hecho) return ok;
  hecho = true;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
  }
  TTF_Init();
  modoVideo();
  if (!SDL_GetVideoSurface()) return false;
  iniciarPartida();
  for (int i = 0; i < Tablero::FILAS; ++i)
    for (int j = 0; j < Tablero::COLUMNAS; ++j) tablero.colocar(i, j, colorDeCodigo((i + 2 * j) % 6));
  tablero.calcularVecinos();
  ok = true;
  return ok;
}

// Args: textures on, particles flying (a new burst every 20 frames, so they
// stay on screen), wire frame. Each frame moves the particles one step.
void BM_CuadroTableroLleno(benchmark::State& state) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  partida.texturas = state.range(0) != 0;
  const bool conParticulas = state.range(1) != 0;
  partida.alambre = state.range(2) != 0;
  particulas.detener();
  int cuadro = 0;
  auto dibujar = [&] {
    if (conParticulas && cuadro++ % 20 == 0) particulas.iniciarParticulas(4, 5, 0, 1, 0, 1);
    dibujarPartida(17);
    glFinish();
  };
  // The software renderer compiles its shaders for each new state on first
  // use: those frames are not the game's steady pace.
  for (int k = 0; k < 30; ++k) dibujar();
  for (auto _ : state) dibujar();
  state.SetLabel(std::string(partida.texturas ? "textures" : "no textures") +
                 (conParticulas ? ", particles" : "") + (partida.alambre ? ", wire frame" : ""));
  partida.texturas = true;
  partida.alambre = false;
}
BENCHMARK(BM_CuadroTableroLleno)
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// A level start in an existing context: pictures decoded and uploaded, the
// model read, the lists compiled.
void BM_InicioDeNivel(benchmark::State& state) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  for (auto _ : state) {
    iniciarPartida();
    glFinish();
  }
}
BENCHMARK(BM_InicioDeNivel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
