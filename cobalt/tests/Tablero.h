// Builds players from a picture of the grid for the rule tests:
// one string per row, one letter per column: R red, A blue, V green,
// Y yellow, N orange, '.' empty.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Jugador.h"
#include "XMLManager.h"

inline int colorDeLetra(char c) {
  switch (c) {
    case 'R': return ROJO;
    case 'A': return AZUL;
    case 'V': return VERDE;
    case 'Y': return AMARILLO;
    case 'N': return NARANJA;
    default: return -1;
  }
}

inline Jugador* jugadorDesde(const std::vector<std::string>& filas) {
  std::srand(1);
  Burbuja*** g = NuevaGrilla();
  for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
    for (int j = 0; j < static_cast<int>(filas[i].size()) && j < 8; ++j) {
      int c = colorDeLetra(filas[i][j]);
      if (c < 0) continue;
      g[i][j] = new Burbuja(Jugador::celdaX(i, j), Jugador::celdaY(i), 0, 1,
                            static_cast<COLOR>(c), 0, 0, FIJA, i, j);
    }
  }
  Burbuja* actual = new Burbuja(8, -17, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
  Burbuja* siguiente = new Burbuja(0, 0, 0, 1, AZUL, 0, 0, FIJA, 0, 0);
  Lanzador* l = new Lanzador(actual, 7, -15, 0, 5);
  Jugador* j = new Jugador(g, actual, siguiente, l, nullptr, -1, 16, 20, 8, 12);
  j->setCaja(new Caja(siguiente, -10));
  return j;
}

// Fires the current bubble from (x, y) with the given velocity and colour and
// runs frames of 16 game ms until it rests. False if it never does.
inline bool volar(Jugador* j, float x, float y, float vx, float vy, COLOR color) {
  Burbuja* s = j->actual;
  s->SetColor(color);
  s->x = x;
  s->y = y;
  s->vx = vx;
  s->vy = vy;
  s->radio = 1;
  s->estado = MOVIENDOSE;
  j->lanzador->setEstado(DISPARANDO);
  for (int k = 0; k < 5000; ++k) {
    j->AcutalizarPosiciones(16, true, true);
    if (j->lanzador->getEstado() == LISTO) return true;
  }
  return false;
}

// The grid as a picture, in the letters above.
inline std::vector<std::string> dibujo(const Jugador* j, int filas) {
  std::vector<std::string> out;
  for (int i = 0; i < filas; ++i) {
    std::string s;
    for (int c = 0; c < 8; ++c) {
      Burbuja* b = j->matriz[i][c];
      s += b ? "RAVYN"[b->color] : '.';
    }
    out.push_back(s);
  }
  return out;
}

// How many bubbles that left the grid are in state e.
inline int contarEstado(const Jugador* j, ESTADO e) {
  int n = 0;
  for (auto* k = j->explosiones->primero(); k; k = k->siguiente) n += k->burbuja->estado == e;
  return n;
}

// Runs each test in a fresh working folder holding an empty "niveles".
class CarpetaDeNiveles : public ::testing::Test {
 protected:
  void SetUp() override {
    char t[] = "/tmp/cobaltnivXXXXXX";
    dir_ = ::mkdtemp(t);
    ASSERT_EQ(0, ::chdir(dir_.c_str()));
    ::mkdir("niveles", 0755);
  }
  void TearDown() override {
    (void)::chdir("/");
    std::system(("rm -rf " + dir_).c_str());
  }
  static std::string leer(const std::string& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string dir_;
};
