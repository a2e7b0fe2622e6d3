// Bubbles that have left the grid: bursting, falling, trailing the shot (and,
// in the menu, the bouncing decorations). The list owns them.
#pragma once

#include "Burbuja.h"
#include "BurbujaExplotando.h"

struct NodoBurbuja {
  Burbuja* burbuja;
  BurbujaExplotando* explosion;  // only for a bubble that was EXPLOTANDO when added
  NodoBurbuja* siguiente;
  NodoBurbuja* anterior;
  float vyInicial;
  float extra;
};

class ListaBurubuja {
 public:
  ListaBurubuja();
  virtual ~ListaBurubuja();
  ListaBurubuja(const ListaBurubuja&) = delete;
  ListaBurubuja& operator=(const ListaBurubuja&) = delete;

  void Add(Burbuja* b);
  // Unlinks the node of b (found by id) and destroys b and its burst effect.
  void Remove(Burbuja* b);

  // Fades, shrinks and drops the bubbles over t game milliseconds and advances
  // the burst effects; removes what has faded away.
  void calcularPosicion(unsigned t, bool a, bool b);
  // Bounces the menu decorations.
  void calcularPosicionMenu(unsigned t);

  NodoBurbuja* primero() const { return cabeza; }
  bool vacia() const { return cabeza == nullptr; }
  int cantidad() const;

  float alphaInicial;
  float escala;

 private:
  void quitar(NodoBurbuja* n);
  NodoBurbuja* cabeza;
  NodoBurbuja* cola;
};
