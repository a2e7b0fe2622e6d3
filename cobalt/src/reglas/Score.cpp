/*
 * Keeps a score clamped to 0..INT_MAX, and splits a score into its decimal digits for drawing.
 */
#include "Score.h"

#include <climits>

void Score::AumentarPuntaje(long long n) {
  long long v = static_cast<long long>(puntaje) + n;
  if (v < 0) v = 0;
  if (v > INT_MAX) v = INT_MAX;
  puntaje = static_cast<int>(v);
}

long long potenciaDeDos(int n) {
  if (n < 0) return 0;
  // 2 to the power 31 would pass INT_MAX, so n >= 31 gives INT_MAX and a negative n gives 0.
  if (n >= 31) return INT_MAX;
  return 1LL << n;
}

int Score::digitos(int p, int out[10]) {
  int n = 0;
  do {
    out[n++] = p % 10;
    p /= 10;
  } while (p > 0 && n < 10);
  return n;
}
