// Draws the board, its bubbles and burst effects, and the HUD, in OpenGL.
// The bubble spheres and the frame are compiled into display lists on first
// use; every live particle of every effect goes to the renderer as one batch.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "MarkShapes.h"
#include "Pintor.h"

struct AtlasTexto;
namespace comforts {
class Comforts;
}

class PintorGL : public Pintor {
 public:
  PintorGL() = default;
  ~PintorGL() override;
  PintorGL(const PintorGL&) = delete;
  PintorGL& operator=(const PintorGL&) = delete;

  void burbuja(const Burbuja& b) override;
  void marco(const Mapa& m) override;
  void explosion(const EfectoExplosion& e) override;
  void explosiones(const std::vector<std::unique_ptr<EfectoExplosion>>& efectos) override;
  void hud(Hud& h) override;

  // The HUD's atlas (with its font), made on the first HUD drawing; nullptr
  // when it could not be made.
  AtlasTexto* atlas() const { return atlas_; }

  // Who puts the colour marks on the bubbles when the player wants them
  // (nullptr: no marks).
  void fijarMarcas(comforts::Comforts* marcas) { marcas_ = marcas; }

 private:
  unsigned int esfera(float radio);
  void lote(const EfectoExplosion* const* efectos, std::size_t cuantos);
  bool prepararAtlas();

  std::map<float, unsigned int> esferas_[3];  // triangles, quads, lines
  unsigned int listaMarco_ = 0;
  unsigned int texturaParticula_ = 0;
  bool particulaCargada_ = false;
  AtlasTexto* atlas_ = nullptr;
  bool atlasIntentado_ = false;
  std::vector<float> posiciones_, colores_, coordenadas_;
  std::vector<const EfectoExplosion*> vivos_;
  comforts::Comforts* marcas_ = nullptr;
};
