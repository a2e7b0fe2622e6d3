/* Preloaded into the game by the end-to-end test: counts the OpenGL objects
 * (display lists, textures) the game deletes with a current context and
 * without one, and writes the two counts to the file named by GLRELEASE_OUT
 * when the process ends. A deletion without a context (after the window has
 * gone) reaches no driver and releases nothing. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static unsigned long with_context, without_context;

static int has_context(void) {
  static void* (*current)(void);
  if (!current) {
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_GLOBAL);
    if (gl) *(void**)&current = dlsym(gl, "glXGetCurrentContext");
    if (!current) return 0;
  }
  return current() != NULL;
}

static void count(void) {
  if (has_context())
    ++with_context;
  else
    ++without_context;
}

void glDeleteLists(unsigned list, int range) {
  static void (*next)(unsigned, int);
  if (!next) *(void**)&next = dlsym(RTLD_NEXT, "glDeleteLists");
  count();
  if (next) next(list, range);
}

void glDeleteTextures(int n, const unsigned* textures) {
  static void (*next)(int, const unsigned*);
  if (!next) *(void**)&next = dlsym(RTLD_NEXT, "glDeleteTextures");
  count();
  if (next) next(n, textures);
}

__attribute__((destructor)) static void report(void) {
  const char* path = getenv("GLRELEASE_OUT");
  FILE* f = path ? fopen(path, "w") : NULL;
  if (!f) return;
  fprintf(f, "with_context %lu\nwithout_context %lu\n", with_context, without_context);
  fclose(f);
}
