// amber's wheel model: one 3DS mesh read with a trace of every chunk and
// value on standard output, lit by averaged vertex normals and drawn from a
// display list. Loading needs no GL (library model3ds); construirLista and
// dibujarEn live in model3ds_gl.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "Modelo3ds.h"

class CargadorModelo {
 public:
  using Malla = ModeloMalla<60000>;

  CargadorModelo();
  // Loads `ruta` at once (see cargar).
  explicit CargadorModelo(const std::string& ruta);
  virtual ~CargadorModelo();
  CargadorModelo(const CargadorModelo&) = delete;
  CargadorModelo& operator=(const CargadorModelo&) = delete;

  // Creates a new mesh record, reads the file into it, computes the normals
  // and sets `angulo` to 0. A file that cannot be opened, or a vertex or
  // face list longer than 60000, leaves an empty mesh and gives false; a
  // damaged file keeps what was read before the damage. The trace goes to
  // `traza` (standard output by default; nullptr for none).
  bool cargar(const std::string& ruta);
  bool cargar(const std::string& ruta, std::FILE* traza);

  // Compiles (without drawing) the triangles with their vertex normals.
  void construirLista();
  // Draws the list at (x, y, z), scaled by `escala`, turned `angulo`
  // degrees about z.
  void dibujarEn(float x, float y, float z, float escala);
  void rotar(float grados) { angulo += grados; }

  float angulo = 0.0f;          // degrees
  std::unique_ptr<Malla> modelo;
  unsigned int lista = 0;       // display list name, 0 before construirLista
};
