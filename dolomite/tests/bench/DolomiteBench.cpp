// dolomite benchmark: the frame time of the game at its window size on the
// fullest shipped level, as the frame loop draws it (rules, sound, scene,
// panel, colour marks when they are on, the frame shown), and the rules'
// share. Runs in the runtime folder under an X
// display (scripts/bench.sh dolomite starts Xvfb). The game has no frame
// cap, so frames per second are reported as well.
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ArchivoNivel.h"
#include "Comforts.h"
#include "FrameTimes.h"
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
  // Settings held in memory only (marks and full screen off), the sound
  // never opened: as a player has them by default, without a sound card.
  auto* nuevo = new Juego(settings::Settings(), true);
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

// Textures, wire frame, help shown, shots flying (fired as soon as one is
// loaded, the arrow swinging; the level read again when it ends, inside the
// frame as the game would), colour marks on every ball.
void cuadros(benchmark::State& state, bool texturas, bool alambre, bool ayuda, bool disparos,
             bool marcas = false) {
  Juego* j = juego();
  if (!j) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  j->cargarNivel(NIVEL);
  j->ajustes.texturesOn = texturas;
  j->ajustes.wireframeOn = alambre;
  j->ajustes.helpShown = ayuda;
  j->comodidades->setMarksOn(marcas);
  int cuadro = 0;
  benchframe::timeFrames(state, [&] {
    if (j->currentLevel->state != Level::PLAYING) j->cargarNivel(NIVEL);
    Level& l = *j->currentLevel;
    if (disparos) {
      l.arrow.angle = float(cuadro % 120) - 60;
      if (l.arrow.loaded) l.handleEvent(fuego());
    }
    l.frame(16);
    j->sonar();
    j->dibujar();
    j->presentar();
    ++cuadro;
  });
  state.SetLabel(std::string(j->ajustes.texturesOn ? "textures" : "no textures") +
                 (j->ajustes.wireframeOn ? ", wire frame" : "") +
                 (j->ajustes.helpShown ? ", help" : "") + (disparos ? ", shots" : "") +
                 (marcas ? ", marks" : ""));
  j->ajustes = Ajustes();
  j->comodidades->setMarksOn(false);
}

void BM_Cuadro(benchmark::State& state) {
  cuadros(state, state.range(0) != 0, state.range(1) != 0, state.range(2) != 0, state.range(3) != 0,
          state.range(4) != 0);
}
BENCHMARK(BM_Cuadro)
    ->Args({1, 0, 0, 0, 0})
    ->Args({1, 0, 1, 1, 0})
    ->Args({0, 0, 0, 0, 0})
    ->Args({1, 1, 0, 0, 0})
    ->Args({1, 0, 0, 1, 1})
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

// The speed table's rows: the fullest shipped level, shots flying.
void BM_TablaNormal(benchmark::State& state) { cuadros(state, true, false, false, true); }
void BM_TablaAlambre(benchmark::State& state) { cuadros(state, true, true, false, true); }
void BM_TablaSinTexturas(benchmark::State& state) { cuadros(state, false, false, false, true); }

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchframe::registerTableRow("dolomite", "normal", BM_TablaNormal);
  benchframe::registerTableRow("dolomite", "wire", BM_TablaAlambre);
  benchframe::registerTableRow("dolomite", "untextured", BM_TablaSinTexturas);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
