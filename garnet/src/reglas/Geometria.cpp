#include "Geometria.h"

#include <cstdio>

#include "WinPath.h"

namespace garnet {
namespace {

constexpr float SUELO_Y = -3.3f;
constexpr float TECHO_Y = 13.0f;

struct Caja {
  float min[3], max[3];
};

// Left and right pillars and the beam between them.
constexpr Caja kPilarIzq{{-3.0f, SUELO_Y, -1.0f}, {-1.0f, TECHO_Y, 1.0f}};
constexpr Caja kPilarDer{{9.0f, SUELO_Y, -1.0f}, {11.0f, TECHO_Y, 1.0f}};
constexpr Caja kViga{{-1.0f, 10.0f, -1.0f}, {9.0f, TECHO_Y, 1.0f}};

// The face of a box on the side `signo` (+1 or -1) of axis `eje` (0 x, 1 y,
// 2 z). The picture stands upright on the side faces (its top edge up) and
// has its top edge towards the back on the top and bottom faces.
Cara caraDeCaja(const Caja& c, int eje, int signo) {
  float n[3] = {0, 0, 0};
  n[eje] = static_cast<float>(signo);
  float arriba[3] = {0, 0, 0};
  if (eje == 1)
    arriba[2] = signo > 0 ? -1.0f : 1.0f;
  else
    arriba[1] = 1.0f;
  // right = up x normal, so right x up = normal.
  const float derecha[3] = {arriba[1] * n[2] - arriba[2] * n[1],
                            arriba[2] * n[0] - arriba[0] * n[2],
                            arriba[0] * n[1] - arriba[1] * n[0]};
  // The corner at the lower left seen from outside, and the edge lengths.
  float esquina[3], anchoDer = 0, altoArr = 0;
  for (int i = 0; i < 3; ++i) {
    const float lado = c.max[i] - c.min[i];
    if (i == eje) {
      esquina[i] = signo > 0 ? c.max[i] : c.min[i];
    } else {
      // Start at the end the right and up directions move away from.
      const float dir = derecha[i] + arriba[i];
      esquina[i] = dir < 0 ? c.max[i] : c.min[i];
      if (derecha[i] != 0) anchoDer = lado;
      if (arriba[i] != 0) altoArr = lado;
    }
  }
  Cara f{};
  f.nx = n[0];
  f.ny = n[1];
  f.nz = n[2];
  const float sd[4] = {0, 1, 1, 0}, sa[4] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k) {
    float p[3];
    for (int i = 0; i < 3; ++i)
      p[i] = esquina[i] + derecha[i] * anchoDer * sd[k] + arriba[i] * altoArr * sa[k];
    f.v[k] = Vertice{p[0], p[1], p[2], sd[k], 1.0f - sa[k]};
  }
  return f;
}

}  // namespace

std::vector<Cara> carasMarco(int parte) {
  switch (parte) {
    case 1:
      return {caraDeCaja(kPilarIzq, 0, +1), caraDeCaja(kPilarDer, 0, -1),
              caraDeCaja(kPilarIzq, 1, -1)};
    case 2:
      return {caraDeCaja(kPilarIzq, 2, +1), caraDeCaja(kPilarDer, 2, +1)};
    case 3:
      return {caraDeCaja(kPilarIzq, 0, -1), caraDeCaja(kPilarDer, 0, +1)};
    case 4:
      return {caraDeCaja(kPilarIzq, 2, -1), caraDeCaja(kPilarDer, 2, -1),
              caraDeCaja(kPilarIzq, 1, +1), caraDeCaja(kPilarDer, 1, +1),
              caraDeCaja(kPilarDer, 1, -1)};
    case 5: {
      std::vector<Cara> caras;
      for (int eje = 0; eje < 3; ++eje)
        for (int signo : {+1, -1}) caras.push_back(caraDeCaja(kViga, eje, signo));
      return caras;
    }
    default:
      return {};
  }
}

Cara caraSuelo() {
  // Picture coordinates as the floor has always had them: (0, 0) at the
  // back left corner, (1, 1) at the front right.
  Cara f{};
  f.ny = 1.0f;
  f.v[0] = Vertice{-1.0f, SUELO_Y, 2.0f, 0.0f, 1.0f};
  f.v[1] = Vertice{9.0f, SUELO_Y, 2.0f, 1.0f, 1.0f};
  f.v[2] = Vertice{9.0f, SUELO_Y, -2.0f, 1.0f, 0.0f};
  f.v[3] = Vertice{-1.0f, SUELO_Y, -2.0f, 0.0f, 0.0f};
  return f;
}

std::vector<TrianguloBase> triangulosBase(const MallaBase& m) {
  std::vector<TrianguloBase> tris;
  const int nv = m.numVertices < 0 ? 0 : (m.numVertices > m.capacidad ? m.capacidad : m.numVertices);
  const int np = m.numPoligonos < 0 ? 0 : (m.numPoligonos > m.capacidad ? m.capacidad : m.numPoligonos);
  tris.reserve(static_cast<std::size_t>(np));
  for (int i = 0; i < np; ++i) {
    const int* idx = m.poligonos[i];
    if (idx[0] < 0 || idx[0] >= nv || idx[1] < 0 || idx[1] >= nv || idx[2] < 0 || idx[2] >= nv)
      continue;
    TrianguloBase t{};
    for (int k = 0; k < 3; ++k) {
      for (int c = 0; c < 3; ++c) t.p[k][c] = m.vertices[idx[k]][c];
      t.uv[k][0] = m.mapeo[idx[k]][0];
      t.uv[k][1] = m.mapeo[idx[k]][1];
    }
    const float e1[3] = {t.p[1][0] - t.p[0][0], t.p[1][1] - t.p[0][1], t.p[1][2] - t.p[0][2]};
    const float e2[3] = {t.p[2][0] - t.p[0][0], t.p[2][1] - t.p[0][1], t.p[2][2] - t.p[0][2]};
    t.normal[0] = e1[1] * e2[2] - e1[2] * e2[1];
    t.normal[1] = e1[2] * e2[0] - e1[0] * e2[2];
    t.normal[2] = e1[0] * e2[1] - e1[1] * e2[0];
    tris.push_back(t);
  }
  return tris;
}

std::vector<TrianguloBase> cargarBase() {
  const char* const nombre = "extra/base.3ds";
  // The reader is silent; what went wrong is said here, on standard error,
  // which standard output's trace of the game does not include.
  std::FILE* f = winpath::open(nombre, "rb");
  if (!f) {
    model3ds::vaciar(modeloBase);
    std::fprintf(stderr, "ERROR: No se puede leer el modelo %s.\n", nombre);
    return {};
  }
  const bool danado = cargarModeloBase(f) != model3ds::Resultado::Completo;
  std::vector<TrianguloBase> tris = triangulosBase(modeloBase);
  if (tris.empty())
    std::fprintf(stderr, "ERROR: El modelo %s no tiene triangulos.\n", nombre);
  else if (danado)
    std::fprintf(stderr, "AVISO: El modelo %s esta danado; se dibuja lo que se pudo leer.\n",
                 nombre);
  return tris;
}

}  // namespace garnet
