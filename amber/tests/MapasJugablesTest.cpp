// The shipped map file: enough maps, boards clear of the launcher, and
// every level can be cleared by a simple player that tries the five aims of
// each shot on a copy of the board and keeps the best.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "LectorMapas.h"
#include "Tablero.h"

namespace {

const std::string kMapas = std::string(AMBER_DATA) + "/mapas.xml";

std::FILE* nulo() {
  static std::FILE* f = std::fopen("/dev/null", "w");
  return f;
}

bool algoSeMueve(const Mapa& m) {
  for (const auto& fila : m.celdas) {
    for (const auto& c : fila) {
      if (c->burbuja && c->burbuja->enMovimiento()) return true;
    }
  }
  return false;
}

// Fires with aim index `mira` and plays on until everything rests.
void jugar(Mapa& m, int mira) {
  while (m.indiceMira > mira) m.apuntarIzquierda();
  while (m.indiceMira < mira) m.apuntarDerecha();
  m.disparar();
  for (int n = 0; n < 400 && (m.enVuelo || algoSeMueve(m)); ++n) {
    m.actualizar(400);
    m.explosiones.clear();  // the particles play no part here
  }
}

std::unique_ptr<Mapa> copia(const Mapa& m) {
  auto c = std::make_unique<Mapa>(m.filas, m.columnas);
  c->fijarColores(m.colorRojo, m.colorVerde, m.colorAzul);
  c->traza = nulo();
  for (int i = 0; i < m.filas; ++i) {
    for (int j = 0; j < m.columnas; ++j) {
      const Burbuja* b = m.celda(i, j)->burbuja.get();
      if (!b) continue;
      auto n = std::make_unique<Burbuja>(b->color);
      n->asentada = b->asentada;
      c->colocar(std::move(n), i, j);
    }
  }
  c->colorActual = m.colorActual;
  c->colorSiguiente = m.colorSiguiente;
  c->indiceMira = m.indiceMira;
  for (int k = 0; k < 3; ++k) c->direccion[k] = m.direccion[k];
  return c;
}

int cuantas(const Mapa& m, int desdeFila, int hastaFila) {
  int n = 0;
  for (int i = desdeFila; i <= hastaFila; ++i) {
    for (int j = 0; j < m.columnas; ++j) n += m.celda(i, j)->ocupada() ? 1 : 0;
  }
  return n;
}

// Shots the simple player needs to clear `nivel`, with the colours that
// `semilla` draws; -1 when it gives up.
int tirosParaLimpiar(int nivel, unsigned semilla, int maximo) {
  auto m = leerMapas(kMapas, nivel);
  m->traza = nulo();
  std::srand(semilla);
  m->colorActual = std::rand() % 3 + 1;
  m->colorSiguiente = std::rand() % 3 + 1;
  m->recargar();
  for (int tiro = 0; tiro < maximo; ++tiro) {
    if (m->filaSuperiorVacia()) return tiro;
    int mejor = 2, mejorValor = 1 << 30;
    for (int mira = 0; mira < 5; ++mira) {
      auto prueba = copia(*m);
      jugar(*prueba, mira);
      const int valor = 10 * cuantas(*prueba, 0, 0) + cuantas(*prueba, 0, prueba->filas - 2);
      if (valor < mejorValor) mejorValor = valor, mejor = mira;
    }
    jugar(*m, mejor);
  }
  return m->filaSuperiorVacia() ? maximo : -1;
}

TEST(MapasDelJuego, SeisMapasComoMinimoYElLanzadorLibre) {
  InfoMapas info;
  auto ultimo = leerMapas(kMapas, 100, &info);
  EXPECT_EQ("", info.error);
  EXPECT_GE(info.mapas, 6);
  for (int nivel = 0; nivel < info.mapas; ++nivel) {
    auto m = leerMapas(kMapas, nivel);
    EXPECT_FALSE(m->filaSuperiorVacia()) << "level " << nivel;
  }
  // Rows 7 to 9 stay free for the launcher and the shots' first climb.
  EXPECT_EQ(0, cuantas(*ultimo, 7, 8));
  EXPECT_EQ(1, cuantas(*ultimo, 9, 9));
}

TEST(MapasDelJuego, CadaNivelSePuedeLimpiar) {
  InfoMapas info;
  leerMapas(kMapas, 0, &info);
  for (int nivel = 0; nivel < info.mapas; ++nivel) {
    for (unsigned semilla : {1u, 2u}) {
      const int tiros = tirosParaLimpiar(nivel, semilla, 150);
      std::printf("level %d, colours %u: %d shots\n", nivel, semilla, tiros);
      EXPECT_GE(tiros, 1) << "level " << nivel << ", colours " << semilla;
    }
  }
}

}  // namespace
