/*
 * Writes FTGL text in a 640 x 480 orthographic overlay that beginOverlay and endOverlay bracket.
 * Hud compiles its texts into one display list and calls that list between the brackets each
 * frame. MenuView compiles kMenuLists lists once from menuListText. Each of its frames paints the
 * background, calls the marker list and the current screen's lists, and writes the changing values
 * directly. Fonts have FTGL's own lists turned off, so glyphs land in whichever list is being
 * compiled.
 */
#include "Overlay.h"

#include <GL/gl.h>

#include <cstdio>

#include <FTGL/ftgl.h>

#include "Menu.h"
#include "SceneView.h"
#include "GameSettings.h"
#include "Texture.h"
#include "WinPath.h"

namespace basalt {

const char* const kFontFile = "Data/BeyondControl.ttf";

namespace {

// Null (and one line on standard error) when the font cannot be read.
template <class Font>
std::unique_ptr<FTFont> openFont() {
  auto font = std::make_unique<Font>(winpath::resolve(kFontFile).c_str());
  if (font->Error()) {
    std::fprintf(stderr, "%s: cannot read the font\n", kFontFile);
    return nullptr;
  }
  // Glyphs are emitted straight into whichever list is being compiled.
  font->UseDisplayList(false);
  return font;
}

std::unique_ptr<FTFont> extrudedFont() {
  auto font = openFont<FTExtrudeFont>();
  if (font) {
    // Zero depth keeps the extruded glyphs flat, like the polygon font's.
    font->Depth(0);
    font->Outset(0, 1);
  }
  return font;
}

void write(FTFont* font, const Text& t) {
  if (!font) return;
  if (t.white)
    glColor3f(1, 1, 1);
  else
    glColor3f(0, 0, 0);
  glPushMatrix();
  glTranslatef(t.x, t.y, 0);
  // The size changes only when a text asks for another one. At 72 dpi a point equals one overlay
  // unit.
  if (font->FaceSize() != static_cast<unsigned>(t.size)) font->FaceSize(t.size, 72);
  font->Render(t.text.c_str());
  glPopMatrix();
}

}  // namespace

void beginOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The origin is the lower left, so a text's y counts up from the bottom of the 640 x 480 screen.
  glOrtho(0, 640, 0, 480, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Drawn over the finished scene, the overlay ignores depth, and its colours come straight from
  // glColor.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
}

void endOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  // All three are turned on again whatever they were before beginOverlay, which matches the state
  // setUpOpenGL leaves for frames.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_BLEND);
}

Hud::Hud() : font_(openFont<FTPolygonFont>()) {}
Hud::~Hud() = default;

void Hud::build() {
  // One name is made on the first build, and later builds recompile into it.
  if (!list_) list_ = glGenLists(1);
  ++builds_;
  glNewList(list_, GL_COMPILE);
  for (const Text& t : state_.texts()) write(font_.get(), t);
  glEndList();
}

void Hud::update(int level, int score, bool paused, bool won, bool lost) {
  if (state_.update(level, score, paused, won, lost)) build();
  beginOverlay();
  glCallList(list_);
  endOverlay();
}

MenuView::MenuView() : font_(extrudedFont()) {
  background_ = loadTexture("Data/sun.jpg", TEXTURE_RGB_CLAMP);
  // The names are consecutive, so index n from menuListText is lists_ + n. An empty text still
  // gets its empty list, which keeps the indices aligned.
  lists_ = glGenLists(kMenuLists);
  for (int n = 0; n < kMenuLists; ++n) {
    glNewList(lists_ + n, GL_COMPILE);
    const Text t = menuListText(n);
    if (!t.text.empty()) write(font_.get(), t);
    glEndList();
  }
  // This leaves the font at size 40, whatever size the last compiled text used.
  if (font_) font_->FaceSize(40, 72);
}

MenuView::~MenuView() = default;

void MenuView::directText(const Text& t) { write(font_.get(), t); }

void MenuView::draw(const Menu& menu, const Settings& settings) {
  // A light placed here keeps its place before the eye.
  applyLight(settings.light);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  beginOverlay();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  bindTexture(background_);
  glColor3f(1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(640, 0);
  glTexCoord2f(1, 1);
  glVertex2f(640, 480);
  glTexCoord2f(0, 1);
  glVertex2f(0, 480);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glCallList(lists_ + menuMarkerList(menu));
  for (int n : menuScreenLists(menu.screen())) glCallList(lists_ + n);
  // Values follow the settings each frame, so they are written now instead of being compiled.
  for (const Text& t : menuValueTexts(menu, settings)) directText(t);
  endOverlay();
  glFlush();
}

}  // namespace basalt
