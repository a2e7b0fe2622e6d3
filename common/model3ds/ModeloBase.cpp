/*
 * Holds garnet's single mesh record and fills it without printing anything; lists longer than the
 * record are read up to its capacity.
 */
#include "Modelo3ds.h"

MallaBase modeloBase;

model3ds::Resultado cargarMallaBase(std::FILE* archivo, MallaBase& malla) {
  if (!archivo) return model3ds::Resultado::Fallo;
  model3ds::vaciar(malla);
  return model3ds::leerArchivo(archivo, model3ds::destinoDe(malla, false, nullptr, nullptr));
}

model3ds::Resultado cargarModeloBase(std::FILE* archivo) {
  return cargarMallaBase(archivo, modeloBase);
}
