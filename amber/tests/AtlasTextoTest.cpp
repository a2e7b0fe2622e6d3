// The text atlas without a window: chains, rows, a full atlas, UTF-8, the
// vertex buffer's flushes, measuring and metrics, and which GL errors count
// against the atlas's texture. A recording stand-in takes the texture's
// uploads and draw calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "AtlasTexto.h"
#include "ErroresGL.h"
#include "Utf8.h"

namespace {

const char* const kFuente = AMBER_FUENTE;

class TexturaDePrueba : public TexturaAtlas {
 public:
  unsigned int crear(int, int) override { return falla ? 0 : 7; }
  void subir(unsigned int, int x, int y, int w, int h, const unsigned char*) override {
    subidas.push_back({x, y, w, h});
  }
  void dibujar(unsigned int, const float* v, int cuenta) override {
    dibujos.push_back(cuenta);
    ultimos.assign(v, v + cuenta * 4);
  }
  void borrar(unsigned int t) override { borradas.push_back(t); }

  bool falla = false;
  struct Rect {
    int x, y, w, h;
  };
  std::vector<Rect> subidas;
  std::vector<int> dibujos;
  std::vector<float> ultimos;
  std::vector<unsigned int> borradas;
};

struct Atlas {
  explicit Atlas(int ancho = 512, int alto = 512) : a(crearAtlas(ancho, alto, &gpu)) {}
  ~Atlas() { borrarAtlas(a); }
  TexturaDePrueba gpu;
  AtlasTexto* a;
};

TEST(Atlas, CadenaDeCodigosConocidos) {
  EXPECT_EQ(141u, cadenaDe(0x41));
  EXPECT_EQ(193u, cadenaDe(0x20));
  EXPECT_EQ(16u, cadenaDe(0x4E));
  EXPECT_EQ(89u, cadenaDe(0xF1));
  EXPECT_EQ(227u, cadenaDe(0x20AC));
  EXPECT_EQ(226u, cadenaDe(0x1F600));
  EXPECT_EQ(201u, cadenaDe(0));
}

TEST(Atlas, CrearYBorrar) {
  Atlas t;
  ASSERT_NE(nullptr, t.a);
  EXPECT_EQ(512, t.a->ancho);
  EXPECT_FLOAT_EQ(1.0f / 512, t.a->invAlto);
  TexturaDePrueba mala;
  mala.falla = true;
  EXPECT_EQ(nullptr, crearAtlas(512, 512, &mala));
  AtlasTexto* b = crearAtlas(64, 64, &t.gpu);
  borrarAtlas(b);
  EXPECT_EQ(std::vector<unsigned int>{7}, t.gpu.borradas);
}

TEST(Atlas, FuentesQueNoSePuedenUsar) {
  Atlas t;
  EXPECT_FALSE(agregarFuente(t.a, 4, kFuente));
  EXPECT_FALSE(agregarFuente(t.a, -1, kFuente));
  EXPECT_FALSE(agregarFuente(t.a, 0, "no/existe.ttf"));
  EXPECT_FALSE(agregarFuente(nullptr, 0, kFuente));
  // The first bytes of a real font: its tables lie past the end.
  const std::string corta = testing::TempDir() + "/corta.ttf";
  {
    std::FILE* in = std::fopen(kFuente, "rb");
    ASSERT_NE(nullptr, in);
    char b[300];
    const size_t n = std::fread(b, 1, sizeof b, in);
    std::fclose(in);
    std::FILE* out = std::fopen(corta.c_str(), "wb");
    std::fwrite(b, 1, n, out);
    std::fclose(out);
  }
  EXPECT_FALSE(agregarFuente(t.a, 1, corta));
  // Nothing is drawn from an empty slot, and the pen stays.
  float fin = -1;
  empezarDibujo(t.a);
  dibujarTexto(t.a, 1, 20, 5, 460, "NIVEL: 0", &fin);
  terminarDibujo(t.a);
  EXPECT_EQ(5.0f, fin);
  EXPECT_TRUE(t.gpu.dibujos.empty());
  // A good font in a slot that held a bad one.
  EXPECT_TRUE(agregarFuente(t.a, 1, kFuente));
  EXPECT_TRUE(agregarFuente(t.a, 3, kFuente));
}

TEST(Atlas, GlifosEnFilasPorAltura) {
  Atlas t;
  ASSERT_TRUE(agregarFuente(t.a, 0, kFuente));
  const GlifoAtlas* n = buscarGlifo(t.a, 0, 'N', 200);
  ASSERT_NE(nullptr, n);
  ASSERT_EQ(1u, t.a->filas.size());
  const int alto = t.a->filas[0].alto;
  EXPECT_EQ(0, alto % 8);
  EXPECT_GE(alto, n->y1 - n->y0);
  EXPECT_EQ(0, n->x0);
  EXPECT_EQ(0, n->y0);
  // Found again, not made again.
  EXPECT_EQ(n, buscarGlifo(t.a, 0, 'N', 200));
  EXPECT_EQ(1u, t.a->fuentes[0].glifos.size());
  // Same height: same row, one pixel after the last glyph.
  const int wN = n->x1 - n->x0;
  const GlifoAtlas* e = buscarGlifo(t.a, 0, 'E', 200);
  EXPECT_EQ(1u, t.a->filas.size());
  EXPECT_EQ(wN + 1, e->x0);
  // Another size has another height: a new row below, one pixel apart.
  const GlifoAtlas* grande = buscarGlifo(t.a, 0, 'N', 480);
  ASSERT_EQ(2u, t.a->filas.size());
  EXPECT_EQ(alto + 1, t.a->filas[1].y);
  EXPECT_EQ(alto + 1, grande->y0);
  // The first height again goes back to the last row of that height.
  const GlifoAtlas* v = buscarGlifo(t.a, 0, 'V', 200);
  EXPECT_EQ(0, v->y0);
  // Each glyph was uploaded into its rectangle.
  ASSERT_EQ(4u, t.gpu.subidas.size());
  EXPECT_EQ(grande->x0, t.gpu.subidas[2].x);
  EXPECT_EQ(grande->y0, t.gpu.subidas[2].y);
  EXPECT_EQ(grande->x1 - grande->x0, t.gpu.subidas[2].w);
  EXPECT_EQ(grande->y1 - grande->y0, t.gpu.subidas[2].h);
  // Chains: the glyphs of one code point hang from its chain.
  const FuenteAtlas& f = t.a->fuentes[0];
  int enCadena = 0;
  for (int i = f.cabezas[cadenaDe('N')]; i >= 0; i = f.glifos[i].siguiente) {
    if (f.glifos[i].codigo == 'N') ++enCadena;
  }
  EXPECT_EQ(2, enCadena);
}

TEST(Atlas, LlenoSeSaltanLosGlifos) {
  Atlas t(64, 40);
  ASSERT_TRUE(agregarFuente(t.a, 0, kFuente));
  float fin = 0;
  empezarDibujo(t.a);
  dibujarTexto(t.a, 0, 20, 0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &fin);
  terminarDibujo(t.a);
  const int hechos = static_cast<int>(t.a->fuentes[0].glifos.size());
  EXPECT_GT(hechos, 0);
  EXPECT_LT(hechos, 52);
  for (const FilaAtlas& f : t.a->filas) EXPECT_LE(f.y + f.alto, 40);
  for (const auto& s : t.gpu.subidas) {
    EXPECT_LE(s.x + s.w, 64);
    EXPECT_LE(s.y + s.h, 40);
  }
  ASSERT_EQ(1u, t.gpu.dibujos.size());
  EXPECT_EQ(6 * hechos, t.gpu.dibujos[0]);
  // A glyph wider than the atlas is skipped too.
  EXPECT_EQ(nullptr, buscarGlifo(t.a, 0, 'W', 2000));
}

TEST(Atlas, CuatroTriangulosPorDosGlifosYLaPluma) {
  Atlas t;
  ASSERT_TRUE(agregarFuente(t.a, 0, kFuente));
  float fin = 0;
  empezarDibujo(t.a);
  dibujarTexto(t.a, 0, 20, 5.25f, 460, "AB", &fin);
  EXPECT_EQ(12, t.a->numVertices);
  terminarDibujo(t.a);
  EXPECT_EQ(0, t.a->numVertices);
  EXPECT_FALSE(t.a->dibujando);
  const GlifoAtlas* a = buscarGlifo(t.a, 0, 'A', 200);
  const GlifoAtlas* b = buscarGlifo(t.a, 0, 'B', 200);
  EXPECT_FLOAT_EQ(5.25f + a->avance + b->avance, fin);
  const std::vector<float>& v = t.gpu.ultimos;
  ASSERT_EQ(48u, v.size());
  // First corner: the glyph's top left, y growing upward.
  EXPECT_EQ(std::floor(5.25f + a->despX), v[0]);
  EXPECT_EQ(std::floor(460 - a->despY), v[1]);
  EXPECT_FLOAT_EQ(a->x0 / 512.0f, v[2]);
  EXPECT_FLOAT_EQ(a->y0 / 512.0f, v[3]);
  // Third corner: bottom right.
  EXPECT_EQ(v[0] + (a->x1 - a->x0), v[8]);
  EXPECT_EQ(v[1] - (a->y1 - a->y0), v[9]);
  EXPECT_FLOAT_EQ(a->x1 / 512.0f, v[10]);
  EXPECT_FLOAT_EQ(a->y1 / 512.0f, v[11]);
}

TEST(Atlas, VolcadoPasadosLos761Vertices) {
  Atlas t;
  ASSERT_TRUE(agregarFuente(t.a, 0, kFuente));
  empezarDibujo(t.a);
  dibujarTexto(t.a, 0, 20, 0, 0, std::string(127, 'A').c_str(), nullptr);
  EXPECT_TRUE(t.gpu.dibujos.empty());  // 762 vertices wait
  dibujarTexto(t.a, 0, 20, 0, 0, "A", nullptr);
  EXPECT_EQ(std::vector<int>{762}, t.gpu.dibujos);
  terminarDibujo(t.a);
  EXPECT_EQ((std::vector<int>{762, 6}), t.gpu.dibujos);
  // Starting a drawing while one is open flushes it.
  dibujarTexto(t.a, 0, 20, 0, 0, "AA", nullptr);
  empezarDibujo(t.a);
  empezarDibujo(t.a);
  EXPECT_EQ((std::vector<int>{762, 6, 12}), t.gpu.dibujos);
  terminarDibujo(t.a);
  EXPECT_EQ(3u, t.gpu.dibujos.size());
}

TEST(Atlas, MedirYMetricas) {
  Atlas t;
  ASSERT_TRUE(agregarFuente(t.a, 0, kFuente));
  float x0, y0, x1, y1;
  medirTexto(t.a, 0, 20, "A", &x0, &y0, &x1, &y1);
  const GlifoAtlas* a = buscarGlifo(t.a, 0, 'A', 200);
  EXPECT_EQ(std::floor(a->despX), x0);
  EXPECT_EQ(x0 + (a->x1 - a->x0), x1);
  EXPECT_EQ(std::floor(-a->despY), y1);  // the top, above the baseline
  EXPECT_EQ(y1 - (a->y1 - a->y0), y0);
  EXPECT_GT(y1, 10);  // a capital of a 20-pixel font stands well above the baseline
  EXPECT_LT(y1, 20);
  float ax1;
  medirTexto(t.a, 0, 20, "AAA", nullptr, nullptr, &ax1, nullptr);
  EXPECT_EQ(std::floor(2 * a->avance + a->despX) + (a->x1 - a->x0), ax1);
  medirTexto(t.a, 0, 20, "", &x0, &y0, &x1, &y1);
  EXPECT_EQ(0, x0 + y0 + x1 + y1);
  medirTexto(t.a, 0, 20, "\xC3", &x0, &y0, &x1, &y1);  // a cut-short character: nothing
  EXPECT_EQ(0, x0 + y0 + x1 + y1);
  float asc, desc, linea;
  metricas(t.a, 0, 20, &asc, &desc, &linea);
  EXPECT_GT(asc, 0);
  EXPECT_LT(desc, 0);
  EXPECT_FLOAT_EQ(20, asc - desc);
  EXPECT_GE(linea, 20);
  metricas(t.a, 2, 20, &asc, &desc, &linea);  // an empty slot
  EXPECT_EQ(0, asc + desc + linea);
}

// The atlas's texture is made as one GL step judged by the errors it
// raises. Errors left by earlier calls (a picture loader, the frame drawn
// before the first HUD) are not the step's: counting them would leave the
// HUD without text for the whole run.
TEST(ErroresGL, SoloCuentanLosDelPaso) {
  const unsigned kOperacion = 0x0502, kValor = 0x0501, kMemoria = 0x0505;
  struct Caso {
    const char* que;
    std::vector<unsigned> antes, durante;
    bool limpio;
  } casos[] = {
      {"none", {}, {}, true},
      {"one left before", {kOperacion}, {}, true},
      {"several left before", {kOperacion, kValor, kMemoria}, {}, true},
      {"the step's own", {}, {kMemoria}, false},
      {"old and own", {kOperacion}, {kValor}, false},
  };
  for (const Caso& k : casos) {
    std::deque<unsigned> pendientes(k.antes.begin(), k.antes.end());
    auto leer = [&]() -> unsigned {
      if (pendientes.empty()) return 0;
      const unsigned e = pendientes.front();
      pendientes.pop_front();
      return e;
    };
    bool corrio = false;
    const bool limpio = pasoSinErrores(leer, [&] {
      corrio = true;
      pendientes.insert(pendientes.end(), k.durante.begin(), k.durante.end());
    });
    EXPECT_TRUE(corrio) << k.que;
    EXPECT_EQ(k.limpio, limpio) << k.que;
    EXPECT_TRUE(pendientes.empty()) << k.que << ": the step's errors are read too";
  }
  // A lost context reports an error on every read: the step still runs and
  // fails, and the reading ends.
  int lecturas = 0;
  EXPECT_FALSE(pasoSinErrores([&] { return ++lecturas, 0x0507u; }, [] {}));
  EXPECT_LT(lecturas, 100);
}

TEST(Utf8, SecuenciasValidas) {
  const std::string s = "A\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF\x7F";
  EXPECT_EQ((std::vector<std::uint32_t>{0x41, 0xF1, 0x20AC, 0x1F600, 0xFFFF, 0x10FFFF, 0x7F}),
            decodificarUtf8(s.data(), s.size()));
}

TEST(Utf8, SecuenciasMalasNoDanNada) {
  struct Caso {
    const char* que;
    std::string bytes;
    std::vector<std::uint32_t> esperado;
  } casos[] = {
      {"stray continuation", "\x80" "A\xBF", {0x41}},
      {"overlong two bytes", "\xC0\x80\xC1\xBF" "B", {0x42}},
      {"overlong three bytes", "\xE0\x80\x80" "B", {0x42}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF" "B", {0x42}},
      {"surrogate", "\xED\xA0\x80" "B", {0x42}},
      {"above U+10FFFF", "\xF4\x90\x80\x80\xF5\x80" "B", {0x42}},
      {"cut short by a new character", "\xE2\x82" "A\xC3\xC3\xB1", {0x41, 0xF1}},
      {"cut short at the end", "A\xF0\x9F\x98", {0x41}},
      {"lone lead", "\xC3", {}},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(k.esperado, decodificarUtf8(k.bytes.data(), k.bytes.size())) << k.que;
  }
}

}  // namespace
