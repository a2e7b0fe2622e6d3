// Small boards drawn as text for the rules' tests, and a trace captured in
// memory.
//
//   auto m = tablero({"...r.v..",    // row 0: red at column 3, green at 5
//                     "........"}, traza.archivo());
//   cargarLanzador(*m, ROJO);
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Mapa.h"

class Traza {
 public:
  Traza() { archivo_ = open_memstream(&datos_, &tam_); }
  ~Traza() {
    std::fclose(archivo_);
    std::free(datos_);
  }
  Traza(const Traza&) = delete;
  Traza& operator=(const Traza&) = delete;

  std::FILE* archivo() { return archivo_; }
  std::string texto() {
    std::fflush(archivo_);
    return std::string(datos_, tam_);
  }
  std::vector<std::string> lineas() {
    std::vector<std::string> v;
    std::istringstream in(texto());
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  // Forgets what was traced so far.
  void limpiar() {
    std::fflush(archivo_);
    std::rewind(archivo_);
    std::fflush(archivo_);
    tam_ = 0;
  }

 private:
  char* datos_ = nullptr;
  std::size_t tam_ = 0;
  std::FILE* archivo_;
};

inline Color* colorDeLetra(char c) {
  switch (c) {
    case 'r':
      return colorRojo();
    case 'v':
      return colorVerde();
    case 'a':
      return colorAzul();
    default:
      return nullptr;
  }
}

// A 10 x 8 board with the given rows from the top ('.' empty, 'r', 'v', 'a'
// bubbles) and no launcher bubble.
inline std::unique_ptr<Mapa> tablero(const std::vector<std::string>& filas, std::FILE* traza) {
  auto m = std::make_unique<Mapa>(10, 8);
  m->fijarColores(colorRojo(), colorVerde(), colorAzul());
  m->traza = traza;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    for (std::size_t j = 0; j < filas[i].size(); ++j) {
      if (Color* c = colorDeLetra(filas[i][j])) {
        m->colocar(std::make_unique<Burbuja>(c), static_cast<int>(i), static_cast<int>(j));
      }
    }
  }
  return m;
}

// Loads the launcher with a bubble of `codigo`.
inline void cargarLanzador(Mapa& m, int codigo) {
  m.colorActual = codigo;
  m.recargar();
}

// Places a bubble of `color` at (fila, columna) and stops it there.
inline void detenerEn(Mapa& m, int fila, int columna, char color) {
  m.colocar(std::make_unique<Burbuja>(colorDeLetra(color)), fila, columna);
  m.detenerBola(m.celda(fila, columna));
}

// The board as text, the way `tablero` takes it ('.' also for a cell that
// holds a falling bubble, '*' for a bubble that is not settled).
inline std::vector<std::string> filasDe(const Mapa& m) {
  std::vector<std::string> v;
  for (int i = 0; i < m.filas; ++i) {
    std::string s;
    for (int j = 0; j < m.columnas; ++j) {
      const Burbuja* b = m.celda(i, j)->burbuja.get();
      if (!b) {
        s += '.';
      } else if (!b->asentada) {
        s += '*';
      } else {
        s += *b->color == *colorRojo() ? 'r' : *b->color == *colorVerde() ? 'v' : 'a';
      }
    }
    v.push_back(s);
  }
  return v;
}

// Fires and advances by `ms` a step until the shot has stopped (at most
// `pasos` steps); returns the steps taken.
inline int volar(Mapa& m, int ms = 400, int pasos = 1000) {
  m.disparar();
  int n = 0;
  while (m.enVuelo && n < pasos) {
    m.actualizar(ms);
    ++n;
  }
  return n;
}
