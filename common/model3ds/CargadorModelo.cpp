/*
 * Loads a mesh into a newly allocated 60000-entry record, with overlong lists failing the read and
 * damage reported on standard error, then fills in per-vertex normals.
 */
#include "CargadorModelo.h"

#include "WinPath.h"

CargadorModelo::CargadorModelo() : modelo(new Malla()) { model3ds::vaciar(*modelo); }

CargadorModelo::CargadorModelo(const std::string& ruta) { cargar(ruta); }

CargadorModelo::~CargadorModelo() = default;

bool CargadorModelo::cargar(const std::string& ruta) { return cargar(ruta, stdout); }

bool CargadorModelo::cargar(const std::string& ruta, std::FILE* traza) {
  modelo.reset(new Malla());
  model3ds::vaciar(*modelo);
  angulo = 0.0f;
  std::FILE* archivo = winpath::open(ruta, "rb");
  if (!archivo) return false;
  const model3ds::Resultado r =
      model3ds::leerArchivo(archivo, model3ds::destinoDe(*modelo, true, traza));
  // A Fallo can come after earlier lists were already stored, so the record is emptied again;
  // Parcial counts as success and keeps what was read.
  if (r == model3ds::Resultado::Fallo) {
    model3ds::vaciar(*modelo);
    return false;
  }
  model3ds::calcularNormales(modelo->vertices, modelo->numVertices, modelo->poligonos,
                             modelo->numPoligonos, modelo->normales);
  return true;
}
