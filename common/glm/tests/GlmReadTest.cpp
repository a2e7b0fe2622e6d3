/*
 * Checks the reader on its own, with no GL. Each test reads a fixture through GlmRead::read, which
 * captures standard output and error, then inspects the record, its group list and its index
 * arrays. Options and the texture loader are program-wide, so the fixture resets both before and
 * after every test. The cases cover grouping, face corner formats, material libraries and their
 * lookup, and the texture hook. They also cover the fatal paths, checked both as process exits and
 * with GLM_RETURN_ON_FAILURE, and malformed input that is skipped with one summary warning.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "glm.h"

namespace {

// Joins a name below the folder given by the GLM_FIXTURES macro.
std::string fixture(const std::string& name) { return std::string(GLM_FIXTURES) + "/" + name; }

using Indices = std::array<unsigned, 3>;

// Copies an index triple into std::array so whole triangles compare with EXPECT_EQ and print on
// failure.
Indices vertexIndices(const GLMtriangle& t) { return {t.vindices[0], t.vindices[1], t.vindices[2]}; }
Indices textureIndices(const GLMtriangle& t) { return {t.tindices[0], t.tindices[1], t.tindices[2]}; }
Indices normalIndices(const GLMtriangle& t) { return {t.nindices[0], t.nindices[1], t.nindices[2]}; }

// Names in list order, which is most recently created first.
std::vector<std::string> groupNames(const GLMmodel* m) {
  std::vector<std::string> names;
  for (const GLMgroup* g = m->groups; g; g = g->next) names.push_back(g->name);
  return names;
}

// The triangles of one group, in the group's order.
std::vector<GLMtriangle> trianglesOf(const GLMmodel* m, const GLMgroup* g) {
  // Each entry of the group is checked against the model's triangle count before it is looked up.
  std::vector<GLMtriangle> out;
  for (unsigned i = 0; i < g->numtriangles; ++i) {
    EXPECT_LT(g->triangles[i], m->numtriangles);
    out.push_back(m->triangles[g->triangles[i]]);
  }
  return out;
}

// Escapes regular-expression metacharacters so an expected message matches literally; for example
// "a.obj" becomes "a\.obj".
std::string regexQuote(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// Reads a model while catching what it says; every test starts from the
// default options and no texture loader.
class GlmRead : public ::testing::Test {
 protected:
  // Options and the loader are process-wide, so leftovers from another test would change what the
  // reader prints and calls.
  void SetUp() override {
    glmSetOptions(0);
    glmSetTextureLoader(nullptr);
  }
  void TearDown() override {
    glmDelete(model_);
    glmSetOptions(0);
    glmSetTextureLoader(nullptr);
  }
  // The previous model is freed first, so a test holds one model at a time and earlier pointers
  // become invalid. Standard output is flushed before collecting, so C stdio output still in its
  // buffer is captured.
  GLMmodel* read(const std::string& path) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    glmDelete(model_);
    model_ = glmReadOBJ(path.c_str());
    std::fflush(stdout);
    out_ = ::testing::internal::GetCapturedStdout();
    err_ = ::testing::internal::GetCapturedStderr();
    return model_;
  }
  // Reports a missing group without stopping the test; callers that dereference the result assert
  // on it first.
  GLMgroup* group(const char* name) {
    GLMgroup* g = glmFindGroup(model_, name);
    EXPECT_NE(g, nullptr) << "no group \"" << name << "\"";
    return g;
  }

  GLMmodel* model_ = nullptr;
  std::string out_, err_;
};

// nogroups.obj has four vertices and two triangles and no g, usemtl, mtllib, vn or vt statements,
// so every optional part is null or zero.
TEST_F(GlmRead, WithoutGroupStatementsEverythingIsInDefault) {
  GLMmodel* m = read(fixture("nogroups.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(groupNames(m), std::vector<std::string>{"default"});
  EXPECT_EQ(m->numvertices, 4u);
  EXPECT_EQ(m->numtriangles, 2u);
  EXPECT_EQ(m->groups->numtriangles, 2u);
  EXPECT_EQ(m->groups->material, 0u);
  EXPECT_EQ(m->nummaterials, 0u);
  EXPECT_EQ(m->materials, nullptr);
  EXPECT_EQ(m->mtllibname, nullptr);
  EXPECT_EQ(m->normals, nullptr);
  EXPECT_EQ(m->texcoords, nullptr);
  EXPECT_EQ(m->numfacetnorms, 0u);
  EXPECT_EQ(m->facetnorms, nullptr);
  EXPECT_STREQ(m->pathname, fixture("nogroups.obj").c_str());
  // Vertices are 1-based; entry 0 is a spare.
  EXPECT_EQ(m->vertices[3 * 3 + 0], 1.0f);
  EXPECT_EQ(m->vertices[3 * 3 + 1], 1.0f);
  EXPECT_EQ(m->vertices[3 * 4 + 1], 1.0f);
  EXPECT_EQ(m->vertices[3 * 4 + 0], 0.0f);
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_, "");
}

// The name is everything after "g", so " wheel" keeps its blank, and glmFindGroup, which matches
// exactly, does not find "wheel". The CRLF copy must give the same name, so the carriage return is
// not part of it.
TEST_F(GlmRead, GroupNameIsTheRestOfTheLineWithItsLeadingBlank) {
  for (const char* file : {"wheel.obj", "wheel_crlf.obj"}) {
    SCOPED_TRACE(file);
    GLMmodel* m = read(fixture(file));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(groupNames(m), (std::vector<std::string>{" wheel", "default"}));
    EXPECT_EQ(group(" wheel")->numtriangles, 1u);
    EXPECT_EQ(glmFindGroup(m, "wheel"), nullptr);
    EXPECT_EQ(err_, "");
  }
  // What is dropped is the line end. The last line of a file that does not
  // end with one keeps every character: cutting its last letter instead
  // would turn a return to " wheel" into a new, empty group " whee" at the
  // head of the list, the group a frame-model reader draws.
  GLMmodel* m = read(fixture("wheel_at_end.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(groupNames(m), (std::vector<std::string>{" wheel", "default"}));
  // Returning to " wheel" on an unterminated last line reuses the group, which stays at the head
  // with its one triangle.
  m = read(fixture("wheel_again_at_end.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(groupNames(m), (std::vector<std::string>{" wheel", "default"}));
  EXPECT_EQ(m->groups->numtriangles, 1u);
  EXPECT_EQ(err_, "");
}

// Covers the corner formats v, v/t, v//n and v/t/n. Polygons are split into fans from their first
// corner, so the pentagon 1..5 gives (1,2,3), (1,3,4) and (1,4,5); any part a corner omits is
// index 0.
TEST_F(GlmRead, CornerFormatsAndFans) {
  GLMmodel* m = read(fixture("corners.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->numvertices, 5u);
  EXPECT_EQ(m->numtexcoords, 4u);
  EXPECT_EQ(m->numnormals, 6u);
  struct Case {
    const char* group;
    std::vector<Indices> v, t, n;
  } cases[] = {
      {" vertex", {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {" texture", {{1, 2, 3}, {1, 3, 4}}, {{1, 2, 3}, {1, 3, 4}}, {{0, 0, 0}, {0, 0, 0}}},
      {" normal", {{1, 2, 3}}, {{0, 0, 0}}, {{4, 5, 6}}},
      {" all", {{1, 2, 3}, {1, 3, 4}}, {{1, 2, 3}, {1, 3, 4}}, {{1, 2, 3}, {1, 3, 4}}},
  };
  unsigned total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GLMgroup* g = group(c.group);
    ASSERT_NE(g, nullptr);
    std::vector<Indices> v, t, n;
    for (const GLMtriangle& tri : trianglesOf(m, g)) {
      v.push_back(vertexIndices(tri));
      t.push_back(textureIndices(tri));
      n.push_back(normalIndices(tri));
    }
    EXPECT_EQ(v, c.v);
    EXPECT_EQ(t, c.t);
    EXPECT_EQ(n, c.n);
    total += g->numtriangles;
  }
  // No triangle lies outside these four groups.
  EXPECT_EQ(m->numtriangles, total);
  // These are the x of normal 6 and the t of texture coordinate 3, at offsets 3n and 2n because
  // entry 0 is the spare.
  EXPECT_EQ(m->normals[3 * 6 + 0], -1.0f);
  EXPECT_EQ(m->texcoords[2 * 3 + 1], 1.0f);
  EXPECT_EQ(err_, "");
}

// Checks red, green and blue of three colours, and that each alpha is 1.
void expectMaterial(const GLMmaterial& m, const char* name, std::array<float, 3> diffuse,
                    std::array<float, 3> ambient, std::array<float, 3> specular, float shininess) {
  SCOPED_TRACE(name);
  EXPECT_STREQ(m.name, name);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(m.diffuse[k], diffuse[k]);
    EXPECT_FLOAT_EQ(m.ambient[k], ambient[k]);
    EXPECT_FLOAT_EQ(m.specular[k], specular[k]);
  }
  EXPECT_EQ(m.diffuse[3], 1.0f);
  EXPECT_EQ(m.ambient[3], 1.0f);
  EXPECT_EQ(m.specular[3], 1.0f);
  EXPECT_FLOAT_EQ(m.shininess, shininess);
}

// materials.mtl defines three materials after the built-in "default" at index 0. "plain" sets
// nothing, so it keeps the default values.
TEST_F(GlmRead, MaterialLibrary) {
  GLMmodel* m = read(fixture("groups.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->mtllibname, "materials.mtl");
  ASSERT_EQ(m->nummaterials, 4u);
  expectMaterial(m->materials[0], "default", {0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, 65);
  // "Ns 0.5" gives 64; a later "Ni 1.5" replaces it with 192.
  expectMaterial(m->materials[1], "red", {1, 0, 0}, {0.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, 64);
  expectMaterial(m->materials[2], "blue", {0, 0, 1}, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, 192);
  expectMaterial(m->materials[3], "plain", {0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, 65);
  // glmFindMaterial returns 0 both for "default" and for a name it cannot find.
  EXPECT_EQ(glmFindMaterial(m, "blue"), 2u);
  EXPECT_EQ(glmFindMaterial(m, "default"), 0u);
  EXPECT_EQ(err_, "");
}

// groups.obj names a, then b, then a again. a's triangles are model triangles 0 and 2 and b's is
// 1, because returning to a reuses the group instead of making another.
TEST_F(GlmRead, GroupDeclaredTwiceIsOneGroupAndReturningSetsItsMaterial) {
  GLMmodel* m = read(fixture("groups.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->numgroups, 3u);
  // Drawn in reverse order of first appearance.
  EXPECT_EQ(groupNames(m), (std::vector<std::string>{" b", " a", "default"}));
  GLMgroup* a = group(" a");
  GLMgroup* b = group(" b");
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->numtriangles, 2u);
  EXPECT_EQ(a->triangles[0], 0u);
  EXPECT_EQ(a->triangles[1], 2u);
  EXPECT_EQ(b->numtriangles, 1u);
  EXPECT_EQ(b->triangles[0], 1u);
  EXPECT_EQ(a->material, 2u);  // blue was current when "g a" came back
  EXPECT_EQ(b->material, 2u);
  EXPECT_EQ(group("default")->material, 0u);
}

// A usemtl before any g statement sets the default group's material. An unknown name gives 0
// silently unless GLM_REPORT_MISSING_MATERIAL is set.
TEST_F(GlmRead, UnknownMaterialIsMaterialZero) {
  GLMmodel* m = read(fixture("unknownmtl.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(group(" x")->material, 0u);
  EXPECT_EQ(group("default")->material, 1u);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "");

  // The frame-model edition's reader names the material it cannot find.
  glmSetOptions(GLM_REPORT_MISSING_MATERIAL);
  m = read(fixture("unknownmtl.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(group(" x")->material, 0u);
  EXPECT_EQ(out_, "glmFindMaterial():  can't find material \"no_such_material\".\n");

  // Without a library every usemtl gives 0.
  glmSetOptions(0);
  m = read(fixture("nolib.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->nummaterials, 0u);
  EXPECT_EQ(m->groups->material, 0u);
}

// The library is looked up in the model's folder and matched whatever its letter case, even when
// the model's own path differs in case from the folder on disk.
TEST_F(GlmRead, LibraryIsFoundBesideTheModelWhateverTheLetterCase) {
  GLMmodel* m = read(fixture("sub/model.obj"));
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->nummaterials, 2u);
  EXPECT_STREQ(m->materials[1].name, "green");
  EXPECT_EQ(m->groups->material, 1u);

  m = read(std::string(GLM_FIXTURES) + "/../FIXTURES/casefold.OBJ");
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->mtllibname, "MATERIALS.MTL");
  EXPECT_EQ(m->nummaterials, 4u);
  EXPECT_EQ(m->groups->material, 2u);

  // A model named without a folder finds its library in the working folder.
  char* here = getcwd(nullptr, 0);
  // chdir is put back before any check on the model, so later tests run in the original folder.
  ASSERT_EQ(chdir(GLM_FIXTURES "/sub"), 0);
  m = read("MODEL.obj");
  ASSERT_EQ(chdir(here), 0);
  std::free(here);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->nummaterials, 2u);
}

// mtllibname holds the later statement's name as written, and the materials come from that library
// alone.
TEST_F(GlmRead, ALaterLibraryReplacesTheEarlierOne) {
  GLMmodel* m = read(fixture("twolibs.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->mtllibname, "sub/model.mtl");
  ASSERT_EQ(m->nummaterials, 2u);
  EXPECT_STREQ(m->materials[1].name, "green");
  EXPECT_EQ(m->groups->material, 1u);
}

// Records each name the reader passes on; the 7 it returns is not kept by the reader.
std::vector<std::string> loaded;
unsigned recordTexture(const char* name) {
  loaded.push_back(name);
  return 7;
}

// With no loader nothing is loaded. glmSetTextureLoader returns the previous loader, which is null
// here.
TEST_F(GlmRead, TextureStatementsGoThroughTheHook) {
  loaded.clear();
  ASSERT_NE(read(fixture("groups.obj")), nullptr);
  EXPECT_TRUE(loaded.empty());  // no loader: nothing loaded

  EXPECT_EQ(glmSetTextureLoader(recordTexture), nullptr);
  ASSERT_NE(read(fixture("groups.obj")), nullptr);
  // "../escape.png" would leave the folder the game runs in.
  EXPECT_EQ(loaded, std::vector<std::string>{"textures/blue.png"});
  EXPECT_EQ(glmGetTextureLoader(), recordTexture);

  // A NUL byte ends a name; it cannot hide a climbing name from the check.
  loaded.clear();
  ASSERT_NE(read(fixture("nul.obj")), nullptr);
  EXPECT_EQ(loaded, std::vector<std::string>{"tex"});
}

// glmAddGroup returns an existing group instead of adding another, so numgroups stays 4. Material
// lookup is case-sensitive, and glmDelete(nullptr) must return without effect.
TEST_F(GlmRead, GroupsAndMaterialsByName) {
  GLMmodel* m = read(fixture("groups.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(glmFindGroup(m, "a"), nullptr);
  GLMgroup* added = glmAddGroup(m, "extra");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(m->groups, added);
  EXPECT_EQ(m->numgroups, 4u);
  EXPECT_EQ(added->numtriangles, 0u);
  EXPECT_EQ(added->material, 0u);
  EXPECT_EQ(glmAddGroup(m, "extra"), added);
  EXPECT_EQ(glmAddGroup(m, " a"), glmFindGroup(m, " a"));
  EXPECT_EQ(m->numgroups, 4u);
  EXPECT_EQ(glmFindMaterial(m, "RED"), 0u);
  EXPECT_EQ(glmFindMaterial(m, "red"), 1u);
  glmDelete(nullptr);
}

// ---- fatal cases ----

using GlmReadDeathTest = GlmRead;

// Each case runs twice. First EXPECT_EXIT runs the read in a child process, which must exit with
// status 1 and print exactly the message on standard error. Then, with GLM_RETURN_ON_FAILURE, the
// same read must return null with the same message. "sub" is a folder, so it fails like a missing
// file.
TEST_F(GlmReadDeathTest, UnopenableFilesEndTheProcess) {
  struct Case {
    std::string obj, message;
  } cases[] = {
      {fixture("no_such_model.obj"),
       "glmReadOBJ() failed: can't open data file \"" + fixture("no_such_model.obj") + "\".\n"},
      {fixture("sub"), "glmReadOBJ() failed: can't open data file \"" + fixture("sub") + "\".\n"},
      {fixture("missing_mtl.obj"),
       "glmReadMTL() failed: can't open material file \"" + fixture("missing.mtl") + "\".\n"},
      // The library exists but lies outside the model's folder.
      {fixture("climbing_mtl.obj"), "glmReadMTL() failed: can't open material file \"" +
                                        fixture("../fixtures/materials.mtl") + "\".\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.obj);
    EXPECT_EXIT(glmReadOBJ(c.obj.c_str()), ::testing::ExitedWithCode(1),
                "^" + regexQuote(c.message) + "$");
    glmSetOptions(GLM_RETURN_ON_FAILURE);
    EXPECT_EQ(read(c.obj), nullptr);
    EXPECT_EQ(err_, c.message);
    glmSetOptions(0);
  }
}

// Without GLM_REPORT_UNKNOWN_TOKEN the exit is silent. Options replace one another, so with
// GLM_RETURN_ON_FAILURE alone the read returns null and still prints nothing.
TEST_F(GlmReadDeathTest, UnknownVertexStatementEndsTheProcess) {
  const std::string obj = fixture("unknown_v.obj");
  EXPECT_EXIT(glmReadOBJ(obj.c_str()), ::testing::ExitedWithCode(1), "^$");
  glmSetOptions(GLM_REPORT_UNKNOWN_TOKEN);
  EXPECT_EXIT(glmReadOBJ(obj.c_str()), ::testing::ExitedWithCode(1),
              "^" + regexQuote("glmFirstPass(): Unknown token \"vp\".\n") + "$");
  glmSetOptions(GLM_RETURN_ON_FAILURE);
  EXPECT_EQ(read(obj), nullptr);
  EXPECT_EQ(err_, "");
}

// ---- malformed content ----

TEST_F(GlmRead, BadCornersAreSkippedAndReportedOnce) {
  // One summary line covers the whole file: 7 corners are skipped and 3 faces give no triangle.
  // Only the zero and texture groups keep one triangle each, 2 in all.
  GLMmodel* m = read(fixture("bad_indices.obj"));
  ASSERT_NE(m, nullptr);
  struct Case {
    const char* group;
    std::vector<Indices> v, t;
  } cases[] = {
      {" zero", {{1, 2, 3}}, {{0, 0, 0}}},     // index 0 dropped
      {" beyond", {}, {}},                      // 9 of 4 vertices
      {" negative", {}, {}},                    // relative indices
      {" texture", {{1, 2, 4}}, {{1, 1, 1}}},  // texture 7 of 1
      {" normal", {}, {}},                      // normal 2 of 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GLMgroup* g = group(c.group);
    ASSERT_NE(g, nullptr);
    std::vector<Indices> v, t;
    for (const GLMtriangle& tri : trianglesOf(m, g)) {
      v.push_back(vertexIndices(tri));
      t.push_back(textureIndices(tri));
    }
    EXPECT_EQ(v, c.v);
    EXPECT_EQ(t, c.t);
  }
  EXPECT_EQ(m->numtriangles, 2u);
  EXPECT_EQ(err_, "glmReadOBJ() warning: \"" + fixture("bad_indices.obj") +
                      "\": skipped 7 face corner(s) with missing or out-of-range indices; "
                      "3 face(s) gave no triangle.\n");
}

// Each file ends partway through a face. The skipped corner count differs by file, but no triangle
// is made and one face is reported.
TEST_F(GlmRead, FileEndingInsideAFace) {
  struct Case {
    const char* file;
    unsigned corners;
  } cases[] = {{"eof_face.obj", 1}, {"eof_corner.obj", 1}, {"eof_bare.obj", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GLMmodel* m = read(fixture(c.file));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->numtriangles, 0u);
    EXPECT_EQ(m->groups->numtriangles, 0u);
    EXPECT_EQ(err_, "glmReadOBJ() warning: \"" + fixture(c.file) + "\": skipped " +
                        std::to_string(c.corners) +
                        " face corner(s) with missing or out-of-range indices; "
                        "1 face(s) gave no triangle.\n");
  }
}

// Words and names are cut at 126 characters, so the group name is a blank plus 125 letters. The
// three overlong items are counted in one warning, printed before the face warning.
TEST_F(GlmRead, LinesLongerThanTheBufferAreCutNotReadAsStatements) {
  // A long comment ends in " f 1 2 3 vx 9": neither a face nor a fatal token.
  GLMmodel* m = read(fixture("bad_long.obj"));
  ASSERT_NE(m, nullptr);
  const std::string name = " " + std::string(125, 'n');
  EXPECT_EQ(groupNames(m), (std::vector<std::string>{name, "default"}));
  GLMgroup* g = group(name.c_str());
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->numtriangles, 1u);
  EXPECT_EQ(vertexIndices(m->triangles[g->triangles[0]]), (Indices{1, 2, 3}));
  EXPECT_EQ(m->numtriangles, 1u);
  const std::string file = fixture("bad_long.obj");
  EXPECT_EQ(err_, "glmReadOBJ() warning: \"" + file +
                      "\": 3 word(s) or name(s) longer than 126 characters cut short.\n"
                      "glmReadOBJ() warning: \"" + file +
                      "\": skipped 1 face corner(s) with missing or out-of-range indices; "
                      "1 face(s) gave no triangle.\n");
}

// The counting pass sizes the arrays, and the filling pass writes only what it counted. So the 5
// OBJ statements and 1 MTL statement it did not count are dropped with one warning per file, and
// the counts stay at 4 vertices and 1 texture coordinate.
TEST_F(GlmRead, StatementsTheCountingPassSkippedWriteNothing) {
  // Statements hidden after others on one line are seen only by the filling
  // pass, as if the file had grown between the passes.
  GLMmodel* m = read(fixture("bad_desync.obj"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->numvertices, 4u);
  EXPECT_EQ(m->numtexcoords, 1u);
  EXPECT_EQ(m->vertices[3 * 4 + 2], 1.0f);  // the fourth "v", not the hidden one
  EXPECT_EQ(m->vertices[3 * 4 + 0], 0.0f);
  EXPECT_EQ(groupNames(m), (std::vector<std::string>{" a", "default"}));
  EXPECT_EQ(group("default")->numtriangles, 0u);
  GLMgroup* a = group(" a");
  ASSERT_EQ(a->numtriangles, 2u);
  EXPECT_EQ(m->numtriangles, 2u);
  EXPECT_EQ(vertexIndices(m->triangles[a->triangles[1]]), (Indices{1, 3, 4}));
  ASSERT_EQ(m->nummaterials, 2u);
  EXPECT_EQ(a->material, 1u);
  EXPECT_EQ(m->materials[1].diffuse[0], 1.0f);  // the ghost material's Kd went nowhere
  EXPECT_EQ(m->materials[1].diffuse[1], 0.0f);
  EXPECT_EQ(err_, "glmReadMTL() warning: \"" + fixture("desync.mtl") +
                      "\": ignored 1 statement(s) hidden on lines the counting pass skipped.\n"
                      "glmReadOBJ() warning: \"" + fixture("bad_desync.obj") +
                      "\": ignored 5 statement(s) hidden on lines the counting pass skipped.\n");
}

// Only "default" and "first" exist, so the group's material stays 0.
TEST_F(GlmRead, MaterialSwallowedByANumberScanIsLeftOut) {
  // "Kd 1 0.5" lacks its blue; the scan goes on into "newmtl", takes its
  // 'n' for the start of "nan", and the filling pass never meets "second".
  GLMmodel* m = read(fixture("swallowed.obj"));
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->nummaterials, 2u);
  EXPECT_STREQ(m->materials[1].name, "first");
  EXPECT_EQ(m->groups->material, 0u);
}

}  // namespace
