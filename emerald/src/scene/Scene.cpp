/*
 * Draws one frame of the 3-D play scene. It sets up the camera and lights and picks the material
 * mode. Inside a shared wobble it draws the frame, the board's bubbles, the shot with its trail,
 * the fall and burst effects and the waiting bubbles. Then come the cannon and wheel with their
 * own shake and the muzzle smoke. A file-level clock sums frame times to drive both shakes.
 */
#include "Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>

#include "Comforts.h"
#include "Effects3d.h"
#include "Graphics.h"
#include "LightsState.h"
#include "Texture.h"

namespace emerald {

namespace {
// Sums only the ms passed in; Game::frame passes 0 under the key help, so both shakes freeze
// there.
float sceneClock = 0;

// Textured wood and cannon, or plain grey.
void material(bool textured) {
  if (textured) {
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  } else {
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.5f, 0.5f, 0.5f, 1);
  }
}

// With `useOwnPosition` the bubble starts at its own x, y, otherwise at the origin. Either way it
// goes down 3.2 (1 then 2.2), and the caller adds 3 more, so the loaded bubble ends at y = -6.2.
void drawWaiting(const Bubble* b, bool textured, bool useOwnPosition, comforts::Comforts* marks) {
  glPushMatrix();
  if (useOwnPosition) glTranslatef(b->x, b->y, 0);
  glTranslatef(0, -1, 0);
  glTranslatef(0, -2.2f, 0);
  drawBubble(b->colour, textured);
  markBubble(marks, b->colour);
  glPopMatrix();
}
}  // namespace

void markBubble(comforts::Comforts* marks, int colour) {
  if (marks && marks->marksOn()) marks->drawMark3D(colourName(colour), 0, 0, 0, 1);
}

// Near plane 5, far 100; with zoom 0 the scene sits 38 units in front of the eye and 7.7 below it,
// then pitch tilts about x and yaw turns about y.
void sceneCamera(const GameFlow& game, float aspect) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, aspect, 5, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0, -7.7f, game.cameraZoom - 38);
  glRotatef(game.cameraPitch, 1, 0, 0);
  glRotatef(game.cameraYaw, 0, 1, 0);
}

void drawFrame(float h, bool textured) {
  glPushMatrix();
  if (textured)
    glEnable(GL_TEXTURE_2D);
  else
    material(false);
  // Centre and vertical scale both grow with the descent: h = 0 gives centre 19.75 and scale 0.25,
  // h = 2 gives 20.75 and 1.25.
  glTranslatef(0, h / 2 + 19.75f, 0);
  glScalef(8, h / 2 + 0.25f, 0.7f);
  glCallList(shared().woodCube);
  glPopMatrix();
  material(textured);
  for (float x : {-8.25f, 8.25f}) {
    glPushMatrix();
    glTranslatef(x, h + 10, 0);
    glScalef(0.25f, 10, 0.7f);
    glCallList(shared().woodCube);
    glPopMatrix();
  }
}

void drawScene(GameFlow& game, float ms, const CannonModels& cannon, float aspect, comforts::Comforts* marks,
               bool still) {
  const Board& board = game.board;
  beginFrameRandom(still);
  const bool textured = game.settings.texturesOn;
  sceneClock += ms;
  const float t = sceneClock, h = board.ceilingOffset();
  sceneCamera(game, aspect);

  glEnable(GL_LIGHTING);
  animateLights(ms);
  applyLightPreset(game.settings.lightPreset);
  // Textured bubbles get a grey base under the texture; untextured ones take glColor through
  // colour material and overwrite the buffer (ONE, ZERO).
  if (textured) {
    glDisable(GL_COLOR_MATERIAL);
    glColor4f(0.5f, 0.5f, 0.5f, 1);
  } else {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    glEnable(GL_COLOR_MATERIAL);
    glBlendFunc(GL_ONE, GL_ZERO);
  }

  glPushMatrix();
  // Up to 0.2 sideways at 0.03 radians a ms, a period of about 209 ms, moving the frame, bubbles,
  // effects and waiting bubbles together.
  if (board.warningShake()) glTranslatef(std::sin(t * 0.03f) * 0.2f, 0, 0);
  glPushMatrix();
  glTranslatef(0, -h, 0);  // board coordinates from here
  drawFrame(h, textured);
  glDisable(GL_TEXTURE_2D);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (const Bubble* b = board.cell(r, c)) {
        glPushMatrix();
        glTranslatef(b->x, b->y, 0);
        drawBubble(b->colour, textured);
        markBubble(marks, b->colour);
        glPopMatrix();
      }
  if (const Bubble* shot = board.flyingBubble()) {
    trailEmitter().setPosition(shot->x, shot->y, 0);
    // rand() % 11 < 6 holds for 6 of the 11 values, so a trail puff on about 55% of frames, and
    // none when still.
    if (!still && std::rand() % 11 < 6) trailEmitter().emit(0, 0, 0);
    glPushMatrix();
    glTranslatef(shot->x, shot->y, 0);
    drawBubble(shot->colour, textured);
    markBubble(marks, shot->colour);
    glPopMatrix();
  }
  drawFall(game.fallEffect, ms, textured);
  drawBurst(game.burstEffect, ms, game.cameraPitch, game.cameraYaw, textured);
  trailEmitter().updateAndDraw(ms, game.cameraPitch, game.cameraYaw, textured);
  sparkEmitter().updateAndDraw(ms, game.cameraPitch, game.cameraYaw, textured);
  glPopMatrix();

  // The reserve on its path and the loaded bubble, inside the board's wobble.
  glEnable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPushMatrix();
  glTranslatef(0, -3, 0);
  if (const Bubble* next = board.nextBubble()) drawWaiting(next, textured, true, marks);
  if (const Bubble* loaded = board.loadedBubble()) drawWaiting(loaded, textured, false, marks);
  glPopMatrix();
  glPopMatrix();

  // The cannon: it shakes at its own rate.
  material(textured);
  glPushMatrix();
  glTranslatef(0, -2.8f, 0);
  // 0.02 a ms here, a period of about 314 ms against the board's 209, so cannon and board shake
  // out of step.
  if (board.warningShake()) glTranslatef(std::sin(t * 0.02f) * 0.2f, 0, 0);
  glTranslatef(0, -1, 0);
  glPushMatrix();
  glTranslatef(0, 0, 0.2f);
  // The barrel turns by -aimAngle and the wheel by +aimAngle, so they turn opposite ways.
  glRotatef(-board.aimAngle, 0, 0, 1);
  glRotatef(-90, 1, 0, 0);
  glRotatef(180, 0, 0, 1);
  glScalef(2, 2, 1);
  if (cannon.cannonTexture) cannon.cannonTexture->bind();
  if (cannon.cannonModel) cannon.cannonModel->draw();
  glPopMatrix();
  glPushMatrix();
  glRotatef(board.aimAngle, 0, 0, 1);
  glRotatef(-90, 1, 0, 0);
  glRotatef(90, 0, 0, 1);
  glScalef(1.5f, 1.5f, 1.5f);
  if (cannon.wheelTexture) cannon.wheelTexture->bind();
  if (cannon.wheelModel) cannon.wheelModel->draw();
  glPopMatrix();
  // Back onto the barrel's axis and 3.5 along it, so the smoke leaves from the muzzle.
  glRotatef(-board.aimAngle, 0, 0, 1);
  glTranslatef(0, 3.5f, 0);
  muzzleEmitter().updateAndDraw(ms, game.cameraPitch, game.cameraYaw, textured);
  glPopMatrix();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  // Flushed after every bubble and before the panel goes over the scene.
  if (marks) marks->flushMarks();
  beginFrameRandom(false);
}

}  // namespace emerald
