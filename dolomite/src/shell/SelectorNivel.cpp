#include "SelectorNivel.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>

namespace dolomite {

std::optional<std::string> elegirArchivoNivel() {
  // Made once and kept: it remembers the folder the player last browsed.
  static Fl_File_Chooser* chooser =
      new Fl_File_Chooser(".", "*", Fl_File_Chooser::SINGLE, "Seleccione nivel");
  chooser->show();
  while (chooser->shown()) Fl::wait();
  std::optional<std::string> elegido;
  const char* valor = chooser->value();
  if (valor && *valor) elegido = valor;
  chooser->hide();
  Fl::flush();
  return elegido;
}

}  // namespace dolomite
