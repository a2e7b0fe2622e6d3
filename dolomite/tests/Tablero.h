// Boards for the tests, drawn as text: one string per row, one letter per
// cell (10 in even rows, 9 in odd ones): r rojo, g verde, b azul, w blanco,
// k gris, y amarillo, '.' empty.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "ArchivoNivel.h"
#include "Bola.h"
#include "Level.h"

namespace dolomite {

inline Color colorDeLetra(char c) {
  switch (c) {
    case 'r': return colores::ROJO;
    case 'g': return colores::VERDE;
    case 'b': return colores::AZUL;
    case 'w': return colores::BLANCO;
    case 'k': return colores::GRIS;
    default: return colores::AMARILLO;
  }
}

inline char letraDeColor(Color c) {
  for (char l : std::string("rgbwky"))
    if (colorDeLetra(l) == c) return l;
  return '?';
}

inline DatosNivel datos(std::initializer_list<const char*> filas, int numero = 0) {
  DatosNivel d;
  d.levelNumber = numero;
  for (const char* f : filas) {
    const std::string s(f);
    for (size_t i = 0; i < s.size() && i < 10; ++i)
      if (s[i] != '.') d.balls[d.rows][i] = colorDeLetra(s[i]);
    ++d.rows;
  }
  return d;
}

// Magazine colours that are always the same: the value r picks the colour as
// the game's own random numbers would (0.1 white, 0.3 red, 0.5 green, 0.7
// blue, 0.9 grey).
inline Azar fijo(float r) {
  return [r] { return r; };
}

inline std::unique_ptr<Level> nivel(std::initializer_list<const char*> filas, float r = 0.3f) {
  return std::make_unique<Level>(datos(filas), fijo(r));
}

// The board again as text, rows of `top` only.
inline std::string dibujo(const Level& l) {
  std::string s;
  for (int k = 0; k < l.board.top(); ++k) {
    if (k) s += '\n';
    for (int i = 0; i < TechoH::cellsInRow(k); ++i) {
      const auto& o = l.board.cell(k, i).occupant;
      s += o ? letraDeColor(o->colour()) : '.';
    }
  }
  return s;
}

inline Evento eventoTecla(Evento::Tipo tipo, int codigo) {
  Evento e;
  e.tipo = tipo;
  e.tecla = codigo;
  return e;
}
inline const Evento FIRE = eventoTecla(Evento::TECLA_ABAJO, tecla::ARRIBA);

// A ball of colour c shot at the board from position p: placed there and
// attached, as a landing does.
inline Posicion aterrizar(Level& l, Color c, Vector3 p) {
  auto b = std::make_shared<Bola>(c, p);
  return l.board.attach(b).celda;
}

}  // namespace dolomite
