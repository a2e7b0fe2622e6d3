// The level editor's state: a 7 x 8 grid of white (empty) or coloured cells,
// the palette, hit testing in window pixels, validation and saving.
#pragma once

#include <string>

#include "Burbuja.h"

// Colour of an empty editor cell.
const int BLANCO = 5;

// True when window pixel (x, y) is on the palette bubble b (bounds inclusive).
bool clickeandoBurbuja(Burbuja* b, int x, int y);

extern const char* mensaje;
extern int r, g, b;

// What a click in the editor did.
enum class ClicEditor { Nada, Eligio, Pinto, Borro };

class EditorNivel {
 public:
  EditorNivel();
  virtual ~EditorNivel();
  EditorNivel(const EditorNivel&) = delete;
  EditorNivel& operator=(const EditorNivel&) = delete;

  ClicEditor mouseInput(int x, int y, bool izquierdo);
  // Validates and writes the custom level; `ahora` is the clock in ms, kept
  // to show the message for 1500 ms. True when the file was written.
  bool saveLvl(unsigned ahora);
  static bool nivelValido(Burbuja*** grilla);
  // Cell under window pixel (x, y), or (-1, -1).
  static void getIJBurbujaSeleccionada(int x, int y, int& i, int& j);
  // The message to show at `ahora`, or null once 1500 ms have passed.
  const char* mensajeVisible(unsigned ahora) const;

  int filas, columnas, filasReservadas;
  Burbuja*** matriz;  // (filas - filasReservadas) x columnas
  float ancho, alto;
  bool texturas;
  Burbuja* paleta[5];
  Burbuja* seleccionada;
  int x0, y0, radioPixel, altoFilaPixel;
  unsigned tiempoMensaje;
  bool hayMensaje;
};
