/*
 * Draws the editor in the game's camera and lights. The frame and the placed bubbles are drawn lit
 * and textured, then unlit red points mark the usable cells, then the held bubble is drawn, and
 * last the status panel with the editor's colour counts.
 */
#include "EditorView.h"

#include <GL/gl.h>

#include "Comforts.h"
#include "Graphics.h"
#include "LightsState.h"
#include "Scene.h"

namespace emerald {

namespace {
// Push and pop leave the modelview unchanged, so every bubble is placed from the same origin.
void bubbleAt(const Bubble& b, comforts::Comforts* marks) {
  glPushMatrix();
  glTranslatef(b.x, b.y, 0);
  drawBubble(b.colour, true);
  markBubble(marks, b.colour);
  glPopMatrix();
}
}  // namespace

void drawEditor(const LevelEditor& editor, const GameFlow& game, StatusPanel& panel, int counts[kColours],
                float ms, float aspect, comforts::Comforts* marks) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  sceneCamera(game, aspect);
  glEnable(GL_LIGHTING);
  // The game's lights, or the bubbles placed would all show nearly black and
  // their colours could not be told apart.
  animateLights(ms);
  applyLightPreset(game.settings.lightPreset);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  glDisable(GL_BLEND);
  drawFrame(0, true);
  glPointSize(5);
  // Fills counts here so the panel can read them at the end.
  editor.counts(counts);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (const Bubble* b = editor.cell(r, c)) bubbleAt(*b, marks);
  glDisable(GL_TEXTURE_2D);
  // Texturing and lighting are off so the points show in flat red.
  glDisable(GL_LIGHTING);
  glColor3f(1, 0, 0);
  glBegin(GL_POINTS);
  for (int r = 1; r <= 11; ++r)
    for (int c = 2; c <= 16; ++c)
      if (usableParity(r, c)) glVertex3f(cellX(c), cellY(r), 0);
  glEnd();
  // Lighting is turned back on for the held bubble, which is drawn after the points.
  glEnable(GL_LIGHTING);
  if (const Bubble* held = editor.held()) bubbleAt(*held, marks);
  if (marks) marks->flushMarks();
  // updateAndDraw reads the counts through this pointer when the panel has no board.
  panel.editorCounts = counts;
  panel.updateAndDraw(ms);
}

}  // namespace emerald
