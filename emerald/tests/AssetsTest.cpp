// The generator makes every picture and model the game opens, and the
// models read cleanly with the game's own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ObjParser.h"

namespace fs = std::filesystem;

namespace {

// The runtime folder the build generated them into.
struct EmeraldAssets : ::testing::Test {
  // EMERALD_RUN_DIR comes from the build. Every path below is joined to it, so the files are
  // looked for in the same folder the game runs from.
  fs::path dir = EMERALD_RUN_DIR;
};

TEST_F(EmeraldAssets, EveryFileTheGameOpensIsMade) {
  // The paths are relative to the runtime folder. The loops below add the families of pictures
  // whose names follow a pattern, so the full list is longer than this literal.
  std::vector<std::string> files = {"assets/sprites/lvxdmali.png", "assets/sprites/spark.png",
                                    "assets/sprites/cannonSmoke.png", "assets/textures/wood.png",
                                    "assets/textures/welcome_screen.png", "assets/textures/cannon.png",
                                    "assets/textures/wheel.png", "assets/textures/numbers/semicolon.png",
                                    "assets/textures/numbers/x.png", "assets/textures/hud/bubble_background.png",
                                    "assets/textures/hud/score_background.png", "assets/textures/hud/time_background.png",
                                    "assets/models/cannon.obj", "assets/models/wheel.obj"};
  // There are four message pictures, the tp pictures numbered 1 to 8, and the digits 0 to 9, one
  // picture each.
  for (const char* m : {"preparate", "ganaste", "perdiste", "pausado"})
    files.push_back(std::string("assets/textures/messages/") + m + ".png");
  for (int k = 1; k <= 8; ++k) files.push_back("assets/tp/" + std::to_string(k) + ".png");
  for (int k = 0; k <= 9; ++k) files.push_back("assets/textures/numbers/" + std::to_string(k) + ".png");
  const std::string opt = "assets/textures/options/";
  // Each option label comes as a selected and an unselected picture, so these five labels add ten
  // files.
  for (const char* l : {"velocidad_jueg", "texturas", "shading", "wireframe", "luces"}) {
    files.push_back(opt + l + "_label_sel.png");
    files.push_back(opt + l + "_label_unsel.png");
  }
  for (const char* v : {"on", "off", "interpolado", "facetado", "preset_1", "preset_2", "preset_3", "preset_4"})
    files.push_back(opt + v + "_label.png");
  for (const char* a : {"flecha_izq_sel", "flecha_izq_unsel", "flecha_der_sel", "flecha_der_unsel", "barra", "marker",
                        "background"})
    files.push_back(opt + a + ".png");
  // EXPECT rather than ASSERT means every missing file is reported by name, not just the first one
  // found.
  for (const std::string& f : files) EXPECT_TRUE(fs::exists(dir / f)) << f;
}

TEST_F(EmeraldAssets, ModelsAreTrianglesTheGameReadsWithoutComplaint) {
  for (const char* name : {"assets/models/cannon.obj", "assets/models/wheel.obj"}) {
    std::ifstream in(dir / name);
    std::vector<std::string> problems;
    // parseObj collects any complaint into problems rather than failing. The message below prints
    // only the first one.
    const emerald::ObjMesh mesh = emerald::parseObj(in, problems);
    EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems[0]);
    // The lower bound catches an empty or cut-short model. The upper bound keeps the per-frame
    // drawing cost small.
    EXPECT_GT(mesh.triangles.size(), 200u) << name;
    EXPECT_LT(mesh.triangles.size(), 6000u) << name << ": cheap enough to draw every frame";
  }
}

}  // namespace
