/*
 * Draws the 2D layers over the scene: message pictures, the status panel (score, time, level and
 * colour counts beside spinning bubbles) and the options screen (labels, choices, arrows and speed
 * slider). begin2d resets projection and modelview to identity, so every quad is given in -1..1
 * window units. The panel gathers all its digit quads through the PanelLayout functions and draws
 * them grouped by picture. Without a game it uses the editor's counts.
 */
#include "Overlay.h"

#include <GL/gl.h>

#include <cmath>

#include "Comforts.h"
#include "GameFlow.h"
#include "Graphics.h"
#include "PanelLayout.h"

namespace emerald {

void begin2d() {
  // Fill mode first, since a wireframe scene would otherwise leave the overlay drawn as outlines;
  // updateAndDraw brings line mode back at its end.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  // With both matrices at identity, coordinates map directly to -1..1 across the window.
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void quad2d(float x0, float y0, float x1, float y1, float z) {
  glBegin(GL_QUADS);
  // Texture corner (0,0) goes to (x0,y0), so the picture spans the rectangle exactly once.
  glTexCoord2f(0, 0);
  glVertex3f(x0, y0, z);
  glTexCoord2f(1, 0);
  glVertex3f(x1, y0, z);
  glTexCoord2f(1, 1);
  glVertex3f(x1, y1, z);
  glTexCoord2f(0, 1);
  glVertex3f(x0, y1, z);
  glEnd();
}

void MessageAnimation::draw() {
  // The rectangle is derived from the picture's aspect ratio, and every corner gets z 0.3.
  const Rect r = rect(texture->aspect());
  texture->bind();
  quad2d(r.left, r.bottom, r.right, r.top, 0.3f);
}

namespace {
std::unique_ptr<Texture> picture(const std::string& path) { return std::make_unique<Texture>(path); }
}  // namespace

StatusPanel::StatusPanel(const GameFlow* game, float aspect) : game_(game), aspect_(aspect) {
  // digits_[d] must hold digit d, because drawQuads uses the PanelQuad picture number as the
  // index.
  for (int d = 0; d < 10; ++d) digits_.push_back(picture("assets/textures/numbers/" + std::to_string(d) + ".png"));
  colon_ = picture("assets/textures/numbers/semicolon.png");
  times_ = picture("assets/textures/numbers/x.png");
  bubblePanel_ = picture("assets/textures/hud/bubble_background.png");
  scorePanel_ = picture("assets/textures/hud/score_background.png");
  timePanel_ = picture("assets/textures/hud/time_background.png");
}

// One batch per picture: each change of picture costs the renderer a draw.
void StatusPanel::drawQuads(const std::vector<PanelQuad>& quads) const {
  // Twelve passes, one for each picture 0 to 11, and the whole quad list is scanned in every pass.
  for (int picture = 0; picture <= kTimes; ++picture) {
    const Texture* t = picture == kColon ? colon_.get() : picture == kTimes ? times_.get() : digits_[picture].get();
    bool begun = false;
    for (const PanelQuad& q : quads) {
      if (q.picture != picture) continue;
      if (!begun) {
        // Bound before glBegin, since GL accepts no texture binding between begin and end. A
        // picture with no quads is never bound.
        t->bind();
        glBegin(GL_QUADS);
        begun = true;
      }
      glTexCoord2f(0, 0);
      glVertex3f(q.x0, q.y0, 0.2f);
      glTexCoord2f(1, 0);
      glVertex3f(q.x1, q.y0, 0.2f);
      glTexCoord2f(1, 1);
      glVertex3f(q.x1, q.y1, 0.2f);
      glTexCoord2f(0, 1);
      glVertex3f(q.x0, q.y1, 0.2f);
    }
    if (begun) glEnd();
  }
}

void StatusPanel::updateAndDraw(float ms) {
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // 72 degrees a second, one full turn every 5 s; fmod keeps the angle below 360.
  spinAngle_ = std::fmod(spinAngle_ + ms / 1000 * 360 / 5, 360.0f);
  // The jiggle has a 2-second sine period, and the shift below is at most 0.0008 units.
  jigglePhase_ = std::fmod(jigglePhase_ + ms * 6.283184f / 2000, 6.283184f);
  begin2d();
  const float j = std::sin(jigglePhase_) * 0.0008f;
  glTranslatef(j, j, 0);
  // Without a game every number reads 0, and the counts come from editorCounts.
  const Board* board = game_ ? &game_->board : nullptr;
  std::vector<PanelQuad> q;

  scorePanel_->bind();
  quad2d(-0.88f, -0.28f - 0.18f, -0.88f + 0.32f, -0.28f, 0.2f);
  timePanel_->bind();
  quad2d(-0.866f, 0.74f - 0.27f, -0.866f + 0.25f, 0.74f, 0.2f);
  bubblePanel_->bind();
  quad2d(0.46f, 0.465f - 0.93f, 0.46f + 0.27f, 0.465f, 0.2f);

  numberQuads(board ? shownScore(board->score, board->pendingPoints) : 0, -0.63f, -0.34f, 0.1f, q);
  // elapsedMs is truncated to whole seconds.
  timeQuads(board ? static_cast<int>(board->elapsedMs / 1000) : 0, -0.7f, 0.6f, 0.1f, q);
  numberQuads(board ? board->level : 0, -0.7f, 0.71f, 0.1f, q);
  const int* counts = board ? board->colourCountsArray() : editorCounts;
  // Eight rows 0.1 apart, from 0.4 down to -0.3. A missing counts array shows zeros.
  for (int i = 0; i < 8; ++i) countQuads(counts ? counts[i] : 0, 0.65f, 0.4f - 0.1f * i, 0.1f, q);
  drawQuads(q);

  // Without a game a fixed ratio replaces aspect_.
  const float r = game_ ? aspect_ : 1.71875f;
  for (int i = 0; i < 8; ++i) {
    glPushMatrix();
    glTranslatef(0.54f, 0.35f - 0.1f * i, 0);
    glRotatef(spinAngle_, 0, 1, 0);
    // Depth grows away from the viewer here: -z turns the sphere's front to it.
    glScalef(0.03f, r * 0.03f, -0.03f);
    glBindTexture(GL_TEXTURE_2D, shared().bubbleTexture[i + 1]);
    // The replaceSphere lists set GL_REPLACE themselves, so the bubble shows its plain texture
    // with lighting off.
    glCallList(sphereList(shared().replaceSphere));
    glPopMatrix();
  }
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  if (marks && marks->marksOn()) {
    // In a projection as wide as the window is, so that each mark keeps its
    // shape; drawn now, so that what is drawn over the panel covers them.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // x spans -r..r here, so mark positions and sizes are multiplied by r to land on the spheres.
    glOrtho(-r, r, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The same jiggle as the panel, with x scaled by r like everything else in this projection.
    glTranslatef(j * r, j, 0);
    for (int i = 0; i < 8; ++i) marks->drawMark2D(colourName(i + 1), 0.54f * r, 0.35f - 0.1f * i, 0.03f * r);
    marks->flushMarks();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
  // Brings back the line mode that the start of this method switched off.
  if (game_ && game_->settings.wireframe) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

void OptionsScreen::Label::draw(bool highlighted) const {
  (highlighted ? selected : unselected)->bind();
  quad2d(x, y, x + w, y + h, 0.2f);
}

OptionsScreen::OptionsScreen() {
  const std::string dir = "assets/textures/options/";
  background_ = picture(dir + "background.png");
  struct {
    const char* name;
    float x, y, w, h;
  } labels[5] = {{"velocidad_jueg", -0.432f, 0.357f, 0.384f, 0.104f},
                 {"texturas", -0.2f, 0.12f, 0.149f, 0.104f},
                 {"shading", -0.202f, -0.12f, 0.15f, 0.104f},
                 {"wireframe", -0.235f, -0.343f, 0.1865f, 0.104f},
                 {"luces", -0.156f, -0.585f, 0.104f, 0.104f}};
  for (int k = 0; k < 5; ++k) {
    // Each label has a highlighted and a plain picture, and Label::draw chooses between them.
    labels_[k].selected = picture(dir + labels[k].name + "_label_sel.png");
    labels_[k].unselected = picture(dir + labels[k].name + "_label_unsel.png");
    labels_[k].x = labels[k].x;
    labels_[k].y = labels[k].y;
    labels_[k].w = labels[k].w;
    labels_[k].h = labels[k].h;
  }
  // Slot 0 stays empty because the slider has no choice pictures. Each list follows its
  // SelectControl index: textures index 0 shows on, as apply reads index 0 as on, and shading
  // index 0 shows interpolado for flatShading 0.
  const std::vector<std::string> names[5] = {{},
                                             {"on_label.png", "off_label.png"},
                                             {"interpolado_label.png", "facetado_label.png"},
                                             {"on_label.png", "off_label.png"},
                                             {"preset_1_label.png", "preset_2_label.png", "preset_3_label.png",
                                              "preset_4_label.png"}};
  for (int k = 1; k < 5; ++k)
    for (const std::string& n : names[k]) choices_[k].push_back(picture(dir + n));
  track_ = picture(dir + "barra.png");
  marker_ = picture(dir + "marker.png");
  leftOn_ = picture(dir + "flecha_izq_sel.png");
  leftOff_ = picture(dir + "flecha_izq_unsel.png");
  rightOn_ = picture(dir + "flecha_der_sel.png");
  rightOff_ = picture(dir + "flecha_der_unsel.png");
}

void OptionsScreen::draw(const OptionsMenu& menu) const {
  begin2d();
  background_->bind();
  quad2d(-1, -1, 1, 1, 0.2f);
  // Control boxes in navigation order.
  const float box[5][4] = {{0.002f, 0.31f, 0.544f, 0.183f},
                           {0.002f, 0.12f, 0.158f, 0.104f},
                           {0.002f, -0.12f, 0.3175f, 0.104f},
                           {0.002f, -0.343f, 0.158f, 0.104f},
                           {0.002f, -0.585f, 0.2446f, 0.104f}};
  // Slot 0 is null for the slider, which the k == 0 branch draws before any dereference.
  const SelectControl* selects[5] = {nullptr, &menu.texturesSelect, &menu.shadingSelect, &menu.wireframeSelect,
                                     &menu.lightsSelect};
  for (int k = 0; k < 5; ++k) {
    labels_[k].draw(menu.controls[k]->highlighted);
    const float x = box[k][0], y = box[k][1], w = box[k][2], h = box[k][3];
    if (k == 0) {
      track_->bind();
      quad2d(x, y, x + w, y + h, 0.2f);
      // knobShift is 0 at the minimum and grows more negative toward the maximum. A negative u
      // offset moves the marker picture right by that fraction of the box.
      const float d = menu.speedSlider.knobShift();
      marker_->bind();
      glBegin(GL_QUADS);
      glTexCoord2f(d, 0);
      glVertex3f(x, y, 0.1f);
      glTexCoord2f(d + 1, 0);
      glVertex3f(x + w, y, 0.1f);
      glTexCoord2f(d + 1, 1);
      glVertex3f(x + w, y + h, 0.1f);
      glTexCoord2f(d, 1);
      glVertex3f(x, y + h, 0.1f);
      glEnd();
      continue;
    }
    const SelectControl& s = *selects[k];
    choices_[k][s.index]->bind();
    // The choice picture sits between two arrows h/2 wide each. The arrows are h/2 tall and
    // centred vertically in the box.
    quad2d(x + h / 2, y, x + w - h / 2, y + h, 0.2f);
    (s.leftArrowOn() ? leftOn_ : leftOff_)->bind();
    quad2d(x, y + h / 4, x + h / 2, y + 3 * h / 4, 0.2f);
    (s.rightArrowOn() ? rightOn_ : rightOff_)->bind();
    quad2d(x + w - h / 2, y + h / 4, x + w, y + 3 * h / 4, 0.2f);
  }
}

}  // namespace emerald
