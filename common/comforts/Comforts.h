// The keys no edition's own rules bind, the same in every edition:
//   F1    key help over any screen (game time stands still, the edition gets
//         no input but these keys; F1 again closes it)
//   F2    sound on/off (the edition's callback)
//   F3    colour marks on every bubble, for colour-blind players
//   F11   full screen or window
//   Home  the camera back where it started (the edition's callback)
// and a picture that keeps its shape at any window size: the edition draws at
// its own size as always; when the window has another size (full screen, or
// a desktop too small for the window) the frame is drawn off screen and shown
// scaled with black bars, and mouse positions are mapped back.
//
// Wiring, in the edition's shell:
//   comforts::Comforts c("amber", 1024, 768, kTeclas, settings);
//   SDL_Surface* s = c.openWindow(SDL_OPENGL);   // instead of SDL_SetVideoMode
//   while (...) {
//     while (SDL_PollEvent(&e)) { if (c.filterEvent(e)) continue; ...edition's handling... }
//     now = c.ticks();                           // instead of SDL_GetTicks for game time
//     ...draw; c.drawMark3D(colourName, x, y, z, r) for each bubble; c.flushMarks()...
//     c.present();                               // instead of SDL_GL_SwapBuffers
//   }
// 2-D screens (plain SDL surfaces): openWindow without SDL_OPENGL returns the
// canvas to draw on, and present2D() replaces SDL_Flip.
//
// While the picture is scaled, an off-screen framebuffer of the edition's size
// (with depth and stencil) stays bound between presents, so the edition's
// drawing, glViewport calls and depth reads work unchanged. Give glViewport the
// edition's own size, never the video surface's; leave glDrawBuffer and
// glReadBuffer alone. At the edition's own size nothing is drawn off screen
// and present() is a buffer swap.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Choices.h"
#include "GameClock.h"
#include "HelpLayout.h"
#include "InputGate.h"
#include "KeyTable.h"
#include "Letterbox.h"
#include "MarkShapes.h"
#include "Settings.h"

namespace comforts {

class Comforts {
 public:
  // `edition`: the program's name (for the settings key and messages);
  // `width` x `height`: the size the edition draws at; `keys`: its key table
  // (kept by reference: give it a table that lives as long as this object);
  // `fullScreenByDefault`: true for an edition that starts full screen.
  Comforts(std::string edition, int width, int height, const KeyTable& keys, settings::Settings& settings,
           bool fullScreenByDefault = false);
  ~Comforts();
  Comforts(const Comforts&) = delete;
  Comforts& operator=(const Comforts&) = delete;

  // ---- Window -------------------------------------------------------------
  // Sets the video mode in place of SDL_SetVideoMode(width, height, bpp, flags):
  // full screen when the player chose it (SDL_FULLSCREEN in `flags` is
  // ignored: the remembered choice decides), else a window of the edition's
  // size, or the largest of its shape that fits the desktop. With SDL_OPENGL
  // returns the video surface; without it, the canvas the edition draws its
  // 2-D screen on (its own size; valid until the next openWindow). Null when
  // no mode could be set (SDL_GetError says why). May be called again to
  // change between 2-D and OpenGL screens.
  SDL_Surface* openWindow(Uint32 flags, int bpp = 32);

  // Full screen on or off (F11 does this); remembered.
  void setFullScreen(bool on);
  bool fullScreen() const { return choices_.fullScreen(); }
  // True while frames are drawn off screen and shown scaled.
  bool scaled() const { return plan_.scaled; }
  Size windowSize() const { return plan_.size; }
  Size pictureSize() const { return picture_; }

  // ---- Events -------------------------------------------------------------
  // Call first for every polled event. True: the event was used here (a family
  // key, or input swallowed while help shows, or a click in the bars) and the
  // edition must ignore it. False: the edition handles it; mouse positions in
  // it are already in the edition's own coordinates.
  bool filterEvent(SDL_Event& event);

  void onSound(std::function<void()> f) { onSound_ = std::move(f); }
  void onHome(std::function<void()> f) { onHome_ = std::move(f); }

  // SDL_GetMouseState and SDL_WarpMouse in the edition's coordinates.
  Uint8 mouseState(int* x, int* y) const;
  void warpMouse(int x, int y);

  // ---- Time ---------------------------------------------------------------
  // Milliseconds like SDL_GetTicks, but standing still while help shows and
  // while the window is being switched: use it for game time.
  Uint32 ticks() const;

  bool helpShown() const { return gate_.helpShown(); }
  void setHelpShown(bool on);

  // ---- Frames -------------------------------------------------------------
  // In place of SDL_GL_SwapBuffers: draws marks not yet flushed and the help
  // overlay when it shows, shows a scaled frame with its bars, swaps.
  void present();
  // In place of SDL_Flip for a 2-D screen (the canvas from openWindow).
  void present2D();
  SDL_Surface* canvas() const { return canvas_; }

  // ---- Marks (F3) ---------------------------------------------------------
  bool marksOn() const { return choices_.marks(); }
  void setMarksOn(bool on);

  // A mark on the bubble of the given colour (name or shape) centred at (x, y,
  // z) of the current model-view with that radius: upright on the screen,
  // just in front of the bubble's nearest point, so that it follows the
  // bubble as the camera turns and zooms and is hidden where the bubble is.
  // Call it outside glBegin/glEnd, with the scene's projection and viewport.
  // Queued: flushMarks() draws the queue in one batch (call it before the
  // head-up display is drawn over the scene; present() flushes what is left).
  // Does nothing while marks are off.
  void drawMark3D(const std::string& colourName, float x, float y, float z, float radius);
  void drawMark3D(MarkShape shape, float x, float y, float z, float radius);
  // A mark over everything (palettes, menus in orthographic projections):
  // centred at (x, y) of the current model-view, reaching `radius` units.
  void drawMark2D(const std::string& colourName, float x, float y, float radius);
  void drawMark2D(MarkShape shape, float x, float y, float radius);
  void flushMarks();
  // A mark drawn at once into a 2-D surface at pixel (cx, cy), reaching
  // `radius` pixels (a bubble of that radius).
  void drawMarkSurface(SDL_Surface* surface, const std::string& colourName, int cx, int cy, int radius);
  void drawMarkSurface(SDL_Surface* surface, MarkShape shape, int cx, int cy, int radius);

  // The mark's size against the bubble's radius, and the least half-size on
  // screen in pixels (small bubbles get a mark a little larger than they are
  // rather than an unreadable one).
  static constexpr float kMarkToRadius = 0.55f;
  static constexpr float kMarkLeastHalfPixels = 5.0f;

 private:
  struct Gl;
  struct Soft;
  struct Help;

  void applyVerdict(Verdict v);
  bool setMode(bool fullScreen);
  void mapMouse(SDL_Event& e, bool* inBars);
  void stopClock();
  void goClock();
  const Help& help();  // laid out on first use
  void drawHelpGl();

  std::string edition_;
  Size picture_;
  const KeyTable& keys_;
  Choices choices_;
  InputGate gate_;
  GameClock clock_;
  Size desktop_;
  WindowPlan plan_;
  Uint32 flags_ = 0;
  int bpp_ = 32;
  bool open_ = false;
  SDL_Surface* screen_ = nullptr;
  SDL_Surface* canvas_ = nullptr;  // 2-D screens: what the edition draws on
  std::function<void()> onSound_, onHome_;
  std::unique_ptr<Help> help_;
  std::unique_ptr<Gl> gl_;
  std::unique_ptr<Soft> soft_;
  float relRestX_ = 0, relRestY_ = 0;  // fractions of mouse motion not yet handed on
  Uint32 lastPresent_ = 0;
};

}  // namespace comforts
