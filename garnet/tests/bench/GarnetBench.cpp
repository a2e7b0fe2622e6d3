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

#include "Comodidades.h"
#include "FrameTimes.h"
#include "HeapTuning.h"
#include "Juego.h"
#include "Settings.h"

using namespace garnet;

namespace {

bool ventana() {
  static bool hecho = false, ok = false;
  if (hecho) return ok;
  hecho = true;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
  }
  TTF_Init();
  // As in the game: the comforts and the sound are there, off (settings in
  // memory only, so the player's own choices play no part).
  iniciarComodidades(settings::Settings(), true);
  modoVideo();
  ok = SDL_GetVideoSurface() != nullptr;
  return ok;
}

// The game screen with all 100 places filled, more than a game can show.
bool tableroLleno() {
  if (!ventana()) return false;
  iniciarPartida();
  for (int i = 0; i < Tablero::FILAS; ++i)
    for (int j = 0; j < Tablero::COLUMNAS; ++j) tablero.colocar(i, j, colorDeCodigo((i + 2 * j) % 6));
  tablero.calcularVecinos();
  return true;
}

// The fullest shipped level, as a game starts it.
bool nivelMasLleno() {
  if (!ventana()) return false;
  iniciarPartida();
  leerNivel("nivel3.xml");
  return true;
}

// Textures on, particles flying (a new burst every 20 frames, so they stay on
// screen), wire frame. Each frame moves the particles one step.
void cuadro(benchmark::State& state, bool (*preparar)(), bool texturas, bool conParticulas,
            bool alambre, bool conMarcas = false) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  partida.texturas = texturas;
  partida.alambre = alambre;
  comodidades().setMarksOn(conMarcas);
  particulas.detener();
  int n = 0;
  benchframe::timeFrames(state, [&] {
    if (conParticulas && n++ % 20 == 0) particulas.iniciarParticulas(4, 5, 0, 1, 0, 1);
    dibujarPartida(17);
  });
  state.SetLabel(std::string(partida.texturas ? "textures" : "no textures") +
                 (conParticulas ? ", particles" : "") + (partida.alambre ? ", wire frame" : "") +
                 (conMarcas ? ", colour marks" : ""));
  partida.texturas = true;
  partida.alambre = false;
  comodidades().setMarksOn(false);
}

void BM_CuadroTableroLleno(benchmark::State& state) {
  cuadro(state, tableroLleno, state.range(0) != 0, state.range(1) != 0, state.range(2) != 0);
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
  if (!ventana()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  for (auto _ : state) {
    iniciarPartida();
    glFinish();
  }
}
BENCHMARK(BM_InicioDeNivel)->Unit(benchmark::kMillisecond);

// The speed table's rows: the fullest shipped level with a burst's particles
// in the air.
void BM_TablaNormal(benchmark::State& state) { cuadro(state, nivelMasLleno, true, true, false); }
void BM_TablaAlambre(benchmark::State& state) { cuadro(state, nivelMasLleno, true, true, true); }
void BM_TablaSinTexturas(benchmark::State& state) { cuadro(state, nivelMasLleno, false, true, false); }
// The normal row with the colour marks on (F3), for what they cost.
void BM_TablaMarcas(benchmark::State& state) { cuadro(state, nivelMasLleno, true, true, false, true); }
BENCHMARK(BM_TablaMarcas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchframe::registerTableRow("garnet", "normal", BM_TablaNormal);
  benchframe::registerTableRow("garnet", "wire", BM_TablaAlambre);
  benchframe::registerTableRow("garnet", "untextured", BM_TablaSinTexturas);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
