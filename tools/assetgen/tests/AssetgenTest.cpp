// Runs the cobalt generator and checks what the game relies on: every file
// at its name, format and size, and every model readable by the game's OBJ
// reader (which ends the game on a missing material library and misreads
// long lines or unknown "v" statements), placed where the game draws it.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Registry.h"

namespace fs = std::filesystem;

namespace {

// A picture's path under the output folder and the pixel size it must have.
struct Picture {
  const char* path;
  int width, height;
};

const Picture kPictures[] = {
    {"texturas/sun.png", 512, 512},
    {"texturas/fondo.jpg", 512, 512},
    {"texturas/textura1.jpg", 256, 256},
    {"texturas/metal-texture-8.png", 32, 32},
    {"texturas/flecha.png", 32, 32},
    {"texturas/Pausa (1).png", 1024, 512},
    {"texturas/Glintara_Azul.jpg", 1024, 512},
    {"texturas/foil_gold_ramp.png", 256, 256},
    {"texturas/PParticle.png", 64, 64},
    {"modelos/WoodPlanks_Color.jpg", 1024, 1024},
};

// Starts inverted (lo at 1e9, hi at -1e9) so the first vertex sets both ends; with no vertices
// every size is negative and every placement check fails.
struct Box {
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  float size(int a) const { return hi[a] - lo[a]; }
  float centre(int a) const { return (hi[a] + lo[a]) / 2; }
};

// What the game's reader makes of one OBJ, plus the problems that would
// stop or break it.
struct ObjScan {
  // Problems from the OBJ and from its material library, in the order found.
  std::vector<std::string> problems;
  // Every "v" position in file order, so vertices[i - 1] is OBJ index i.
  std::vector<std::vector<float>> vertices;
  int faces = 0;
  // Each flag goes false at the first corner lacking a texture or normal index.
  bool allCornersTextured = true, allCornersHaveNormals = true;
  Box box;
};

// Splits a face corner "v/t/n" into three indices, with has[k] false where a field is empty or
// absent: "3//7" gives {3, 0, 7} and {true, false, true}; "5" gives {5, 0, 0} and {true, false,
// false}.
void split(const std::string& corner, long idx[3], bool has[3]) {
  std::string part;
  int k = 0;
  // Running i up to corner.size() flushes the last field; k < 3 ignores anything after the third.
  for (size_t i = 0; i <= corner.size() && k < 3; ++i) {
    if (i == corner.size() || corner[i] == '/') {
      has[k] = !part.empty();
      idx[k] = part.empty() ? 0 : std::strtol(part.c_str(), nullptr, 10);
      part.clear();
      ++k;
    } else {
      part += corner[i];
    }
  }
  // Fields the corner never reached are marked absent.
  for (; k < 3; ++k) has[k] = false, idx[k] = 0;
}

// Returns the material names that "newmtl" defines and appends the library's problems; a missing
// library yields an empty set, so every later "usemtl" is also reported unknown.
std::set<std::string> scanMtl(const fs::path& mtl, const fs::path& workDir, std::vector<std::string>& problems) {
  std::set<std::string> names;
  std::ifstream in(mtl);
  if (!in) {
    problems.push_back("material library missing: " + mtl.string());
    return names;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Lines of 127 characters or more are flagged, the length at which the game's reader misreads
    // them.
    if (line.size() >= 127) problems.push_back("line too long in " + mtl.string());
    std::istringstream ls(line);
    std::string tok, arg;
    ls >> tok >> arg;
    if (tok == "newmtl") names.insert(arg);
    // The reader takes every "N" statement as the shininess; Ni would override Ns.
    if (tok == "Ni") problems.push_back("Ni overrides the shininess in " + mtl.string());
    // Shininess is Ns x 128, and OpenGL refuses more than 128.
    if (tok == "Ns" && !(std::atof(arg.c_str()) >= 0 && std::atof(arg.c_str()) <= 1))
      problems.push_back("Ns outside 0..1 in " + mtl.string());
    // Texture paths are resolved against the output folder, not the library's own folder.
    if (tok == "map_Kd" && !fs::exists(workDir / arg)) problems.push_back("texture missing: " + arg);
  }
  return names;
}

// Reads the file twice: the first pass counts vertices, normals and texture coordinates and loads
// the materials, so the second can check every face index and "usemtl" against the totals of the
// whole file.
ObjScan scanObj(const fs::path& obj, const fs::path& workDir) {
  ObjScan r;
  std::ifstream in(obj);
  if (!in) {
    r.problems.push_back("cannot open " + obj.string());
    return r;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t normals = 0, texcoords = 0;
  std::set<std::string> materials;
  for (const std::string& line : lines) {
    std::istringstream ls(line);
    std::string tok;
    ls >> tok;
    if (tok == "v") {
      std::vector<float> v(3);
      ls >> v[0] >> v[1] >> v[2];
      // Widens the bounding box by this vertex on each axis.
      for (int a = 0; a < 3; ++a) r.box.lo[a] = std::fmin(r.box.lo[a], v[a]), r.box.hi[a] = std::fmax(r.box.hi[a], v[a]);
      r.vertices.push_back(v);
    } else if (tok == "vn") {
      ++normals;
    } else if (tok == "vt") {
      ++texcoords;
    } else if (tok == "mtllib") {
      std::string name;
      ls >> name;
      std::vector<std::string> mtlProblems;
      // A later "mtllib" replaces the earlier set of names rather than adding to it.
      materials = scanMtl(obj.parent_path() / name, workDir, mtlProblems);
      r.problems.insert(r.problems.end(), mtlProblems.begin(), mtlProblems.end());
    }
  }
  for (const std::string& line : lines) {
    if (line.size() >= 127) r.problems.push_back("line too long: " + line.substr(0, 40));
    std::istringstream ls(line);
    std::string tok;
    ls >> tok;
    // Any other statement beginning with 'v', such as "vp", is one the game's reader stops on.
    if (!tok.empty() && tok[0] == 'v' && tok != "v" && tok != "vn" && tok != "vt")
      r.problems.push_back("statement the reader exits on: " + tok);
    if (tok == "usemtl") {
      std::string name;
      ls >> name;
      if (!materials.count(name)) r.problems.push_back("unknown material " + name);
    }
    if (tok != "f") continue;
    ++r.faces;
    std::vector<std::string> corners;
    for (std::string c; ls >> c;) corners.push_back(c);
    if (corners.size() < 3) r.problems.push_back("face with fewer than 3 corners");
    std::string format;
    for (const std::string& c : corners) {
      long idx[3];
      bool has[3];
      split(c, idx, has);
      // The corner's format as letters: "1/2/3" is "vtn", "1//3" is "vn", "1" is "v"; every corner
      // of a face must match the first.
      std::string f = std::string(has[0] ? "v" : "") + (has[1] ? "t" : "") + (has[2] ? "n" : "");
      if (format.empty()) format = f;
      if (f != format) r.problems.push_back("mixed corner formats: " + line);
      // In the same order as idx: vertex, texture coordinate, normal; OBJ indices run from 1 to
      // the count.
      const size_t counts[3] = {r.vertices.size(), texcoords, normals};
      for (int k = 0; k < 3; ++k)
        if (has[k] && (idx[k] < 1 || static_cast<size_t>(idx[k]) > counts[k]))
          r.problems.push_back("index out of range: " + line);
      if (!has[0]) r.problems.push_back("corner without a vertex: " + line);
      r.allCornersTextured = r.allCornersTextured && has[1];
      r.allCornersHaveNormals = r.allCornersHaveNormals && has[2];
    }
  }
  if (r.faces == 0) r.problems.push_back("no faces");
  return r;
}

// At most the first eight problems, one per line, to keep a failure message readable.
std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (size_t i = 0; i < v.size() && i < 8; ++i) s += v[i] + "\n";
  return s;
}

// Generates the cobalt edition once for the whole suite; each test starts with ASSERT_TRUE(ok_) so
// a failed generation is reported in every test with its reason.
class CobaltAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps concurrent runs in separate folders; any leftover from an earlier run
    // is removed first.
    dir_ = new fs::path(fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    err_ = new std::string;
    ok_ = assetgen::generateEdition("cobalt", dir_->string(), *err_);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    delete err_;
  }
  static fs::path* dir_;
  static std::string* err_;
  static bool ok_;
};

fs::path* CobaltAssets::dir_ = nullptr;
std::string* CobaltAssets::err_ = nullptr;
bool CobaltAssets::ok_ = false;

TEST_F(CobaltAssets, PicturesHaveTheFormatOfTheirNameAndTheSizeTheGameUploads) {
  ASSERT_TRUE(ok_) << *err_;
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.path);
    fs::path file = *dir_ / p.path;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "missing";
    unsigned char magic[4] = {};
    in.read(reinterpret_cast<char*>(magic), 4);
    // The expected format comes from the extension: JPEG files start FF D8, PNG files 89 "PNG".
    const bool jpeg = file.extension() == ".jpg";
    if (jpeg)
      EXPECT_TRUE(magic[0] == 0xFF && magic[1] == 0xD8) << "not a JPEG";
    else
      EXPECT_TRUE(magic[0] == 0x89 && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G') << "not a PNG";
    int w = 0, h = 0, channels = 0;
    // stbi_info reads only the header, enough for the width and height.
    ASSERT_TRUE(stbi_info(file.string().c_str(), &w, &h, &channels)) << "unreadable";
    EXPECT_EQ(w, p.width);
    EXPECT_EQ(h, p.height);
  }
}

struct Model {
  const char* path;
  // When false, texture coordinates are not required, but normals still are.
  bool textured;  // the game sends texture coordinates for every corner
};

const Model kModels[] = {
    {"modelos/NEAR_07.obj", true},      {"modelos/cassini.obj", false},     {"modelos/WoodenBoxOpen02.obj", true},
    {"modelos/Puntaje.obj", false},     {"modelos/numeros/0.obj", false},   {"modelos/numeros/1.obj", false},
    {"modelos/numeros/2.obj", false},   {"modelos/numeros/3.obj", false},   {"modelos/numeros/4.obj", false},
    {"modelos/numeros/5.obj", false},   {"modelos/numeros/6.obj", false},   {"modelos/numeros/7.obj", false},
    {"modelos/numeros/8.obj", false},   {"modelos/numeros/9.obj", false},
};

TEST_F(CobaltAssets, ModelsReadCleanlyWithTheirLibrariesNormalsAndTextureCoordinates) {
  ASSERT_TRUE(ok_) << *err_;
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.path);
    ObjScan s = scanObj(*dir_ / m.path, *dir_);
    EXPECT_TRUE(s.problems.empty()) << joined(s.problems);
    EXPECT_TRUE(s.allCornersHaveNormals);
    if (m.textured) {
      EXPECT_TRUE(s.allCornersTextured);
    }
  }
}

struct Placement {
  const char* path;
  // The accepted extent and centre of the model's bounding box per axis, in model space.
  float sizeLo[3], sizeHi[3];      // extent per axis
  float centreLo[3], centreHi[3];  // centre per axis
};

// Model space. The crate becomes world (-11, 0, 0) + 3 * RotZ180(model); the
// lettering is turned +90 degrees about x, so its height runs along -z.
const Placement kPlacements[] = {
    {"modelos/NEAR_07.obj", {1.5f, 3.6f, 0.8f}, {2.6f, 4.4f, 2.0f}, {-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}},
    {"modelos/cassini.obj", {4.5f, 2.0f, 1.5f}, {5.5f, 4.5f, 4.5f}, {-0.5f, -0.8f, -0.8f}, {0.5f, 0.8f, 0.8f}},
    {"modelos/WoodenBoxOpen02.obj", {0.85f, 0.8f, 0.85f}, {1.2f, 0.9f, 1.2f}, {-0.01f, 2.95f, -0.01f}, {0.01f, 3.08f, 0.01f}},
    {"modelos/Puntaje.obj", {1.7f, 0.1f, 0.4f}, {1.95f, 0.2f, 0.5f}, {0.85f, -0.05f, -0.27f}, {1.0f, 0.05f, -0.18f}},
    {"modelos/numeros/8.obj", {0.25f, 0.1f, 0.4f}, {0.42f, 0.2f, 0.5f}, {0.15f, -0.05f, -0.27f}, {0.25f, 0.05f, -0.18f}},
    {"modelos/numeros/1.obj", {0.02f, 0.1f, 0.3f}, {0.42f, 0.2f, 0.5f}, {0.0f, -0.05f, -0.27f}, {0.4f, 0.05f, -0.18f}},
};

TEST_F(CobaltAssets, ModelsSitWhereTheGameDrawsThem) {
  ASSERT_TRUE(ok_) << *err_;
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.path);
    ObjScan s = scanObj(*dir_ / p.path, *dir_);
    for (int a = 0; a < 3; ++a) {
      SCOPED_TRACE("axis " + std::to_string(a));
      EXPECT_GE(s.box.size(a), p.sizeLo[a]);
      EXPECT_LE(s.box.size(a), p.sizeHi[a]);
      EXPECT_GE(s.box.centre(a), p.centreLo[a]);
      EXPECT_LE(s.box.centre(a), p.centreHi[a]);
    }
  }
}

TEST_F(CobaltAssets, CrateLeavesRoomForTheNextBubbleOnItsFloor) {
  ASSERT_TRUE(ok_) << *err_;
  ObjScan s = scanObj(*dir_ / "modelos/WoodenBoxOpen02.obj", *dir_);
  // In world units the floor lies 3 × 10/3 = 10 from the crate's origin.
  const float floorY = 10.0f / 3.0f;
  bool floorFound = false;
  for (const auto& v : s.vertices) {
    // Nothing inside the 2.5-unit (world) opening between the rim and the floor.
    bool inside = std::fabs(v[0]) < 0.42f && std::fabs(v[2]) < 0.42f && v[1] < floorY - 1e-3f;
    EXPECT_FALSE(inside) << v[0] << " " << v[1] << " " << v[2];
    // Stops at the first offending vertex so a misplaced part is reported once, not once per
    // vertex.
    if (inside) break;
    if (std::fabs(v[1] - floorY) < 1e-3f) floorFound = true;
  }
  EXPECT_TRUE(floorFound) << "inner floor not at model y = 10/3";
  // The half-turn about z flips y, so the model's lowest y is the rim and its highest the
  // underside.
  EXPECT_NEAR(s.box.lo[1], 2.6f, 0.05f) << "rim";
  EXPECT_NEAR(s.box.hi[1], 3.43f, 0.02f) << "underside";
}

TEST_F(CobaltAssets, EditorArrowPointsLeftAndIsMirroredAboutItsMiddle) {
  ASSERT_TRUE(ok_) << *err_;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load((*dir_ / "texturas/flecha.png").string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  // Brightness weighted by alpha: the RGB sum times alpha / 255, from 0 to 765.
  auto lum = [&](int x, int y) {
    const unsigned char* p = px + (y * w + x) * 4;
    return (p[0] + p[1] + p[2]) * p[3] / 255;
  };
  // Each row in the top half must match its mirror row, y against h - 1 - y, within 3.
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w; ++x) EXPECT_NEAR(lum(x, y), lum(x, h - 1 - y), 3) << x << "," << y;
  // The tip: lit at the left end of the middle rows, the wide head near the left.
  EXPECT_GT(lum(4, h / 2), 200);
  EXPECT_LT(lum(4, 6), 30);
  EXPECT_GT(lum(14, 6), 100);
  stbi_image_free(px);
}

TEST_F(CobaltAssets, ParticleIsOpaqueInTheMiddleAndClearAtTheCorners) {
  ASSERT_TRUE(ok_) << *err_;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load((*dir_ / "texturas/PParticle.png").string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  // n is the channel count stored in the file, so the PNG itself must carry alpha.
  EXPECT_EQ(n, 4);
  EXPECT_GT(px[((h / 2) * w + w / 2) * 4 + 3], 230);
  // The first byte group is the top-left pixel; its fourth byte is alpha.
  EXPECT_EQ(px[3], 0);
  stbi_image_free(px);
}

// Runs the built executable through the shell with stderr discarded and returns its exit status,
// or -1 when it did not exit normally.
int run(const std::string& args) {
  std::string cmd = std::string("'") + ASSETGEN_EXE + "' " + args + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AssetgenCommand, FailsLoudlyOnMisuse) {
  // A plain file, so an output folder beneath it cannot be created.
  fs::path blocker = fs::temp_directory_path() / ("assetgen-blocker-" + std::to_string(::getpid()));
  { std::ofstream(blocker) << "a file where a folder should be"; }
  struct Case {
    std::string args;
    int status;
  } cases[] = {
      {"", 2},
      {"cobalt", 2},
      {"no-such-edition /tmp/assetgen-unused", 1},
      {"cobalt '" + (blocker / "out").string() + "'", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.args), c.status) << c.args;
  // An unknown edition must be refused before any output folder is made.
  EXPECT_FALSE(fs::exists("/tmp/assetgen-unused"));
  fs::remove(blocker);
}

// The error names both the unknown edition and the known ones.
TEST(AssetgenCommand, ReportsTheUnknownEditionAndTheKnownOnes) {
  std::string err;
  EXPECT_FALSE(assetgen::generateEdition("basalto", "/tmp/assetgen-unused", err));
  EXPECT_NE(err.find("basalto"), std::string::npos) << err;
  EXPECT_NE(err.find("cobalt"), std::string::npos) << err;
}

}  // namespace
