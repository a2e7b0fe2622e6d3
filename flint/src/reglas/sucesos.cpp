/*
 * Keeps noted happenings in one bounded list; a swap hands them over and empties it.
 */
#include "sucesos.h"

namespace {
std::vector<Anotado> pendientes;
}

void anotar(Suceso que, int cuantas) {
  if (pendientes.size() < MAX_SUCESOS) pendientes.push_back({que, cuantas});
}

void tomarSucesos(std::vector<Anotado>& destino) {
  destino.clear();
  destino.swap(pendientes);
}
