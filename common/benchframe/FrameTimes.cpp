/*
 * Times frames for the benchmarks. timeFrames runs untimed warm-up frames, then times one frame
 * per iteration, including glFinish, with the steady clock. It keeps each frame's milliseconds
 * and, at the end, passes them to spread for the median and 90th percentile. It also records the
 * process's processor time per frame and the frames per second at the median. registerTableRow
 * gives every speed-table row one name pattern and the same timing settings.
 */
#include "FrameTimes.h"

#include <GL/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace benchframe {

// Nearest rank on the sorted times: the index is ceil(q·n) − 1, clamped to the last element. With
// 4 frames, q 0.5 gives index 1 (the second fastest) and q 0.9 gives ceil(3.6) − 1 = 3 (the
// slowest). No times leave both at 0.
Spread spread(std::vector<double>& ms) {
  Spread s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    const size_t i = static_cast<size_t>(std::ceil(q * ms.size())) - 1;
    return ms[std::min(i, ms.size() - 1)];
  };
  s.median = at(0.5);
  s.p90 = at(0.9);
  return s;
}

namespace {
double processCpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
}  // namespace

void timeFrames(benchmark::State& state, const std::function<void()>& frame, int warmup) {
  for (int i = 0; i < warmup; ++i) frame();
  // The warm-up's queued work is finished before timing starts, so it is not charged to the first
  // timed frame.
  glFinish();
  std::vector<double> ms;
  ms.reserve(1024);
  const double cpu0 = processCpuMs();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  const double cpu = processCpuMs() - cpu0;
  const Spread s = spread(ms);
  // The renderer's threads work for the frame too: the whole process's
  // processor time per frame tells the work apart from other programs' load.
  state.counters["process_cpu_ms"] = ms.empty() ? 0 : cpu / static_cast<double>(ms.size());
  state.counters["median_ms"] = s.median;
  state.counters["p90_ms"] = s.p90;
  state.counters["fps"] = s.median > 0 ? 1000.0 / s.median : 0;
}

void registerTableRow(const char* edition, const char* row, void (*fn)(benchmark::State&)) {
  const std::string name = std::string("Table/") + edition + "/" + row;
  benchmark::RegisterBenchmark(name.c_str(), fn)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MinTime(3.0);
}

}  // namespace benchframe
