// The map file: overlay of maps 0..n, places by position, the three colour
// names, the 10 x 8 limit, and files that give no map.
#include <gtest/gtest.h>

#include <string>

#include "LectorMapas.h"
#include "Tablero.h"

namespace {

std::string fixture(const std::string& nombre) { return std::string(AMBER_FIXTURES) + "/" + nombre; }

std::unique_ptr<Mapa> leer(const std::string& xml, int nivel, InfoMapas* info = nullptr) {
  return leerMapasDeTexto(xml.data(), xml.size(), nivel, "prueba.xml", info);
}

// A map of the given rows, each a list of places: "rojo", "" (no colour
// attribute) or any other colour name.
std::string mapa(const std::vector<std::vector<std::string>>& filas) {
  std::string s = "<Mapa><Lineas>";
  for (const auto& f : filas) {
    s += "<Linea><Columnas>";
    int n = 0;
    for (const auto& c : f) {
      s += "<Columna numero=\"" + std::to_string(n++) + "\"";
      if (!c.empty()) s += " color=\"" + c + "\"";
      s += "/>";
    }
    s += "</Columnas></Linea>";
  }
  return s + "</Lineas></Mapa>";
}

std::vector<std::string> filas(const Mapa& m, int cuantas) {
  auto v = filasDe(m);
  v.resize(cuantas);
  return v;
}

TEST(LectorMapas, CadaNivelSuperponeLosMapasHastaEl) {
  InfoMapas info;
  auto n0 = leerMapas(fixture("dos_mapas.xml"), 0, &info);
  EXPECT_TRUE(info.leido);
  EXPECT_EQ(2, info.mapas);
  EXPECT_EQ("", info.error);
  EXPECT_EQ((std::vector<std::string>{"r.va....", "v......."}), filas(*n0, 2));
  // Level 1 and every later one: the second map over the first; an unknown
  // colour keeps what the place held.
  for (int nivel : {1, 2, 7}) {
    auto m = leerMapas(fixture("dos_mapas.xml"), nivel);
    EXPECT_EQ((std::vector<std::string>{"arva....", "v......."}), filas(*m, 2)) << nivel;
    EXPECT_EQ(0, m->puntos);
  }
}

TEST(LectorMapas, TableroNuevoConSuLanzador) {
  auto m = leerMapas(fixture("dos_mapas.xml"), 0);
  EXPECT_EQ(10, m->filas);
  EXPECT_EQ(8, m->columnas);
  EXPECT_EQ(colorRojo(), m->colorRojo);
  EXPECT_EQ(colorAzul(), m->colorAzul);
  ASSERT_NE(nullptr, m->celdaLanzador()->burbuja);
  EXPECT_GE(m->colorActual, 1);
  EXPECT_LE(m->colorActual, 3);
  EXPECT_EQ(38.0f, m->celda(0, 0)->burbuja->y);  // snapped to the cell
}

TEST(LectorMapas, LugaresPorPosicion) {
  // A place without colour still counts as a column; "numero" is not used.
  auto m = leer("<Mapas>" + mapa({{"rojo", "", "azul"}}) + "</Mapas>", 0);
  EXPECT_EQ("r.a.....", filas(*m, 1)[0]);
  auto n = leer("<Mapas><Mapa><Lineas><Linea><Columnas>"
                "<Columna numero=\"5\" color=\"verde\"/><Columna numero=\"0\" color=\"rojo\"/>"
                "</Columnas></Linea></Lineas></Mapa></Mapas>",
                0);
  EXPECT_EQ("vr......", filas(*n, 1)[0]);
}

TEST(LectorMapas, SoloLosNombresExactos) {
  auto m = leer("<Mapas>" + mapa({{"Rojo", "rojo ", "ROJO", "amarillo", "", "verde"}}) + "</Mapas>", 0);
  EXPECT_EQ(".....v..", filas(*m, 1)[0]);
}

TEST(LectorMapas, DiezFilasYOchoColumnasComoMucho) {
  std::vector<std::vector<std::string>> once(11, std::vector<std::string>(9, "azul"));
  once[10] = {"rojo"};
  auto m = leer("<Mapas>" + mapa(once) + "</Mapas>", 0);
  for (const std::string& f : filasDe(*m)) EXPECT_EQ("aaaaaaaa", f);  // row 9 col 4 too
}

TEST(LectorMapas, UnMapaEnLaFilaDelLanzadorLoSustituye) {
  std::vector<std::vector<std::string>> f(10);
  f[9] = {"", "", "", "", "verde"};
  InfoMapas info;
  auto m = leer("<Mapas>" + mapa(f) + "</Mapas>", 0, &info);
  EXPECT_EQ(colorVerde(), m->celdaLanzador()->burbuja->color);
  EXPECT_TRUE(m->celdaLanzador()->burbuja->asentada);
}

TEST(LectorMapas, SoloLoPrimeroDeCadaNivel) {
  // Only the first Mapas, the first Lineas of a Mapa and the first Columnas
  // of a Linea; other elements anywhere are ignored.
  const std::string xml =
      "<?xml version=\"1.0\"?><Otro/><Mapas>"
      "<Comentario/>"
      "<Mapa><Lineas><Linea><Otro/><Columnas><Columna color=\"rojo\"/><Nada/><Columna color=\"rojo\"/></Columnas>"
      "<Columnas><Columna color=\"azul\"/></Columnas></Linea></Lineas>"
      "<Lineas><Linea><Columnas><Columna color=\"verde\"/></Columnas></Linea></Lineas></Mapa>"
      "</Mapas><Mapas>" + mapa({{"azul", "azul", "azul"}}) + "</Mapas>";
  InfoMapas info;
  auto m = leer(xml, 3, &info);
  EXPECT_EQ(1, info.mapas);
  EXPECT_EQ("rr......", filas(*m, 1)[0]);
}

TEST(LectorMapas, ArchivosSinMapas) {
  struct Caso {
    const char* que;
    std::string xml;
    bool leido;
    const char* error;
  } casos[] = {
      {"empty", "", false, "No se pueden leer los mapas de \"prueba.xml\": "},
      {"malformed", "<Mapas><Mapa><Lineas>", false, "No se pueden leer los mapas de \"prueba.xml\": "},
      {"no Mapas", "<Niveles><Mapa/></Niveles>", true, "El archivo \"prueba.xml\" no tiene mapas"},
      {"empty Mapas", "<Mapas></Mapas>", true, "El archivo \"prueba.xml\" no tiene mapas"},
  };
  for (const Caso& k : casos) {
    InfoMapas info;
    auto m = leer(k.xml, 0, &info);
    SCOPED_TRACE(k.que);
    EXPECT_EQ(k.leido, info.leido);
    EXPECT_EQ(0, info.mapas);
    EXPECT_EQ(0u, info.error.rfind(k.error, 0)) << info.error;
    EXPECT_EQ(std::string::npos, info.error.find('\n'));
    EXPECT_TRUE(m->filaSuperiorVacia());
    EXPECT_NE(nullptr, m->celdaLanzador()->burbuja);  // only the launcher bubble
  }
  InfoMapas info;
  auto m = leerMapas(fixture("no-existe.xml"), 0, &info);
  EXPECT_FALSE(info.leido);
  EXPECT_NE(std::string::npos, info.error.find("no-existe.xml"));
  EXPECT_TRUE(m->filaSuperiorVacia());
}

TEST(LectorMapas, NombreAlEstiloDeWindows) {
  std::string ruta = fixture("DOS_MAPAS.XML");
  InfoMapas info;
  leerMapas(ruta, 0, &info);
  EXPECT_EQ(2, info.mapas);
}

}  // namespace
