// OpenGL keeps an error flag raised until someone reads it, one flag a read.
// A step that judges its own success by reading the errors would otherwise
// take the blame for an earlier, unrelated call's failure (and, in the HUD,
// lose its text for the whole run).
#pragma once

// Reads and drops the errors already raised, runs `paso`, and tells whether
// `paso` raised none. `leerError` is glGetError or a stand-in; 0 means none.
// The reads are bounded: a lost context may report an error on every read.
template <typename LeerError, typename Paso>
bool pasoSinErrores(LeerError&& leerError, Paso&& paso) {
  const int kLecturas = 32;
  for (int i = 0; i < kLecturas && leerError() != 0; ++i) {
  }
  paso();
  bool limpio = true;
  for (int i = 0; i < kLecturas && leerError() != 0; ++i) limpio = false;
  return limpio;
}
