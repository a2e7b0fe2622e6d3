#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Textura.h"

namespace {

struct Salidas {
  std::string salida, errores;
};

Salidas cargar(const std::string& archivo, Textura& t) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  t = cargarTextura(archivo.c_str());
  std::fflush(stdout);
  Salidas s;
  s.salida = testing::internal::GetCapturedStdout();
  s.errores = testing::internal::GetCapturedStderr();
  return s;
}

// A picture that cannot be read leaves no texture and says so on standard
// output, in the game's own words: an unknown format first says "No lo
// soporta", with no line break, and then why nothing was loaded. Standard
// error names the file.
TEST(Textura, UnreadablePicturesAreNamedOnStandardOutput) {
  const std::string raro = testing::TempDir() + "cobalt_textura.xyz";
  std::ofstream(raro) << "not a picture";
  Textura t;
  Salidas s = cargar(raro, t);
  EXPECT_FALSE(t.valida());
  EXPECT_EQ(raro + ": picture not loaded: not a picture format that can be read\n", s.errores);
  EXPECT_EQ(0u, s.salida.find("No lo soportaPaso algo: errno = ")) << s.salida;
  EXPECT_NE(std::string::npos, s.salida.find("\nToma otro dato: Image format = -1\nSDL Error = "))
      << s.salida;
  std::remove(raro.c_str());

  // A missing PNG: the format is known by its name, the load fails.
  const std::string falta = testing::TempDir() + "cobalt_no_existe.png";
  s = cargar(falta, t);
  EXPECT_FALSE(t.valida());
  EXPECT_EQ(falta + ": picture not loaded\n", s.errores);
  EXPECT_EQ(0u, s.salida.find("Paso algo: errno = ")) << s.salida;
  EXPECT_EQ(std::string::npos, s.salida.find("No lo soporta"));
}

}  // namespace
