// A model read from an OBJ file (with its materials) and compiled into one
// display list, optionally textured.
#pragma once

#include <GL/gl.h>

#include <memory>

#include "Textura.h"

#ifdef COBALT_CON_MODELOS
#include "glm.h"
typedef GLMmodel ModeloOBJ;
#else
struct ModeloOBJ;
#endif

class cargar3D {
 public:
  // Null when this build has no model reader.
  static std::unique_ptr<cargar3D> crear(const char* textura, const char* obj, bool conTextura,
                                         bool conNormales, int ancho, int alto);
  cargar3D(const char* textura, const char* obj, bool conTextura, bool conNormales, int ancho,
           int alto);
  virtual ~cargar3D();
  cargar3D(const cargar3D&) = delete;
  cargar3D& operator=(const cargar3D&) = delete;

  void render();
  void setTexturas(bool t) { texturas = t; }

  Textura textura;
  ModeloOBJ* modelo;
  bool conTextura, conNormales;
  int ancho, alto;
  GLuint lista;
  bool texturas;
};

#ifdef COBALT_CON_MODELOS
// The material a group of an untextured model is drawn with: its own from
// the library, or the reader's default (0.8 grey diffuse, 0.2 ambient, no
// specular, shininess 65) when the model names no library.
GLMmaterial materialDeGrupo(const GLMmodel& modelo, const GLMgroup& grupo);
#endif
