// A directional light of the rig that turns with the view.
#pragma once

class FocoLuz {
 public:
  // idLuz: the OpenGL light (GL_LIGHT0 + n). Ambient, diffuse and specular
  // are grey values.
  FocoLuz(unsigned int idLuz, float x, float y, float z, float ambiente, float difusa,
          float especular);
  virtual ~FocoLuz() = default;

  // Sets the light and enables it, or disables it when it is off.
  void aplicar() const;

  bool encendida = true;
  unsigned int idLuz;
  float ambiente[4];
  float difusa[4];
  float especular[4];
  float posicion[4];  // w = 0: directional
};
