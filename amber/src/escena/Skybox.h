// The sky: a textured box around the camera's target.
#pragma once

class Skybox {
 public:
  enum Cara { FRENTE, ATRAS, IZQUIERDA, DERECHA, ARRIBA, ABAJO };
  // Loads "data/skybox/{front,back,left,right,up,down}.jpg".
  Skybox();
  virtual ~Skybox() = default;

  // The box centred on (x, y, z), w x h x d, in white, each face with its
  // picture.
  void dibujar(float x, float y, float z, float w, float h, float d) const;

  unsigned int texturas[6] = {0, 0, 0, 0, 0, 0};
};
