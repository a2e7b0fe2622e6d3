// A textured box (walls, ceiling, floor, limit line), compiled once.
#pragma once

#include <GL/gl.h>

#include "Textura.h"

class Polygons {
 public:
  Polygons(float ancho, float alto, float profundidad);
  virtual ~Polygons();
  Polygons(const Polygons&) = delete;
  Polygons& operator=(const Polygons&) = delete;

  void drawRectalngle(bool texturado);
  void setColor(float r, float g, float b, float a);

  float material[4];
  Textura textura;
  GLuint lista;
};
