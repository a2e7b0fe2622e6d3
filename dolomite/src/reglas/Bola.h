// A ball: the shot, the balls of the board and the magazine, and the ones
// falling away. Also the colour table of level files and the panel.
#pragma once

#include <functional>
#include <string>

#include "Dibujable.h"

namespace dolomite {

constexpr float RADIO_BOLA = 0.15f;
// Units per simulated millisecond.
constexpr float VELOCIDAD_CAIDA = 0.0075f;

namespace colores {
const Color GRIS{0.1f, 0.1f, 0.1f};
const Color BLANCO{1, 1, 1};
const Color AMARILLO{1, 1, 0};
const Color ROJO{1, 0, 0};
const Color VERDE{0, 1, 0};
const Color AZUL{0, 0, 1};
}  // namespace colores

// The colour a level file names ("gris", "rojo", ...); false for any other name.
bool colorDeNombre(const std::string& nombre, Color& color);
// The name the panel shows ("Gris", "Rojo", ...), "unknown" for other colours.
const char* nombreDeColor(Color color);

// A random number in [0, 1].
using Azar = std::function<float()>;
Azar azarEstandar();  // the C library's rand
// One of the magazine's five colours, each as likely (yellow only comes from files).
Color colorAlAzar(const Azar& azar);

class Bola : public Enceldable {
 public:
  Bola(Color color, Vector3 position) : position(position), color_(color) {}

  void draw(Pintor& p) const override { p.bola(*this); }
  void advance(int ms) override { position = position + velocity * float(ms); }

  Color colour() const override { return color_; }
  void burst(FallingObjetos& falling, Score& score) override;
  void drop(FallingObjetos& falling, Score& score) override;
  bool isBelowFloor(const Suelo& floor) const override;

  void setColour(Color c) { color_ = c; }

  Vector3 position;
  Vector3 velocity;  // units per simulated millisecond
  float radius = RADIO_BOLA;

 private:
  Color color_;
};

}  // namespace dolomite
