// Test fixture: a fresh game in a temporary folder (the level files are read
// from the working directory), and small helpers to lay out boards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>

#include "bola.h"
#include "juego.h"
#include "logicaJuego.h"

struct Celda {
  int fila, col, valor;
};

// A level file's text holding exactly these pieces.
inline std::string nivelXml(std::initializer_list<Celda> piezas) {
  std::string s = "<?xml version=\"1.0\" ?>\n<Tablero>\n";
  for (const Celda& c : piezas)
    s += "  <Fila>" + std::to_string(c.fila) + "<Columna>" + std::to_string(c.col) + "<Ficha>" +
         std::to_string(c.valor) + "</Ficha></Columna></Fila>\n";
  return s + "</Tablero>\n";
}

class Entorno : public ::testing::Test {
 protected:
  void SetUp() override {
    char plantilla[] = "/tmp/flintXXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(plantilla));
    carpeta_ = plantilla;
    ASSERT_EQ(0, ::chdir(carpeta_.c_str()));
    velocidadJuego = 0.18f;
    detenido = false;
    derechaPressed = izquierdaPressed = false;
    nuevaPartida();
  }
  void TearDown() override {
    ASSERT_EQ(0, ::chdir("/"));
    std::system(("rm -rf '" + carpeta_ + "'").c_str());
  }

  static void escribir(const std::string& nombre, const std::string& texto) {
    std::ofstream(nombre, std::ios::binary) << texto;
  }

  // Level 1, score 0, an empty board, nothing flying or falling.
  static void nuevaPartida() {
    ::testing::internal::CaptureStderr();  // the missing nivel1.xml is told there
    iniciarEntornoJuego();
    ::testing::internal::GetCapturedStderr();
    olvidarAvisos();
    crearMatriz();
  }

  static void poner(std::initializer_list<Celda> piezas) {
    for (const Celda& c : piezas) matriz[c.fila][c.col] = c.valor;
  }

  static int piezas() {
    int n = 0;
    for (int i = 0; i < FILAS; ++i)
      for (int j = 0; j < COLUMNAS; ++j) n += tieneFicha(i, j);
    return n;
  }

  std::string carpeta_;
};
