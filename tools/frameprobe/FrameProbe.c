/* Preloaded into a game by scripts/bench.sh (LD_PRELOAD) to measure what a
 * player sees at start-up without changing the game: the time from the
 * moment the game was started (GLINTARA_PROBE_T0_NS, wall-clock
 * nanoseconds taken by the script just before it started the program) to the
 * first frame put on screen, and the peak resident memory so far. Both are
 * written to GLINTARA_PROBE_OUT as "first_frame_ms N" and "peak_rss_kb N"
 * lines, the memory again every 30 frames. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long long first_frame_ns = -1;
static unsigned long frames;

static long peak_rss_kb(void) {
  FILE* f = fopen("/proc/self/status", "r");
  char line[256];
  long kb = -1;
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  fclose(f);
  return kb;
}

static void report(void) {
  const char* path = getenv("GLINTARA_PROBE_OUT");
  FILE* f;
  if (!path) return;
  f = fopen(path, "w");
  if (!f) return;
  if (first_frame_ns >= 0) fprintf(f, "first_frame_ms %.1f\n", first_frame_ns / 1e6);
  fprintf(f, "peak_rss_kb %ld\nframes %lu\n", peak_rss_kb(), frames);
  fclose(f);
}

static void frame_shown(void) {
  if (frames++ == 0) {
    const char* t0 = getenv("GLINTARA_PROBE_T0_NS");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (t0) first_frame_ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - atoll(t0);
    report();
  } else if (frames % 30 == 0) {
    report();
  }
}

void SDL_GL_SwapBuffers(void) {
  static void (*real)(void);
  if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
  if (real) real();
  frame_shown();
}

/* The 2-D screens of some games are put on screen with SDL_Flip. */
int SDL_Flip(void* screen) {
  static int (*real)(void*);
  int r = -1;
  if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_Flip");
  if (real) r = real(screen);
  frame_shown();
  return r;
}

__attribute__((destructor)) static void at_exit(void) { report(); }
