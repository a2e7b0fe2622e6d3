// cobalt benchmarks: the frame time of a full two-player game at the game's
// window size, and the rules' time for a burst that drops a full board.
// Needs an X display (scripts/bench.sh starts Xvfb).
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Calidad.h"
#include "Comforts.h"
#include "DibujoJuego.h"
#include "Escena.h"
#include "FrameTimes.h"
#include "HeapTuning.h"
#include "Interfaz.h"
#include "Jugador.h"
#include "Marcas.h"
#include "Nivel.h"
#include "Settings.h"
#include "Teclas.h"
#include "XMLManager.h"

namespace {

// The window and the colour marks as the game has them (marks off unless a
// row turns them on); frames end with its present(), as the game's do.
comforts::Comforts* comodidades = nullptr;

// Every cell of the first `filas` rows filled: rows alternate two colours so
// one shot bursts a column pair and what hangs below it drops.
std::string nivelLleno(int filas) {
  Burbuja*** g = NuevaGrilla();
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < 8; ++j)
      if (!(i % 2 == 1 && j == 7))
        g[i][j] = new Burbuja(Jugador::celdaX(i, j), Jugador::celdaY(i), 0, 1,
                              static_cast<COLOR>((i + j) % 4), 0, 0, FIJA, i, j);
  std::string s = XMLManager::TextoDeGrilla(g, 12, 8);
  BorrarGrilla(g);
  return s;
}

// A bubble that comes to rest in row 8 loses, so rows 0 to 7 full is the
// fullest board a game can show.
Nivel* juegoLleno(bool dos) {
  std::FILE* f = std::fopen("bench-lleno.xml", "w");
  const std::string s = nivelLleno(8);
  std::fwrite(s.data(), 1, s.size(), f);
  std::fclose(f);
  XMLManager m;
  return m.GameFromXML("bench-lleno.xml", dos);
}

// Args: high quality, then the parts drawn: 1 sky, 2 astronaut and
// satellite, 4 both boards, 8 HUD text, 16 burst particles.
// `vista`: 0 smooth, 1 flat shading (F), 2 wire frame (R); `texturas` as T;
// `marcas` as F3.
void frameDosJugadores(benchmark::State& state, Nivel* n, bool alta, int partes, int vista = 0,
                       bool texturas = true, bool marcas = false) {
  GAME_HIGH_QUALITY = alta;
  comodidades->setMarksOn(marcas);
  if (!n) {
    state.SkipWithError("no level");
    return;
  }
  HUD hud;
  // The HUD puts line mode back after its text only when it knows.
  hud.SetWireFrameOnOff(vista == 2);
  float tita = 0;
  int cuadro = 0;
  auto dibujar = [&] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 1, -60);
    gluLookAt(0, 0, 0, 0, 0, -1, 0, 1, 0);
    TheLighter(16, texturas);
    tita += 1;
    if (partes & 2) {
      drawAstronauta(tita, texturas);
      drawSatellite(tita, texturas);
    }
    n->actualizarPosicion(33);
    // In the game's order: particles, sky, boards.
    if (partes & 16) {
      // Three bubbles of each board burst every second: 150 particles a
      // board in the air all the time.
      if (cuadro++ % 30 == 0)
        for (Jugador* j : {n->jugador1, n->jugador2})
          for (int k = 0; k < 3; ++k)
            j->explosiones->Add(new Burbuja(2.0f * k, -1, 0, 1, static_cast<COLOR>(k), 0, 0,
                                            EXPLOTANDO, 0, k));
      dibujarExplosiones(*n);
    }
    if (partes & 1) dibujarFondo(n->ang, texturas);
    if (partes & 4) {
      glPushMatrix(); glTranslatef(-20, 0, 0); dibujarJugador(*n->jugador2, texturas); glPopMatrix();
      glPushMatrix(); glTranslatef(20, 0, 0); dibujarJugador(*n->jugador1, texturas); glPopMatrix();
    }
    comodidades->flushMarks();
    if (partes & 8) hud.draw();
    comodidades->present();
  };
  if (vista == 1) glShadeModel(GL_FLAT);
  if (vista == 2) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  benchframe::timeFrames(state, dibujar);
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  state.SetLabel(std::string(GAME_HIGH_QUALITY ? "high quality" : "low quality") +
                 (vista == 1 ? ", flat" : vista == 2 ? ", wire frame" : "") + (marcas ? ", marks" : ""));
  comodidades->setMarksOn(false);
  delete n;
}

// Quality and parts from the benchmark's first two arguments.
void frameSegunArgs(benchmark::State& state, Nivel* n, int vista = 0) {
  frameDosJugadores(state, n, state.range(0) != 0, static_cast<int>(state.range(1)), vista);
}

void BM_FrameDosJugadoresLleno(benchmark::State& state) { frameSegunArgs(state, juegoLleno(true)); }
BENCHMARK(BM_FrameDosJugadoresLleno)->Args({1, 31})->Args({0, 31})->Args({1, 15})->Args({0, 15})->Args({1, 0})->Args({1, 1})->Args({1, 2})->Args({1, 4})->Args({1, 8})->Args({1, 16})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same in flat shading (third argument 1) and wire frame (2), where the
// facets are the picture.
void BM_FrameDosJugadoresLlenoVista(benchmark::State& state) {
  frameSegunArgs(state, juegoLleno(true), static_cast<int>(state.range(2)));
}
BENCHMARK(BM_FrameDosJugadoresLlenoVista)->Args({1, 15, 1})->Args({1, 15, 2})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both players on the hardest shipped level: a game as it is usually seen.
void BM_FrameDosJugadoresNivel3(benchmark::State& state) {
  XMLManager m;
  frameSegunArgs(state, m.GameFromXML("niveles/Nivel3.xml", true));
}
BENCHMARK(BM_FrameDosJugadoresNivel3)->Args({1, 31})->Args({1, 15})->Args({1, 0})->Args({1, 1})->Args({1, 2})->Args({1, 4})->Args({1, 8})->Args({1, 16})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The speed table's rows: two players on the hardest shipped level, every
// part of the scene, bursts in the air, high quality.
void tabla(benchmark::State& state, int vista, bool texturas, bool marcas = false) {
  XMLManager m;
  frameDosJugadores(state, m.GameFromXML("niveles/Nivel3.xml", true), true, 31, vista, texturas, marcas);
}
void BM_TablaNormal(benchmark::State& state) { tabla(state, 0, true); }
void BM_TablaAlambre(benchmark::State& state) { tabla(state, 2, true); }
void BM_TablaSinTexturas(benchmark::State& state) { tabla(state, 0, false); }

// The table's normal frame with the colour marks on (F3): their cost.
void BM_TablaConMarcas(benchmark::State& state) { tabla(state, 0, true, true); }
BENCHMARK(BM_TablaConMarcas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
void BM_TablaAlambreConMarcas(benchmark::State& state) { tabla(state, 2, true, true); }
BENCHMARK(BM_TablaAlambreConMarcas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The hardest shipped level, one player, with a shot in flight and its trail.
void BM_FrameUnJugadorNivel3(benchmark::State& state) {
  GAME_HIGH_QUALITY = true;
  XMLManager m;
  Nivel* n = m.GameFromXML("niveles/Nivel3.xml", false);
  if (!n) {
    state.SkipWithError("niveles/Nivel3.xml missing");
    return;
  }
  HUD hud;
  float tita = 0;
  for (auto _ : state) {
    if (n->jugador1->GetLanzador()->getEstado() == LISTO) n->disparar(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 1, -40);
    gluLookAt(0, 0, 0, 0, 0, -1, 0, 1, 0);
    TheLighter(16, true);
    tita += 1;
    drawAstronauta(tita, true);
    drawSatellite(tita, true);
    n->actualizarPosicion(33);
    dibujarNivel(*n, true);
    comodidades->flushMarks();
    hud.draw();
    glFinish();
    comodidades->present();
  }
  delete n;
}
BENCHMARK(BM_FrameUnJugadorNivel3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReventarYSoltarTableroLleno(benchmark::State& state) {
  const std::string texto = nivelLleno(12);
  for (auto _ : state) {
    state.PauseTiming();
    Burbuja*** g = GrillaDesdeTexto(texto);
    Burbuja* actual = new Burbuja(8, -17, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
    Burbuja* siguiente = new Burbuja(0, 0, 0, 1, AZUL, 0, 0, FIJA, 0, 0);
    Jugador* j = new Jugador(g, actual, siguiente, new Lanzador(actual, 7, -15, 0, 5), nullptr,
                             -1, 16, 20, 8, 12);
    j->setCaja(new Caja(siguiente, -10));
    // The shot rests in row 0 column 0's place of the same colour; it bursts
    // that diagonal and everything below it falls.
    delete j->matriz[0][0];
    j->matriz[0][0] = nullptr;
    j->actual->SetColor(static_cast<COLOR>(j->matriz[0][1]->color));
    j->actual->x = 0.4f;
    j->actual->y = -0.5f;
    j->actual->vx = 0;
    j->actual->vy = 5;
    j->actual->radio = 1;
    j->lanzador->setEstado(DISPARANDO);
    state.ResumeTiming();
    j->chequearColisionBurbujaPared();
    benchmark::DoNotOptimize(j->getPuntaje());
    state.PauseTiming();
    delete j;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReventarYSoltarTableroLleno)->Unit(benchmark::kMicrosecond);

void BM_ActualizarDosJugadores(benchmark::State& state) {
  Nivel* n = juegoLleno(true);
  for (auto _ : state) {
    n->actualizarPosicion(33);
    n->disparar(true);
    n->disparar(false);
  }
  delete n;
}
BENCHMARK(BM_ActualizarDosJugadores)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The player's settings are left alone: choices held in memory, a window.
  settings::Settings enMemoria;
  comforts::Comforts c("cobalt", 1240, 700, cobalt::teclas(), enMemoria);
  comodidades = &c;
  if (!c.openWindow(SDL_OPENGL)) {
    std::fprintf(stderr, "no video mode: %s\n", SDL_GetError());
    return 1;
  }
  glViewport(0, 0, 1240, 700);
  iniciarEscena();
  iniciarDibujoJuego();
  iniciarInterfaz();
  usarMarcas(&c);
  benchframe::registerTableRow("cobalt", "normal", BM_TablaNormal);
  benchframe::registerTableRow("cobalt", "wire", BM_TablaAlambre);
  benchframe::registerTableRow("cobalt", "untextured", BM_TablaSinTexturas);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  SDL_Quit();
  return 0;
}
