// flint benchmarks: frames per second of the game's own frame (rules, scene,
// head-up line, buffer swap) at its window size, on the fullest shipped
// level and on a board full to the losing row, and the rules' time. Runs in
// the runtime folder under an X display (scripts/bench.sh flint starts Xvfb).
//
// Frames are timed on the wall clock (fps); the CPU column is the whole
// process's, the renderer's threads included, which a loaded machine does not
// inflate.
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "FrameTimes.h"
#include "HeapTuning.h"
#include "bola.h"
#include "dibujo.h"
#include "juego.h"
#include "logicaJuego.h"
#include "modeloCanion.h"
#include "ventana.h"

namespace {

bool preparar() {
  static bool hecho = false;
  if (hecho) return SDL_GetVideoSurface() != nullptr;
  hecho = true;
  static char nombre[] = "flint_bench";
  static char* argv[] = {nombre, nullptr};
  // As the game starts, with the sound off (its device never opened) and the
  // shared keys' window, marks off and at the game's own size.
  prepararSonido(true);
  cargarOjb();
  setearVideoSDL();
  inicializarOpenGL();
  iniciarEntornoJuego();
  prepararRecursos(1, argv);
  return true;
}


// The board: 0 the fullest shipped level (level 3), 1 every cell of rows 0
// to 12 (a piece more anywhere loses).
void tablero(int cual) {
  crearMatriz();
  if (cual == 0) {
    nivel = 3;
    cargarMatriz();
    return;
  }
  for (int i = 0; i <= 12; ++i)
    for (int j = i % 2; j < COLUMNAS; ++j) matriz[i][j] = (i / 2 + j / 2) % 4 + 1;
}

// Board (see tablero), wire frame, textures, a ball always in flight, pieces
// falling.
void cuadros(benchmark::State& state, int cual, bool alambre, bool conTextura, bool vuelo, bool caida) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  wireFrame = alambre;
  textura = conTextura;
  tablero(cual);
  llego = esperandoSalida = true;
  int cuadro = 0;
  auto dibujar = [&] {
    if (vuelo && llego) {
      // A landing may burst or lose: the board comes back before each shot.
      tablero(cual);
      sigueJuego = true;
      perd = gan = false;
      teclaPresionada(Tecla::Arriba);
    }
    if (caida && !cayendo && cuadro % 2 == 0) {
      // The two lowest rows' worth of pieces falling, all the time.
      for (int j = 0; j < COLUMNAS; ++j) {
        caen[11][j] = Vector2D(traducirCoordsX(11, j, 0.8f), traducirCoordsY(11, 0, 0.8f));
        caen[12][j] = Vector2D(traducirCoordsX(12, j, 0.8f), traducirCoordsY(12, 0, 0.8f));
      }
    }
    ++cuadro;
    Dibujar();
  };
  benchframe::timeFrames(state, dibujar);
  state.SetLabel(std::string(cual == 0 ? "level 3" : "rows 0-12 full") +
                 (wireFrame ? ", wire frame" : "") + (textura ? "" : ", no textures") +
                 (vuelo ? ", ball flying" : "") + (caida ? ", pieces falling" : ""));
  wireFrame = false;
  textura = true;
  for (auto& fila : caen)
    for (Vector2D& c : fila) c = Vector2D(0, 0);
}

void BM_Cuadro(benchmark::State& state) {
  cuadros(state, static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0,
          state.range(3) != 0, state.range(4) != 0);
}
BENCHMARK(BM_Cuadro)
    ->Args({0, 0, 1, 0, 0})
    ->Args({0, 0, 1, 1, 0})
    ->Args({0, 1, 1, 1, 0})
    ->Args({0, 0, 0, 1, 0})
    ->Args({1, 0, 1, 1, 0})
    ->Args({1, 0, 1, 1, 1})
    ->Args({1, 1, 1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The speed table's rows: the fullest shipped level, a ball always in flight
// and the lowest rows' pieces falling.
void BM_TablaNormal(benchmark::State& state) { cuadros(state, 0, false, true, true, true); }
void BM_TablaAlambre(benchmark::State& state) { cuadros(state, 0, true, true, true, true); }
void BM_TablaSinTexturas(benchmark::State& state) { cuadros(state, 0, false, false, true, true); }

// The table's normal frame with the colour marks on (every piece, the ball
// and the next colour): what the marks cost.
void BM_TablaMarcas(benchmark::State& state) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  comodidadesDeVentana()->setMarksOn(true);
  cuadros(state, 0, false, true, true, true);
  comodidadesDeVentana()->setMarksOn(false);
}
BENCHMARK(BM_TablaMarcas)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The cost of a frame's clear, head-up line and swap alone, to tell the
// scene's share from the machine's.
void BM_CuadroVacio(benchmark::State& state) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  benchframe::timeFrames(state, [] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawTexto();
    SDL_GL_SwapBuffers();
  });
}
BENCHMARK(BM_CuadroVacio)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The rules of a placement that bursts a group holding the whole full board
// up: every other piece falls (and the last level is won).
void BM_ReglasCaidaTotal(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tablero(1);
    for (int i = 0; i <= 12; ++i) matriz[i][1] = 3;  // the board's only hold: column 1
    for (int j = 0; j < COLUMNAS; ++j)
      if (j != 1) matriz[0][j] = 0;
    nivel = 3;
    state.ResumeTiming();
    insertarFicha(0, 0, 3);
    benchmark::DoNotOptimize(cantidadFichasEliminadas);
  }
}
BENCHMARK(BM_ReglasCaidaTotal)->Unit(benchmark::kMicrosecond);

// One frame's rules with a ball in flight under rows 0 to 5 full.
void BM_ReglasCuadro(benchmark::State& state) {
  auto medioTablero = [] {
    tablero(1);
    for (int i = 6; i <= 12; ++i)
      for (int j = 0; j < COLUMNAS; ++j) matriz[i][j] = i % 2 && j == 0 ? INUTIL : VACIA;
    sigueJuego = true;
    perd = gan = false;
  };
  medioTablero();
  for (auto _ : state) {
    if (llego) {
      medioTablero();
      bola = bolaObj(SALIDA_X, SALIDA_Y, 0, 0);
      llego = esperandoSalida = false;
      direccionbola = Vector2D(0.3f, 0.95f);
    }
    pasoJuego(4);
  }
}
BENCHMARK(BM_ReglasCuadro)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchframe::registerTableRow("flint", "normal", BM_TablaNormal);
  benchframe::registerTableRow("flint", "wire", BM_TablaAlambre);
  benchframe::registerTableRow("flint", "untextured", BM_TablaSinTexturas);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
