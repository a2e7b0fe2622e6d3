/*
 * Owns the game window and everything the edition families share around it. openWindow and setMode
 * plan a window or full screen for a fixed picture size. When the screen size differs, OpenGL
 * drawing goes to an off-screen frame that present blits letterboxed, and 2-D drawing goes to
 * canvas_, which present2D scales. filterEvent maps mouse events to picture coordinates and lets
 * the gate take the family keys: help, sound, marks, full screen and home. Colour marks are queued
 * by drawMark3D/2D while the edition draws and are drawn by flushMarks, which present calls before
 * the help overlay and the buffer swap.
 */
#include "Comforts.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "OverlayFont.h"
#include "SoftPixels.h"

namespace comforts {

namespace {

// Only these five keys map to a family key; every other key gives None.
FamilyKey familyKeyOf(SDLKey k) {
  switch (k) {
    case SDLK_F1: return FamilyKey::Help;
    case SDLK_F2: return FamilyKey::Sound;
    case SDLK_F3: return FamilyKey::Marks;
    case SDLK_F11: return FamilyKey::FullScreen;
    case SDLK_HOME: return FamilyKey::Home;
    default: return FamilyKey::None;
  }
}

struct Vec4 {
  float x, y, z, w;
};

// Row r of the result sums m[r + 4c]·v[c], so m[12..14] carry the translation when v.w is 1.
Vec4 mul(const float* m, Vec4 v) {  // column-major 4 x 4, as OpenGL keeps it
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Overlay colours, over the picture dimmed to a sixth.
Rgb styleColour(PlacedText::Style s) {
  switch (s) {
    case PlacedText::Goal: return {255, 255, 255};
    case PlacedText::Screen: return {120, 200, 255};
    case PlacedText::Keys: return {255, 210, 90};
    case PlacedText::Action: return {230, 230, 230};
  }
  // Reached only for a value outside the four named styles.
  return {255, 255, 255};
}
constexpr int kDimFactor = 40;          // of 256: what stays of the picture behind help
constexpr Uint32 kHelpFrameMs = 16;     // frames while help shows need not come faster

// Marks are held in clip space, so flushMarks can draw them under identity matrices in the
// viewport saved when the first of them was queued.
struct QueuedMark {
  Vec4 centre, axisU, axisV;  // clip space: centre and the mark's two half-axes
  float depth;                // depth from the viewer, for drawing far marks first
  MarkShape shape;
  bool overAll;               // a 2-D mark: no depth test
};

// Queues a mark centred at eye-space point `eye` in the plane facing the
// screen, `half` eye units from its centre to its edge, at least
// `leastPixels` on screen.
void queueMark(std::vector<QueuedMark>& out, const float* proj, const GLint* vp, Vec4 eye, float half,
               float leastPixels, MarkShape shape, bool overAll);

}  // namespace

// ---------------------------------------------------------------------------
// OpenGL resources: the off-screen frame, the overlay's glyphs, the marks.

struct Comforts::Gl {
  // Framebuffer objects (OpenGL 3.0 / ARB_framebuffer_object), looked up at run time.
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLISFRAMEBUFFERPROC isFramebuffer = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  // Set on the first lookUp, so entry points are looked up once per Comforts and kept across mode
  // changes.
  bool entryPointsLooked = false;

  // Zero means not made. forgetNames zeroes these without deleting them, and the next use makes
  // them again.
  GLuint fbo = 0, colourBuffer = 0, depthBuffer = 0;
  // Glyph texture for the help overlay, filled by drawHelpGl while textReady is false.
  GLuint atlasTexture = 0;
  bool textReady = false;
  // Vertex arrays for the overlay text: six vertices per visible glyph, built once along with the
  // texture.
  std::vector<float> textXY, textUV;
  std::vector<std::uint8_t> textRGBA;

  // Filled by drawMark3D/2D and emptied by flushMarks.
  std::vector<QueuedMark> marks;
  // The viewport in force when the first mark since the last flush was queued; every mark of that
  // flush is drawn in it.
  GLint markViewport[4] = {0, 0, 0, 0};
  GLuint markTexture = 0;
  // Four floats per corner and four corners per mark; two texture coordinates per corner.
  std::vector<float> markXYZW, markUV;

  // Needs the eight entry points that making and presenting the frame use. The deleters and
  // isFramebuffer are optional, and dropFrame and setMode check them before calling. A null
  // blitFramebuffer from lookUp makes this false.
  bool haveFbo() const {
    return genFramebuffers && bindFramebuffer && genRenderbuffers && bindRenderbuffer && renderbufferStorage &&
           framebufferRenderbuffer && checkFramebufferStatus && blitFramebuffer;
  }

  void lookUp() {
    if (entryPointsLooked) return;
    entryPointsLooked = true;
    // Looked up only from setMode, after SDL_SetVideoMode has made a context.
    auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
#define GLINTARA_GL(var, type, name) var = reinterpret_cast<type>(get(name))
    GLINTARA_GL(genFramebuffers, PFNGLGENFRAMEBUFFERSPROC, "glGenFramebuffers");
    GLINTARA_GL(deleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC, "glDeleteFramebuffers");
    GLINTARA_GL(bindFramebuffer, PFNGLBINDFRAMEBUFFERPROC, "glBindFramebuffer");
    GLINTARA_GL(isFramebuffer, PFNGLISFRAMEBUFFERPROC, "glIsFramebuffer");
    GLINTARA_GL(genRenderbuffers, PFNGLGENRENDERBUFFERSPROC, "glGenRenderbuffers");
    GLINTARA_GL(deleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC, "glDeleteRenderbuffers");
    GLINTARA_GL(bindRenderbuffer, PFNGLBINDRENDERBUFFERPROC, "glBindRenderbuffer");
    GLINTARA_GL(renderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC, "glRenderbufferStorage");
    GLINTARA_GL(framebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC, "glFramebufferRenderbuffer");
    GLINTARA_GL(checkFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC, "glCheckFramebufferStatus");
    GLINTARA_GL(blitFramebuffer, PFNGLBLITFRAMEBUFFERPROC, "glBlitFramebuffer");
#undef GLINTARA_GL
    // An old driver may hand out names it cannot serve.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The first character of GL_VERSION: "4.6 …" passes and "2.1 …" does not.
    const bool v3 = version && version[0] >= '3' && version[0] <= '9';
    const bool arb = ext && std::strstr(ext, "GL_ARB_framebuffer_object");
    // Clearing only the blit is enough: haveFbo then fails, so no off-screen frame is ever made.
    if (!v3 && !arb) blitFramebuffer = nullptr;
  }

  // A new context (a 2-D screen came between, or the driver made a new one)
  // holds none of the names made in the old one.
  void forgetNames() {
    // The names belong to a context that is gone, so they are zeroed, not deleted. A false
    // textReady makes drawHelpGl upload its atlas and rebuild its arrays again.
    fbo = colourBuffer = depthBuffer = atlasTexture = markTexture = 0;
    textReady = false;
  }

  // Makes the off-screen frame at size `s` once; while fbo is nonzero, later calls return true at
  // once.
  bool makeFrame(Size s) {
    if (fbo) return true;
    if (!haveFbo()) return false;
    genFramebuffers(1, &fbo);
    genRenderbuffers(1, &colourBuffer);
    genRenderbuffers(1, &depthBuffer);
    // Colour is RGBA8, and depth and stencil share one 24+8 buffer, both at the picture's size.
    bindRenderbuffer(GL_RENDERBUFFER, colourBuffer);
    renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, s.w, s.h);
    bindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, s.w, s.h);
    bindRenderbuffer(GL_RENDERBUFFER, 0);
    bindFramebuffer(GL_FRAMEBUFFER, fbo);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    const GLenum status = checkFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the outcome is checked; setMode's bindFrame binds the frame for drawing.
    bindFramebuffer(GL_FRAMEBUFFER, 0);
    // An incomplete frame is deleted, so fbo stays 0 and present takes the plain swap.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      dropFrame();
      return false;
    }
    return true;
  }

  // Each name is deleted only if its deleter was found, and all three are zeroed either way.
  void dropFrame() {
    if (fbo && deleteFramebuffers) deleteFramebuffers(1, &fbo);
    if (colourBuffer && deleteRenderbuffers) deleteRenderbuffers(1, &colourBuffer);
    if (depthBuffer && deleteRenderbuffers) deleteRenderbuffers(1, &depthBuffer);
    fbo = colourBuffer = depthBuffer = 0;
  }

  void bindFrame(bool offScreen) {
    // Framebuffer 0 is the window. Without the entry point nothing is bound, and drawing stays on
    // the window.
    if (bindFramebuffer) bindFramebuffer(GL_FRAMEBUFFER, offScreen ? fbo : 0);
  }
};

// The overlay laid out for the picture's size, with its glyphs.
struct Comforts::Help {
  HelpLayout layout;
  GlyphAtlas atlas;
  // The Help is made even without a font, so help() does not try again.
  bool ok = false;  // false: no font, only the dimmed picture shows
};

// 2-D screens: the picture behind the overlay and the marks already rasterised.
struct Comforts::Soft {
  // A copy of canvas_ that the overlay is drawn over, made on the first frame with help showing.
  SDL_Surface* scratch = nullptr;
  SDL_Surface* scaledOut = nullptr;  // for a screen that is not 32 bits a pixel
  // The size is kept in quarter pixels: half sizes 5.0 and 5.2 give keys 20 and lround(20.8) = 21,
  // so each gets its own raster.
  std::map<std::pair<MarkShape, int>, MarkRaster> markCache;  // (shape, half size x 4)
  ~Soft() {
    if (scratch) SDL_FreeSurface(scratch);
    if (scaledOut) SDL_FreeSurface(scaledOut);
  }
};

namespace {

// The overlay's font, read once.
struct HelpFont {
  OverlayFont font;
  // The load is tried once per process, for every Comforts, whether or not it succeeds.
  bool tried = false;
  bool ok = false;
};
HelpFont& helpFont() {
  static HelpFont f;
  return f;
}

// The pitch is divided by 4 to count 32-bit pixels per row; every caller here passes a 32-bit
// surface.
PixelView viewOf(SDL_Surface* s) {
  PixelView v;
  v.pixels = static_cast<std::uint32_t*>(s->pixels);
  v.w = s->w;
  v.h = s->h;
  v.pitch = s->pitch / 4;
  v.rShift = s->format->Rshift;
  v.gShift = s->format->Gshift;
  v.bShift = s->format->Bshift;
  return v;
}

// 32 bits with no channel loss: 8 bits each for red, green and blue, so PixelView's shifts
// describe the pixel.
bool is32(const SDL_Surface* s) {
  return s && s->format->BitsPerPixel == 32 && s->format->Rloss == 0 && s->format->Gloss == 0 &&
         s->format->Bloss == 0;
}

}  // namespace

// ---------------------------------------------------------------------------

Comforts::Comforts(std::string edition, int width, int height, const KeyTable& keys, settings::Settings& settings,
                   bool fullScreenByDefault)
    : edition_(std::move(edition)),
      picture_{width, height},
      keys_(keys),
      choices_(settings, edition_, fullScreenByDefault),
      gl_(new Gl),
      soft_(new Soft) {}

// canvas_ is the only surface this object made for the edition; the screen surface is SDL's.
Comforts::~Comforts() {
  if (canvas_) SDL_FreeSurface(canvas_);
}

SDL_Surface* Comforts::openWindow(Uint32 flags, int bpp) {
  if (!open_) {
    // Only before the first video mode does SDL tell the desktop's size.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    // desktop_ is what planWindow fits full screen and the window into.
    if (info) desktop_ = {info->current_w, info->current_h};
  }
  // True only when the previous window was also OpenGL; only then may names made in it still be
  // good.
  const bool wasGl = open_ && (flags_ & SDL_OPENGL);
  // Full screen comes from the saved choice, not from the caller's flags.
  flags_ = flags & ~SDL_FULLSCREEN;
  bpp_ = bpp;
  // Going to or from a 2-D screen drops every name; a switch from OpenGL to OpenGL is checked
  // further in setMode.
  if (!(flags_ & SDL_OPENGL) || !wasGl) gl_->forgetNames();
  if (!setMode(choices_.fullScreen())) return nullptr;
  open_ = true;
  // OpenGL draws straight to the screen or the bound off-screen frame; a 2-D edition gets canvas_
  // instead.
  if (flags_ & SDL_OPENGL) return screen_;

  // A 2-D screen draws on a canvas of its own size, kept across F11.
  if (canvas_ && (canvas_->w != picture_.w || canvas_->h != picture_.h)) {
    SDL_FreeSurface(canvas_);
    canvas_ = nullptr;
  }
  if (!canvas_) {
    const SDL_PixelFormat* f = screen_->format;
    // On a 32-bit screen the canvas copies its channel masks, so the fast scaling path in
    // present2D can apply. Other screens get a fixed 0xRRGGBB layout.
    canvas_ = is32(screen_)
                  ? SDL_CreateRGBSurface(SDL_SWSURFACE, picture_.w, picture_.h, 32, f->Rmask, f->Gmask, f->Bmask, 0)
                  : SDL_CreateRGBSurface(SDL_SWSURFACE, picture_.w, picture_.h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  }
  return canvas_;
}

// Stops the clock for the time spent switching modes; every return path calls goClock.
bool Comforts::setMode(bool fullScreen) {
  stopClock();
  WindowPlan plan = planWindow(picture_, desktop_, fullScreen);
  const bool gl = flags_ & SDL_OPENGL;
  Uint32 f = flags_ | (plan.fullScreen ? SDL_FULLSCREEN : 0);
  SDL_Surface* s = SDL_SetVideoMode(plan.size.w, plan.size.h, bpp_, f);
  // A full screen SDL refuses falls back to a window planned afresh, not to the same size.
  if (!s && plan.fullScreen) {
    std::fprintf(stderr, "%s: full screen %d x %d could not be set (%s); staying in a window\n", edition_.c_str(),
                 plan.size.w, plan.size.h, SDL_GetError());
    plan = planWindow(picture_, desktop_, false);
    s = SDL_SetVideoMode(plan.size.w, plan.size.h, bpp_, flags_);
  }
  if (!s) {
    goClock();
    return false;
  }
  screen_ = s;
  plan_ = plan;
  // The plan takes the size SDL actually gave. It counts as scaled whenever that differs from the
  // picture, for example a 1240 × 700 picture on a 1920 × 1080 screen.
  plan_.size = {s->w, s->h};
  plan_.scaled = plan_.size != picture_;

  if (gl) {
    gl_->lookUp();
    // The names made before a switch must still be there; if not, the driver
    // made a new context.
    const GLuint probe = gl_->markTexture ? gl_->markTexture : gl_->atlasTexture;
    if (probe && !glIsTexture(probe)) gl_->forgetNames();
    if (gl_->fbo && gl_->isFramebuffer && !gl_->isFramebuffer(gl_->fbo)) gl_->forgetNames();
    // If a scaled picture cannot be drawn off screen, the mode is set again at the picture's own
    // size, keeping the planned full-screen flag, and is no longer scaled.
    if (plan_.scaled && !gl_->makeFrame(picture_)) {
      std::fprintf(stderr, "%s: this OpenGL cannot draw off screen; the picture is shown at its own size\n",
                   edition_.c_str());
      s = SDL_SetVideoMode(picture_.w, picture_.h, bpp_, flags_ | (plan.fullScreen ? SDL_FULLSCREEN : 0));
      if (!s) {
        goClock();
        return false;
      }
      screen_ = s;
      plan_.size = picture_;
      plan_.scaled = false;
    }
    // Rebound after every mode set, so that the edition's next drawing lands in the off-screen
    // frame when scaled and on the window otherwise.
    gl_->bindFrame(plan_.scaled);
  }
  // Motion left over from the old scale must not carry into the new one.
  relRestX_ = relRestY_ = 0;
  goClock();
  return true;
}

void Comforts::setFullScreen(bool on) {
  // Before the window is open, the choice is still stored, and openWindow uses it.
  if (on == choices_.fullScreen() && open_) return;
  choices_.setFullScreen(on);
  if (open_) setMode(on);
}

// ---------------------------------------------------------------------------
// Events

void Comforts::mapMouse(SDL_Event& e, bool* inBars) {
  *inBars = false;
  // Unscaled, window and picture coordinates are the same and nothing lies in bars.
  if (!plan_.scaled) return;
  auto mapPoint = [&](Uint16& x, Uint16& y) {
    const PicturePoint p = windowToPicture(plan_.size, picture_, x, y);
    x = static_cast<Uint16>(p.x);
    y = static_cast<Uint16>(p.y);
    *inBars = p.inBars;
  };
  if (e.type == SDL_MOUSEMOTION) {
    mapPoint(e.motion.x, e.motion.y);
    const Rect r = letterbox(plan_.size, picture_);
    // Relative motion is scaled by the picture-to-letterbox ratio, and the rounding rest is
    // carried over. At a ratio of 2/3, three one-pixel moves give 0.67→1 (rest −0.33), 0.33→0
    // (rest 0.33) and 1.0→1: two picture pixels, with nothing lost.
    const float fx = e.motion.xrel * static_cast<float>(picture_.w) / r.w + relRestX_;
    const float fy = e.motion.yrel * static_cast<float>(picture_.h) / r.h + relRestY_;
    e.motion.xrel = static_cast<Sint16>(std::lround(fx));
    e.motion.yrel = static_cast<Sint16>(std::lround(fy));
    relRestX_ = fx - e.motion.xrel;
    relRestY_ = fy - e.motion.yrel;
  } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
    mapPoint(e.button.x, e.button.y);
  }
}

// Returns true when Comforts has taken the event, which the edition then drops, and false to hand
// it on. Handed-on mouse events already carry picture coordinates.
bool Comforts::filterEvent(SDL_Event& e) {
  Verdict v = Verdict::Deliver;
  bool inBars = false;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      v = gate_.decide(e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, e.key.keysym.sym,
                       familyKeyOf(e.key.keysym.sym));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mapped before the gate decides, so the gate knows whether the click fell in a bar.
      mapMouse(e, &inBars);
      v = gate_.decide(e.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown : InputKind::ButtonUp, e.button.button,
                       FamilyKey::None, inBars);
      break;
    case SDL_MOUSEMOTION:
      mapMouse(e, &inBars);
      v = gate_.decide(InputKind::Motion, 0, FamilyKey::None, inBars);
      break;
    default:
      return false;  // quit, window close, focus, expose: always the edition's
  }
  // Only events the gate takes get a verdict applied.
  if (v == Verdict::Deliver) return false;
  applyVerdict(v);
  return true;
}

// Runs each verdict the gate returns; the sound and home callbacks are optional.
void Comforts::applyVerdict(Verdict v) {
  switch (v) {
    case Verdict::ToggleHelp:
      // The gate has already turned help on or off.
      if (gate_.helpShown()) stopClock();
      else goClock();
      break;
    case Verdict::Sound:
      if (onSound_) onSound_();
      break;
    case Verdict::ToggleMarks: setMarksOn(!marksOn()); break;
    case Verdict::ToggleFullScreen: setFullScreen(!fullScreen()); break;
    case Verdict::Home:
      if (onHome_) onHome_();
      break;
    case Verdict::Deliver:
    case Verdict::Swallow: break;
  }
}

// Goes through the same verdict as the key, so the clock follows the help.
void Comforts::setHelpShown(bool on) {
  if (on == gate_.helpShown()) return;
  gate_.setHelpShown(on);
  applyVerdict(Verdict::ToggleHelp);
}

Uint8 Comforts::mouseState(int* x, int* y) const {
  int wx = 0, wy = 0;
  const Uint8 buttons = SDL_GetMouseState(&wx, &wy);
  // Scaled, the window position is turned into picture coordinates, as mapped events are.
  if (plan_.scaled) {
    const PicturePoint p = windowToPicture(plan_.size, picture_, wx, wy);
    wx = p.x;
    wy = p.y;
  }
  if (x) *x = wx;
  if (y) *y = wy;
  return buttons;
}

void Comforts::warpMouse(int x, int y) {
  int wx = x, wy = y;
  if (plan_.scaled) pictureToWindow(plan_.size, picture_, x, y, &wx, &wy);
  // Negative window coordinates are clamped to 0 before the cast to Uint16.
  SDL_WarpMouse(static_cast<Uint16>(std::max(0, wx)), static_cast<Uint16>(std::max(0, wy)));
}

// ---------------------------------------------------------------------------
// Time

Uint32 Comforts::ticks() const { return clock_.now(SDL_GetTicks()); }
void Comforts::stopClock() { clock_.stop(SDL_GetTicks()); }
void Comforts::goClock() { clock_.go(SDL_GetTicks()); }

// ---------------------------------------------------------------------------
// The help overlay

const Comforts::Help& Comforts::help() {
  // Built once per Comforts, on the first frame that needs it; the font itself is loaded once per
  // process.
  if (help_) return *help_;
  HelpFont& f = helpFont();
  if (!f.tried) {
    f.tried = true;
    std::string error;
    f.ok = f.font.load(defaultFontPath(), &error);
    if (!f.ok) std::fprintf(stderr, "%s: the key help cannot be shown: %s\n", edition_.c_str(), error.c_str());
  }
  help_.reset(new Help);
  if (f.ok) {
    // Laid out for the picture's size, with text measured by the loaded font at each pixel size.
    help_->layout = layoutHelp(helpLines(keys_), picture_,
                               [&f](const std::string& s, int px) { return f.font.width(s, px); });
    std::vector<std::string> texts;
    for (const PlacedText& p : help_->layout.texts) texts.push_back(p.text);
    // The glyph atlas is built from just the laid-out texts, at the layout's pixel size.
    help_->atlas = f.font.atlas(texts, help_->layout.pixelSize);
    help_->ok = true;
  }
  return *help_;
}

namespace {

// The fixed-function state both overlay and marks draw under, restored after.
struct SavedGl {
  // Saves all server and client state and the three matrix stacks, then starts every stack from
  // identity. Marks can then pass clip coordinates straight through, and the overlay sets its own
  // projection. The depth mask is off, so neither overlay nor marks write depth; the destructor
  // pops in reverse order.
  SavedGl() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (GLenum cap : {GL_LIGHTING, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP,
                       GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q, GL_FOG,
                       GL_ALPHA_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_COLOR_MATERIAL,
                       GL_POLYGON_OFFSET_FILL, GL_POLYGON_STIPPLE, GL_POLYGON_SMOOTH, GL_COLOR_LOGIC_OP,
                       GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2, GL_CLIP_PLANE3, GL_CLIP_PLANE4,
                       GL_CLIP_PLANE5})
      glDisable(cap);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_INDEX_ARRAY);
    glDisableClientState(GL_EDGE_FLAG_ARRAY);
    // Alignment 1 lets one-byte and two-byte rows upload without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  }
  ~SavedGl() {
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
  }
};

// Two triangles: (x0,y0)(x1,y0)(x1,y1) and (x0,y0)(x1,y1)(x0,y1). The same order for positions and
// texture coordinates keeps them matched vertex by vertex.
void appendQuad(std::vector<float>& xy, float x0, float y0, float x1, float y1) {
  for (float v : {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1}) xy.push_back(v);
}

}  // namespace

// ---------------------------------------------------------------------------
// Frames

void Comforts::drawHelpGl() {
  const Help& h = help();
  const HelpLayout& L = h.layout;
  const GlyphAtlas& atlas = h.atlas;
  Gl& g = *gl_;
  // Uploads the atlas and builds the vertex arrays once; forgetNames clears textReady after a new
  // context.
  if (h.ok && !g.textReady) {
    if (!g.atlasTexture) glGenTextures(1, &g.atlasTexture);
    // This runs mid-frame outside SavedGl, so the bound texture and pixel store are saved and
    // restored around the upload.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, g.atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // An alpha-only texture: under GL_MODULATE the vertex colour gives the colour and the glyph's
    // coverage gives the alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, atlas.width, atlas.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 atlas.alpha.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glPopClientAttrib();
    g.textXY.clear();
    g.textUV.clear();
    g.textRGBA.clear();
    for (const PlacedText& p : L.texts) {
      const Rgb c = styleColour(p.style);
      int pen = p.x;
      // Each glyph's top sits `top` above the baseline, and the baseline sits `ascender` below the
      // line's top.
      const int baseline = p.y + atlas.ascender;
      for (char32_t ch : decodeUtf8(p.text)) {
        const Glyph* gly = atlas.find(ch);
        // A character with no glyph is skipped without moving the pen.
        if (!gly) continue;
        // Empty glyphs such as a space only advance the pen.
        if (gly->w > 0 && gly->h > 0) {
          const float x0 = static_cast<float>(pen + gly->left), y0 = static_cast<float>(baseline - gly->top);
          appendQuad(g.textXY, x0, y0, x0 + gly->w, y0 + gly->h);
          // Texture coordinates are the glyph's rectangle over the atlas size: x 64 and width 8 in
          // a 256-wide atlas give u from 0.25 to 0.28125.
          const float u0 = static_cast<float>(gly->x) / atlas.width, v0 = static_cast<float>(gly->y) / atlas.height;
          const float u1 = static_cast<float>(gly->x + gly->w) / atlas.width;
          const float v1 = static_cast<float>(gly->y + gly->h) / atlas.height;
          appendQuad(g.textUV, u0, v0, u1, v1);
          // One RGBA colour for each of the quad's six vertices.
          for (int k = 0; k < 6; ++k)
            for (std::uint8_t ch8 : {c.r, c.g, c.b, std::uint8_t{255}}) g.textRGBA.push_back(ch8);
        }
        pen += gly->advance;
      }
    }
    g.textReady = true;
  }
  SavedGl saved;
  // The layout is in picture pixels. When scaled, the target is the picture-sized off-screen
  // frame; otherwise the window has the picture's size.
  glViewport(0, 0, picture_.w, picture_.h);
  glMatrixMode(GL_PROJECTION);
  // y runs downwards, matching the layout's coordinates.
  glOrtho(0, picture_.w, picture_.h, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Black at alpha 1 − 40/256 = 0.84375 leaves 40/256 ≈ 0.16 of the picture, about a sixth.
  glColor4f(0, 0, 0, 1.0f - kDimFactor / 256.0f);
  glRectf(0, 0, static_cast<float>(picture_.w), static_cast<float>(picture_.h));
  if (g.textReady && !g.textXY.empty()) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, g.atlasTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, g.textXY.data());
    glTexCoordPointer(2, GL_FLOAT, 0, g.textUV.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, g.textRGBA.data());
    // Two floats per vertex.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(g.textXY.size() / 2));
  }
}

void Comforts::present() {
  // Marks go under the overlay and into the frame before it is blitted or swapped.
  flushMarks();
  if (helpShown()) drawHelpGl();

  // Scaled with an off-screen frame: the window is cleared black for the bars, and the picture is
  // blitted into the letterbox.
  if (plan_.scaled && gl_->fbo) {
    Gl& g = *gl_;
    // A scissor or colour mask left by the edition would clip the clear and the blit.
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    g.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    g.bindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
    const Rect r = letterbox(plan_.size, picture_);
    // With r.y 10 and r.h 1060 in a 1080-high window, bottom is 1080 − 10 − 1060 = 10.
    const int bottom = plan_.size.h - r.y - r.h;  // OpenGL counts rows from the bottom
    // Linear filtering smooths the scaled picture.
    g.blitFramebuffer(0, 0, picture_.w, picture_.h, r.x, bottom, r.x + r.w, bottom + r.h, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // The pushed draw buffer is the off-screen frame's: restored with the
    // window bound, it would be refused (and some drivers then leave the
    // window without a buffer to draw into).
    g.bindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glPopAttrib();
    SDL_GL_SwapBuffers();
  } else {
    SDL_GL_SwapBuffers();
  }

  if (helpShown()) {
    // The picture behind stands still: no need to draw it faster than the screen.
    const Uint32 now = SDL_GetTicks();
    // Unsigned times: 5 ms since the last frame gives an 11 ms sleep, and 16 ms or more gives
    // none.
    if (now - lastPresent_ < kHelpFrameMs) SDL_Delay(kHelpFrameMs - (now - lastPresent_));
  }
  // Updated after every frame, so the first frame with help measures from the frame before it.
  lastPresent_ = SDL_GetTicks();
}

void Comforts::present2D() {
  // Does nothing until a 2-D openWindow has made both surfaces.
  if (!screen_ || !canvas_) return;
  SDL_Surface* source = canvas_;
  if (helpShown()) {
    // Over a copy: the edition's canvas keeps its picture for when help closes.
    if (!soft_->scratch)
      soft_->scratch = SDL_CreateRGBSurface(SDL_SWSURFACE, canvas_->w, canvas_->h, 32, canvas_->format->Rmask,
                                            canvas_->format->Gmask, canvas_->format->Bmask, 0);
    // If the copy cannot be made, the canvas is shown without help.
    if (soft_->scratch) {
      SDL_BlitSurface(canvas_, nullptr, soft_->scratch, nullptr);
      const Help& h = help();
      // If the lock fails, the copy is shown as it is, undimmed.
      if (SDL_LockSurface(soft_->scratch) == 0) {
        const PixelView v = viewOf(soft_->scratch);
        dim(v, kDimFactor);
        if (h.ok)
          for (const PlacedText& p : h.layout.texts) drawText(v, h.atlas, p.x, p.y, p.text, styleColour(p.style));
        SDL_UnlockSurface(soft_->scratch);
      }
      source = soft_->scratch;
    }
  }
  // Unscaled, a plain blit onto the screen.
  if (!plan_.scaled) {
    SDL_BlitSurface(source, nullptr, screen_, nullptr);
  } else if (is32(screen_) && screen_->format->Rshift == source->format->Rshift &&
             screen_->format->Gshift == source->format->Gshift && screen_->format->Bshift == source->format->Bshift) {
    // Same 32-bit layout: scaled straight into the locked screen, with no extra surface.
    if (SDL_LockSurface(screen_) == 0) {
      scaleLetterboxed(viewOf(source), viewOf(screen_));
      SDL_UnlockSurface(screen_);
    }
  } else {
    // Otherwise the picture is scaled into a 32-bit surface of the screen's size, remade when that
    // size changes, and SDL's blit converts it to the screen's format.
    if (soft_->scaledOut && (soft_->scaledOut->w != screen_->w || soft_->scaledOut->h != screen_->h)) {
      SDL_FreeSurface(soft_->scaledOut);
      soft_->scaledOut = nullptr;
    }
    if (!soft_->scaledOut)
      soft_->scaledOut = SDL_CreateRGBSurface(SDL_SWSURFACE, screen_->w, screen_->h, 32, source->format->Rmask,
                                              source->format->Gmask, source->format->Bmask, 0);
    if (soft_->scaledOut) {
      scaleLetterboxed(viewOf(source), viewOf(soft_->scaledOut));
      SDL_BlitSurface(soft_->scaledOut, nullptr, screen_, nullptr);
    }
  }
  SDL_Flip(screen_);
  if (helpShown()) {
    const Uint32 now = SDL_GetTicks();
    if (now - lastPresent_ < kHelpFrameMs) SDL_Delay(kHelpFrameMs - (now - lastPresent_));
  }
  lastPresent_ = SDL_GetTicks();
}

// ---------------------------------------------------------------------------
// Marks

void Comforts::setMarksOn(bool on) {
  // The settings are written only when the choice actually changes.
  if (on != choices_.marks()) choices_.setMarks(on);
}

void Comforts::drawMark3D(const std::string& colourName, float x, float y, float z, float radius) {
  // markShapeFor's result decides; a None shape draws nothing.
  if (marksOn()) drawMark3D(markShapeFor(colourName), x, y, z, radius);
}
void Comforts::drawMark2D(const std::string& colourName, float x, float y, float radius) {
  if (marksOn()) drawMark2D(markShapeFor(colourName), x, y, radius);
}

void Comforts::drawMark3D(MarkShape shape, float x, float y, float z, float radius) {
  // `!(radius > 0)` also turns away a NaN radius.
  if (!marksOn() || shape == MarkShape::None || !(radius > 0)) return;
  float mv[16], proj[16];
  GLint vp[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, vp);
  // The centre in eye space, divided by w in case the model-view is projective.
  const Vec4 c = mul(mv, {x, y, z, 1});
  if (c.w == 0) return;
  const Vec4 ce{c.x / c.w, c.y / c.w, c.z / c.w, 1};
  // The model-view's own scale (a glScale before the bubbles are drawn).
  auto colLen = [&](int k) { return std::sqrt(mv[k] * mv[k] + mv[k + 1] * mv[k + 1] + mv[k + 2] * mv[k + 2]); };
  // The model-view's scale is the average length of its three axis columns: after glScalef(2, 2,
  // 2), r is twice the radius.
  const float r = radius * (colLen(0) + colLen(4) + colLen(8)) / 3;
  // The mark lies in a plane facing the screen, so it is drawn undistorted and
  // upright, just in front of the bubble's nearest point: the bubble itself
  // never hides it, a bubble in front of it does. It sits on the line of
  // sight through the bubble's centre and is sized to look as it would there.
  const bool perspective = proj[11] != 0;
  // The viewer is on the +z side for every usual projection; one that keeps
  // eye z as depth (the identity, or glOrtho with near beyond far) puts it on
  // the -z side.
  const float toViewer = !perspective && proj[10] > 0 ? -1.0f : 1.0f;
  // 2 % beyond the bubble's surface, towards the viewer.
  const float zFront = ce.z + toViewer * r * 1.02f;
  float k = 1;
  if (perspective) {
    if (ce.z >= 0 || zFront >= 0) return;  // behind the eye, or the eye inside the bubble
    // The mark slides along the line of sight, and its size shrinks by the same factor to look as
    // it would at the centre. A centre at z −60 with r 1 gives zFront −58.98 and k ≈ 0.983.
    k = zFront / ce.z;
  }
  // The first mark after a flush fixes the viewport for all marks until the next flush.
  if (gl_->marks.empty()) std::copy(vp, vp + 4, gl_->markViewport);
  queueMark(gl_->marks, proj, vp, {ce.x * k, ce.y * k, zFront, 1}, r * kMarkToRadius * k, kMarkLeastHalfPixels,
            shape, false);
}

void Comforts::drawMark2D(MarkShape shape, float x, float y, float radius) {
  // A flat mark at z 0, scaled by the model-view's x and y columns only and drawn without a depth
  // test.
  if (!marksOn() || shape == MarkShape::None || !(radius > 0)) return;
  float mv[16], proj[16];
  GLint vp[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, vp);
  const Vec4 c = mul(mv, {x, y, 0, 1});
  if (c.w == 0) return;
  auto colLen = [&](int k) { return std::sqrt(mv[k] * mv[k] + mv[k + 1] * mv[k + 1]); };
  const float r = radius * (colLen(0) + colLen(4)) / 2;
  if (gl_->marks.empty()) std::copy(vp, vp + 4, gl_->markViewport);
  queueMark(gl_->marks, proj, vp, {c.x / c.w, c.y / c.w, c.z / c.w, 1}, r * kMarkToRadius, kMarkLeastHalfPixels,
            shape, true);
}

namespace {

void queueMark(std::vector<QueuedMark>& out, const float* proj, const GLint* vp, Vec4 eye, float half,
               float leastPixels, MarkShape shape, bool overAll) {
  const Vec4 u{1, 0, 0, 0}, v{0, 1, 0, 0};
  QueuedMark m;
  // The centre in clip space; w ≤ 0 means it lies behind the eye.
  m.centre = mul(proj, eye);
  if (m.centre.w <= 0) return;  // behind the eye
  // Eye x and y directions in clip space (w 0 inputs), which become the mark's half-axes.
  Vec4 pu = mul(proj, u), pv = mul(proj, v);
  // Upright and unmirrored on the screen whatever way the projection runs
  // (a 2-D screen's projection often counts y downwards).
  auto negated = [](Vec4 p) { return Vec4{-p.x, -p.y, -p.z, -p.w}; };
  // The sign of d(x/w) along pu at the centre. If moving along +u goes left on screen, the axis is
  // flipped; v is flipped the same way when it runs downwards.
  if (pu.x * m.centre.w - m.centre.x * pu.w < 0) pu = negated(pu);
  if (pv.y * m.centre.w - m.centre.y * pv.w < 0) pv = negated(pv);
  // How many pixels half the mark spans; small marks grow to stay readable.
  const Vec4 edge{m.centre.x + pu.x * half, m.centre.y + pu.y * half, 0, m.centre.w + pu.w * half};
  float pixels = 0;
  if (edge.w > 0)
    pixels = std::fabs(edge.x / edge.w - m.centre.x / m.centre.w) * static_cast<float>(vp[2]) / 2;
  // Scales up to the minimum: a mark spanning 3 pixels, with leastPixels 6, gets half doubled.
  if (pixels > 0 && pixels < leastPixels) half *= leastPixels / pixels;
  m.axisU = {pu.x * half, pu.y * half, pu.z * half, pu.w * half};
  m.axisV = {pv.x * half, pv.y * half, pv.z * half, pv.w * half};
  // NDC depth, used only to order marks in flushMarks.
  m.depth = m.centre.z / m.centre.w;  // grows away from the viewer, whichever way eye z runs
  m.shape = shape;
  m.overAll = overAll;
  out.push_back(m);
}

}  // namespace

void Comforts::flushMarks() {
  Gl& g = *gl_;
  if (g.marks.empty()) return;
  // Far marks first (where two overlap, the nearer shows), marks over
  // everything last.
  std::stable_sort(g.marks.begin(), g.marks.end(), [](const QueuedMark& a, const QueuedMark& b) {
    if (a.overAll != b.overAll) return b.overAll;
    return a.depth > b.depth;
  });
  // Each mark is one square of the shapes' picture.
  const float reach = (kMarkCell / 2.0f) / kMarkCellUnit;
  const float cellUV = 1.0f / kMarkAtlasCells;
  g.markXYZW.clear();
  g.markUV.clear();
  GLsizei nDepth = 0;
  for (const QueuedMark& m : g.marks) {
    // The shape's index in the atlas, read row by row with kMarkAtlasCells cells per row; None
    // never reaches here.
    const int k = static_cast<int>(m.shape) - 1;
    const float u0 = (k % kMarkAtlasCells) * cellUV, v0 = (k / kMarkAtlasCells) * cellUV;
    // Corners counter-clockwise from the bottom left; the picture's rows run
    // downwards, so its top row goes to the top of the mark.
    const float corners[4][4] = {{-1, -1, u0, v0 + cellUV},
                                 {1, -1, u0 + cellUV, v0 + cellUV},
                                 {1, 1, u0 + cellUV, v0},
                                 {-1, 1, u0, v0}};
    for (const auto& c : corners) {
      const float a = c[0] * reach, b = c[1] * reach;
      // Corners are computed in clip space, which is linear, so GL does the perspective divide per
      // corner and the mark keeps its screen-facing shape.
      g.markXYZW.insert(g.markXYZW.end(), {m.centre.x + a * m.axisU.x + b * m.axisV.x,
                                           m.centre.y + a * m.axisU.y + b * m.axisV.y,
                                           m.centre.z + a * m.axisU.z + b * m.axisV.z,
                                           m.centre.w + a * m.axisU.w + b * m.axisV.w});
      g.markUV.insert(g.markUV.end(), {c[2], c[3]});
    }
    // Depth-tested marks sort first, so their vertices are a prefix of the arrays, nDepth long.
    if (!m.overAll) nDepth += 4;
  }
  // The queue is cleared now; the vertex arrays hold everything the draws below need.
  g.marks.clear();

  // With identity matrices, the clip coordinates reach GL unchanged.
  SavedGl saved;
  // Made once per context, with every mip level markAtlas gives.
  if (!g.markTexture) {
    glGenTextures(1, &g.markTexture);
    glBindTexture(GL_TEXTURE_2D, g.markTexture);
    const std::vector<MarkAtlasLevel> levels = markAtlas();
    for (size_t level = 0; level < levels.size(); ++level)
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_LUMINANCE_ALPHA, levels[level].size,
                   levels[level].size, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, levels[level].greyAlpha.data());
    // The top level is the last one uploaded, so the mip chain counts as complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // The viewport of queue time, since the edition may have changed it since; SavedGl restores it
  // afterwards.
  glViewport(g.markViewport[0], g.markViewport[1], g.markViewport[2], g.markViewport[3]);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g.markTexture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the picture's grey is premultiplied
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glVertexPointer(4, GL_FLOAT, 0, g.markXYZW.data());
  glTexCoordPointer(2, GL_FLOAT, 0, g.markUV.data());
  const GLsizei total = static_cast<GLsizei>(g.markXYZW.size() / 4);
  // LEQUAL with depth writes off: scene objects in front hide a mark, and the far-to-near order
  // decides where marks overlap.
  if (nDepth > 0) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDrawArrays(GL_QUADS, 0, nDepth);
  }
  if (total > nDepth) {
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_QUADS, nDepth, total - nDepth);
  }
}

void Comforts::drawMarkSurface(SDL_Surface* surface, const std::string& colourName, int cx, int cy, int radius) {
  if (marksOn()) drawMarkSurface(surface, markShapeFor(colourName), cx, cy, radius);
}

void Comforts::drawMarkSurface(SDL_Surface* surface, MarkShape shape, int cx, int cy, int radius) {
  if (!marksOn() || !surface || shape == MarkShape::None || radius <= 0) return;
  // Pixel marks grow to at least kMarkLeastHalfPixels, as GL marks do.
  const float half = std::max(radius * kMarkToRadius, kMarkLeastHalfPixels);
  const auto key = std::make_pair(shape, static_cast<int>(std::lround(half * 4)));
  auto it = soft_->markCache.find(key);
  // Each shape and size is rasterised once at the origin and kept. The copy below is moved to (cx,
  // cy), so the cached raster stays at the origin.
  if (it == soft_->markCache.end()) it = soft_->markCache.emplace(key, rasteriseMark(shape, 0, 0, half)).first;
  MarkRaster m = it->second;
  m.x0 += cx;
  m.y0 += cy;
  // Another depth draws one pixel at a time, thresholded: outline coverage of 128 or more is
  // drawn, white where the fill is at least 128 and rim grey elsewhere, with no blending.
  if (surface->format->BitsPerPixel != 32) {
    // Rare: a 2-D screen of another depth; whole pixels through SDL.
    for (int j = 0; j < m.h; ++j)
      for (int i = 0; i < m.w; ++i) {
        const size_t k = static_cast<size_t>(j) * m.w + i;
        if (m.outline[k] < 128) continue;
        SDL_Rect px{static_cast<Sint16>(m.x0 + i), static_cast<Sint16>(m.y0 + j), 1, 1};
        const Uint8 c = m.fill[k] >= 128 ? 255 : kMarkRimGrey;
        SDL_FillRect(surface, &px, SDL_MapRGB(surface->format, c, c, c));
      }
    return;
  }
  // If the lock fails, nothing is drawn.
  if (SDL_LockSurface(surface) != 0) return;
  drawMark(viewOf(surface), m);
  SDL_UnlockSurface(surface);
}

}  // namespace comforts
