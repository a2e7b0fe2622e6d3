// Drawing and texture loading, checked on a headless Mesa context: drawing
// goes through GL feedback mode so the test sees every vertex that was sent.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <FreeImage.h>
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "glm.h"

namespace {

// Joins a name below the folder given by the GLM_FIXTURES macro.
std::string fixture(const std::string& name) { return std::string(GLM_FIXTURES) + "/" + name; }

// Makes one headless OpenGL context current for the whole test program: a surfaceless Mesa
// display, a 64 x 64 pbuffer and the desktop OpenGL API, which the fixed-function calls and
// feedback mode need. A failed step stops set-up with an assertion.
class Context : public ::testing::Environment {
 public:
  void SetUp() override {
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    ASSERT_NE(getDisplay, nullptr);
    display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    ASSERT_TRUE(eglInitialize(display_, nullptr, nullptr));
    const EGLint attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_BIT, EGL_RED_SIZE, 8, EGL_NONE};
    EGLConfig config;
    EGLint n = 0;
    ASSERT_TRUE(eglChooseConfig(display_, attrs, &config, 1, &n) && n == 1);
    const EGLint size[] = {EGL_WIDTH, 64, EGL_HEIGHT, 64, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display_, config, size);
    ASSERT_NE(surface, EGL_NO_SURFACE);
    ASSERT_TRUE(eglBindAPI(EGL_OPENGL_API));
    EGLContext context = eglCreateContext(display_, config, EGL_NO_CONTEXT, nullptr);
    ASSERT_NE(context, EGL_NO_CONTEXT);
    ASSERT_TRUE(eglMakeCurrent(display_, surface, surface, context));
    // The viewport matches the pbuffer, which window() relies on when it maps model x and y to
    // 0..64.
    glViewport(0, 0, 64, 64);
  }
  void TearDown() override { eglTerminate(display_); }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
};

// Registered during static initialisation, so Google Test runs SetUp before any test and TearDown
// after all of them; Google Test takes ownership of the environment.
const auto* const context = ::testing::AddGlobalTestEnvironment(new Context);

// One corner as feedback reports it; depth and the last two texture components are not kept.
struct Corner {
  std::array<float, 2> xy;  // window coordinates on the 64 x 64 viewport
  std::array<float, 4> colour;
  std::array<float, 2> st;
};
using Triangle = std::array<Corner, 3>;

// Runs `draw` in feedback mode and gives back the triangles it produced.
template <typename Draw>
std::vector<Triangle> feedback(Draw draw) {
  // 65536 floats. Each triangle takes 35 (a token, a count and 11 per corner), which leaves ample
  // room for these small fixtures.
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  // Leaving feedback mode returns the number of floats written, which bounds the parse below.
  const GLint n = glRenderMode(GL_RENDER);
  std::vector<Triangle> out;
  // Only triangles are expected, each as a polygon token and a count of 3. In GL_3D_COLOR_TEXTURE
  // each corner is x, y, z, four colour values and four texture values, so offsets 0-1 hold window
  // x and y, offsets 3-6 the colour and offsets 7-8 s and t.
  for (GLint i = 0; i < n;) {
    EXPECT_EQ(buffer[i], GLfloat(GL_POLYGON_TOKEN));
    EXPECT_EQ(buffer[i + 1], 3.0f);
    i += 2;
    Triangle t;
    for (Corner& c : t) {
      c.xy = {buffer[i], buffer[i + 1]};
      c.colour = {buffer[i + 3], buffer[i + 4], buffer[i + 5], buffer[i + 6]};
      c.st = {buffer[i + 7], buffer[i + 8]};
      i += 11;
    }
    out.push_back(t);
  }
  return out;
}

// Window x, y of model x, y with identity matrices.
std::array<float, 2> window(float x, float y) { return {(x + 1) * 32, (y + 1) * 32}; }

// Each test starts with identity matrices and with lighting and texturing off, so feedback reports
// the current colour unchanged. The colour starts as grey 0.5, so a test can tell whether drawing
// set a colour.
class GlmGl : public ::testing::Test {
 protected:
  void SetUp() override {
    glmSetOptions(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
  }
  // Standard error is captured only to keep reader warnings out of the log, and the model is kept
  // so TearDown can delete it.
  GLMmodel* read(const char* name) {
    ::testing::internal::CaptureStderr();
    GLMmodel* m = glmReadOBJ(fixture(name).c_str());
    ::testing::internal::GetCapturedStderr();
    models_.push_back(m);
    return m;
  }
  void TearDown() override {
    for (GLMmodel* m : models_) glmDelete(m);
  }
  std::vector<GLMmodel*> models_;
};

TEST_F(GlmGl, LinkingTheDrawingHalfInstallsTheTextureLoader) {
  // No test sets a loader, so this passes only if the static installer in glm_gl ran.
  EXPECT_EQ(glmGetTextureLoader(), &glmLoadTexture);
}

TEST_F(GlmGl, TextureIsUploadedAsRgbRowsAtItsOwnSize) {
  char dir[] = "/tmp/glmtexXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string png = std::string(dir) + "/Odd.png";
  // 3 x 2: rows of 9 bytes, which FreeImage pads and GL must not.
  const unsigned char rgb[2][3][3] = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
                                      {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}};
  // FreeImage pads rows of 9 bytes to a multiple of four, so this picture checks that the loader
  // repacks its rows for GL.
  FIBITMAP* image = FreeImage_Allocate(3, 2, 24);
  for (unsigned y = 0; y < 2; ++y)
    for (unsigned x = 0; x < 3; ++x) {
      RGBQUAD q = {};
      q.rgbRed = rgb[y][x][0];
      q.rgbGreen = rgb[y][x][1];
      q.rgbBlue = rgb[y][x][2];
      FreeImage_SetPixelColor(image, x, y, &q);
    }
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, image, png.c_str()));
  FreeImage_Unload(image);
  // A file with a picture extension but text contents, which must give 0.
  std::ofstream(std::string(dir) + "/notes.png") << "not a picture";

  // Found whatever the letter case, as the games name their files.
  const unsigned texture = glmLoadTexture((std::string(dir) + "/odd.PNG").c_str());
  ASSERT_NE(texture, 0u);
  glBindTexture(GL_TEXTURE_2D, texture);
  GLint w = 0, h = 0, minFilter = 0, magFilter = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(minFilter, GL_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  unsigned char back[2][3][3] = {};
  // The read-back array is tight too, so packing must not pad its 9-byte rows.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, back);
  for (unsigned y = 0; y < 2; ++y)
    for (unsigned x = 0; x < 3; ++x)
      for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(back[y][x][k], rgb[y][x][k]) << x << "," << y;
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);  // left as it was found

  // A missing file, a non-picture, a directory and an empty name each give 0.
  for (const std::string& bad : {std::string(dir) + "/missing.png", std::string(dir) + "/notes.png",
                                 std::string(dir), std::string()})
    EXPECT_EQ(glmLoadTexture(bad.c_str()), 0u) << bad;
  EXPECT_EQ(glmLoadTexture(nullptr), 0u);
  std::system((std::string("rm -rf ") + dir).c_str());
}

// With GLM_COLOR each triangle takes its group's diffuse colour: the three triangles drawn first
// are blue and the last is red, and every corner has texture coordinates 0.25, 0.75.
TEST_F(GlmGl, DrawsGroupsInListOrderWithTheirColours) {
  GLMmodel* m = read("draw.obj");
  ASSERT_NE(m, nullptr);
  ::testing::internal::CaptureStdout();
  auto tris = feedback([&] { glmDraw(m, GLM_SMOOTH | GLM_TEXTURE | GLM_COLOR); });
  // glmDraw prints nothing, even when it drops a mode.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(tris.size(), 4u);
  const std::array<float, 4> blue{0, 0, 1, 1}, red{1, 0, 0, 1};
  // "second" was created last, so it comes first.
  const std::array<std::array<float, 2>, 3> expected[4] = {
      {window(0, 0), window(0, 0.5f), window(-0.5f, 0)},
      {window(0, 0), window(0.5f, 0), window(-0.5f, 0)},
      {window(0.5f, 0), window(0, 0.5f), window(-0.5f, 0)},
      {window(0, 0), window(0.5f, 0), window(0, 0.5f)},
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(tris[i][c].xy, expected[i][c]);
      EXPECT_EQ(tris[i][c].colour, i < 3 ? blue : red);
      EXPECT_EQ(tris[i][c].st, (std::array<float, 2>{0.25f, 0.75f}));
    }
  }
  // GLM_COLOR leaves GL_COLOR_MATERIAL enabled after the call.
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));

  // Modes the model cannot serve are dropped without a word.
  GLMmodel* bare = read("nogroups.obj");
  ::testing::internal::CaptureStdout();
  // Reset to grey, so the colour check below proves nothing was set once every mode was dropped.
  glColor4f(0.5f, 0.5f, 0.5f, 1);
  tris = feedback([&] { glmDraw(bare, GLM_FLAT | GLM_SMOOTH | GLM_TEXTURE | GLM_COLOR | GLM_MATERIAL); });
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(tris.size(), 2u);
  // The last corner of the second triangle is vertex 4, at model (0, 1).
  EXPECT_EQ(tris[1][2].xy, window(0, 1));
  EXPECT_EQ(tris[1][2].colour, (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}));
}

// The explosion counter is shared by the whole program, so this must be the only test that calls
// glmDrawExplosion, and its calls must stay in this order.
TEST_F(GlmGl, ExplosionThinsOutTwiceThenStops) {
  GLMmodel* bare = read("nogroups.obj");
  GLMmodel* full = read("draw.obj");
  ASSERT_TRUE(bare && full);
  const unsigned all = GLM_FLAT | GLM_SMOOTH | GLM_TEXTURE | GLM_COLOR | GLM_MATERIAL;

  ::testing::internal::CaptureStdout();
  auto first = feedback([&] { glmDrawExplosion(bare, all); });
  // Only the five missing-data messages appear: once those bits are gone, neither clash applies.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "glmDraw() warning: flat render mode requested with no facet normals defined.\n"
            "glmDraw() warning: smooth render mode requested with no normals defined.\n"
            "glmDraw() warning: texture render mode requested with no texture coordinates "
            "defined.\n"
            "glmDraw() warning: color render mode requested with no materials defined.\n"
            "glmDraw() warning: material render mode requested with no materials defined.\n");
  // Every second triangle: the first of the two.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0][2].xy, window(1, 1));

  // The reader makes no facet normals; give this model one so flat and
  // smooth can clash.
  full->numfacetnorms = 1;
  // Six floats hold the spare entry 0 and the one facet normal, both zero, so findex 0 and 1 are
  // in range.
  full->facetnorms = static_cast<float*>(std::calloc(6, sizeof(float)));
  ::testing::internal::CaptureStdout();
  auto second = feedback([&] { glmDrawExplosion(full, all); });
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "glmDraw() warning: flat render mode requested and smooth render mode requested "
            "(using smooth).\n"
            "glmDraw() warning: color and material render mode requested using only material "
            "mode.\n");
  // Every third triangle of each group: the first of "second" and of "first".
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0][2].xy, window(-0.5f, 0));
  EXPECT_EQ(second[1][2].xy, window(0, 0.5f));

  ::testing::internal::CaptureStdout();
  // From the third call on the counter is past 3, so each call gives no triangles and no messages.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(feedback([&] { glmDrawExplosion(full, all); }).empty());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

}  // namespace
