// Frame timing for the editions' benchmarks: what a player sees is each
// frame's time and the slow ones among them, not an average. Every iteration
// runs one frame and waits for the renderer to finish it.
//
//   void BM_Heaviest(benchmark::State& state) {
//     ... set the scene up ...
//     benchframe::timeFrames(state, [&] { drawFrame(); SDL_GL_SwapBuffers(); });
//   }
//   benchframe::registerTableRow("emerald", "wire", &BM_HeaviestWire);
//
// The counters are "median_ms", "p90_ms" (the slowest tenth begins there),
// "fps" (at the median) and "process_cpu_ms" (the whole process's processor
// time per frame, renderer threads included: on a loaded machine it still
// tells how much work a frame is). Rows registered for the speed table run under the
// name "Table/EDITION/ROW" with the same settings everywhere, so that
// scripts/bench.sh can put every edition in one table.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace benchframe {

// Runs `warmup` frames untimed (the renderer compiles its shaders and makes
// textures resident on first use), then one timed frame per iteration.
void timeFrames(benchmark::State& state, const std::function<void()>& frame, int warmup = 30);

// The median and the 90th percentile of `ms` (sorted in place).
struct Spread {
  double median = 0, p90 = 0;
};
Spread spread(std::vector<double>& ms);

// Registers `fn` as the row ROW of EDITION's speed table: the heaviest
// ordinary frame ("normal"), the same in wire frame ("wire") and without
// textures ("untextured").
void registerTableRow(const char* edition, const char* row, void (*fn)(benchmark::State&));

}  // namespace benchframe
