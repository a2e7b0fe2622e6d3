// amber benchmark: the frame time of the game at its window size, as the
// game draws it (rules, sound, sky box, board, wheels, colour marks when
// they are on, lens flare with its depth read, HUD, the frame shown), and
// the rules' time for a burst. Runs in the runtime folder
// under an X display (scripts/bench.sh amber starts Xvfb).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Comforts.h"
#include "FrameTimes.h"
#include "HeapTuning.h"
#include "InstanciaJuego.h"
#include "LectorMapas.h"

namespace {

InstanciaJuego* juego = nullptr;
std::FILE* nulo = nullptr;

bool preparar() {
  static bool hecho = false, ok = false;
  if (hecho) return ok;
  hecho = true;
  nulo = std::fopen("/dev/null", "w");
  // Settings held in memory only (marks and full screen off), the sound
  // never opened: as a player has them by default, without a sound card.
  juego = new InstanciaJuego(settings::Settings(), true);
  ok = juego->iniciar();
  return ok;
}

// Every cell filled, the three colours in diagonal stripes.
void llenar(Mapa& m) {
  for (int i = 0; i < m.filas; ++i) {
    for (int j = 0; j < m.columnas; ++j) {
      m.colocar(std::make_unique<Burbuja>(colorDeCodigo((i + j) % 3 + 1)), i, j);
    }
  }
}

// The board of a level: -1 for a full board, else the shipped level.
void tablero(int nivel) {
  if (nivel < 0) {
    juego->mapa = std::make_unique<Mapa>(10, 8);
    juego->mapa->fijarColores(colorRojo(), colorVerde(), colorAzul());
    llenar(*juego->mapa);
  } else {
    juego->mapa = leerMapas("data/mapas.xml", nivel);
  }
  juego->mapa->traza = nulo;
}

// Board (-1 full, 6 the fullest shipped level), bursts kept in the air (each
// a fresh 1000-particle effect, one restarted every 20 frames), wire frame,
// textures, colour marks. Each frame is 400 game milliseconds (16 real ones
// at the time scale).
void cuadros(benchmark::State& state, int nivel, int explosiones, bool alambre, bool texturas,
             bool marcas = false) {
  if (!preparar()) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  tablero(nivel);
  juego->alambre = alambre;
  juego->texturas = texturas;
  juego->comodidades->setMarksOn(marcas);
  int cuadro = 0;
  benchframe::timeFrames(state, [&] {
    auto& e = juego->mapa->explosiones;
    if (explosiones > 0 && cuadro++ % 20 == 0) {
      if (static_cast<int>(e.size()) >= explosiones) e.erase(e.begin());
      juego->mapa->crearExplosion(6.0f + 8 * (cuadro / 20 % 3), 30);
    }
    juego->cuadro(400);
  });
  state.SetLabel(std::string(nivel < 0 ? "full board" : "level " + std::to_string(nivel)) +
                 (explosiones ? ", " + std::to_string(explosiones) + " bursts" : "") +
                 (juego->alambre ? ", wire frame" : "") + (juego->texturas ? "" : ", no textures") +
                 (marcas ? ", marks" : ""));
  juego->comodidades->setMarksOn(false);
  juego->alambre = false;
  juego->texturas = true;
  juego->mapa->explosiones.clear();
}

void BM_Cuadro(benchmark::State& state) {
  cuadros(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0,
          true, state.range(3) != 0);
}
BENCHMARK(BM_Cuadro)
    ->Args({-1, 0, 0, 0})
    ->Args({-1, 0, 1, 0})
    ->Args({6, 0, 0, 0})
    ->Args({6, 3, 0, 0})
    ->Args({6, 9, 0, 0})
    ->Args({6, 3, 1, 0})
    ->Args({-1, 0, 0, 1})
    ->Args({6, 3, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The speed table's rows: the fullest shipped level with three bursts in the
// air.
void BM_TablaNormal(benchmark::State& state) { cuadros(state, 6, 3, false, true); }
void BM_TablaAlambre(benchmark::State& state) { cuadros(state, 6, 3, true, true); }
void BM_TablaSinTexturas(benchmark::State& state) { cuadros(state, 6, 3, false, false); }

// The rules of one stop on a full board: a burst of a long group, its
// explosions, the drop pass and the reload.
void BM_ReglasExplosion(benchmark::State& state) {
  std::FILE* f = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    state.PauseTiming();
    Mapa m(10, 8);
    m.traza = f;
    for (int i = 0; i < 10; ++i) {
      for (int j = 0; j < 8; ++j) {
        m.colocar(std::make_unique<Burbuja>(j == 3 || i == 0 ? colorRojo() : colorAzul()), i, j);
      }
    }
    m.celda(9, 4)->burbuja->color = colorRojo();
    state.ResumeTiming();
    m.detenerBola(m.celda(9, 4));
    benchmark::DoNotOptimize(m.puntos);
  }
  std::fclose(f);
}
BENCHMARK(BM_ReglasExplosion)->Unit(benchmark::kMicrosecond);

// A frame's advance of the rules with a shot in flight on the fullest level.
void BM_ReglasCuadro(benchmark::State& state) {
  std::FILE* f = std::fopen("/dev/null", "w");
  auto m = leerMapas("data/mapas.xml", 6);
  m->traza = f;
  for (auto _ : state) {
    if (!m->enVuelo) {
      state.PauseTiming();
      m = leerMapas("data/mapas.xml", 6);
      m->traza = f;
      m->disparar();
      state.ResumeTiming();
    }
    m->actualizar(400);
  }
  std::fclose(f);
}
BENCHMARK(BM_ReglasCuadro)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  benchframe::registerTableRow("amber", "normal", BM_TablaNormal);
  benchframe::registerTableRow("amber", "wire", BM_TablaAlambre);
  benchframe::registerTableRow("amber", "untextured", BM_TablaSinTexturas);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
