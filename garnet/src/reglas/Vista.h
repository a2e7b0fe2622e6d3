// The camera of the game screen with its mouse orbit and wheel zoom, and the
// light with its four presets. Plain numbers; the scene hands them to GL.
#pragma once

namespace garnet {

struct Camara {
  static constexpr float CENTRO[3] = {4, 3, 0};
  static constexpr float OJO_INICIAL[3] = {4, 8, 20};

  // The eye back to its start (every level start); the angles are kept.
  void reiniciar();
  // Turns the eye about the centre, keeping its distance. The first turn
  // moves the eye from its start onto this sphere.
  void orbitar(int dGuinada, int dCabeceo);
  // Moves the eye along z only; the centre stays.
  void acercar(float dz) { ojo[2] += dz; }

  float ojo[3] = {OJO_INICIAL[0], OJO_INICIAL[1], OJO_INICIAL[2]};
  float guinada = 0;  // degrees
  float cabeceo = 0;  // degrees
};

struct Luz {
  float ambiente[4] = {0, 0, 0, 1};
  float difusa[4] = {1, 1, 1, 1};
  float especular[4] = {1, 1, 1, 1};
  float posicion[4] = {0, 0, 1, 0};
};

// The light of the keys 1 to 4; any other number gives the first preset.
Luz presetLuz(int tecla);

}  // namespace garnet
