// A small scene that uses every part of the comforts module the way an edition
// does: lit, textured spheres from a display list, a sphere that circles on
// game time, a palette in an orthographic strip, the help overlay, marks, full
// screen and mapped clicks. The end-to-end test drives it under Xvfb.
//
//   comforts_demo [--size WxH] [--2d] [--measure [--marks N]]
//
// Standard error gets one line per event the demo itself receives ("key down
// space", "key up space", "click 1 320 240"), so a test sees what got through.
// --2d draws a plain SDL surface instead of OpenGL; --measure prints the cost
// of N marks (150) and of present() at the window's own size, then ends.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Comforts.h"
#include "DisplayCheck.h"
#include "Settings.h"

namespace {

// Each text is a Spanish and English pair, with Spanish as the language. The single help screen
// lists the keys that main itself handles.
const comforts::KeyTable kKeys{
    comforts::Language::Spanish,
    {"Una prueba: no se gana ni se pierde; las esferas esperan tus clics.",
     "A test: nothing is won or lost; the spheres wait for your clicks."},
    {{{"Escena", "Scene"},
      {{{"Flechas", "Arrows"}, {"giran la cámara", "turn the camera"}},
       {"Z/X", {"acercan y alejan la cámara", "zoom in and out"}},
       {"W", {"modo alambre sí/no", "wire frame on/off"}},
       {{"clic", "click"}, {"marca el punto (se ve en la salida de errores)", "marks the point (printed on standard error)"}},
       {{"Q o Escape", "Q or Escape"}, {"sale", "quits"}}}}}};

// colour is the name passed to each drawMark call. x and y are scene units, which draw2D turns
// into pixels at 60 per unit.
struct Ball {
  const char* colour;
  float r, g, b;
  float x, y;
};
const Ball kBalls[] = {{"rojo", 0.9f, 0.1f, 0.1f, -2.2f, 1.1f},    {"verde", 0.1f, 0.8f, 0.2f, 0, 1.1f},
                       {"azul", 0.15f, 0.3f, 1.0f, 2.2f, 1.1f},    {"amarillo", 0.95f, 0.9f, 0.1f, -2.2f, -1.1f},
                       {"celeste", 0.1f, 0.9f, 0.95f, 0, -1.1f},   {"blanco", 0.95f, 0.95f, 0.95f, 2.2f, -1.1f}};
constexpr float kRadius = 1.0f;

struct Camera {
  float yaw = 0, pitch = 15, distance = 9;
};

// A 64 x 64 RGB checkerboard of 8-pixel squares. The floor's texture coordinates of 0 to 4 repeat
// it four times each way.
GLuint makeChecker() {
  std::vector<unsigned char> px(64 * 64 * 3);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool dark = ((x / 8) + (y / 8)) % 2;
      unsigned char* p = &px[(y * 64 + x) * 3];
      p[0] = dark ? 60 : 200;
      p[1] = dark ? 40 : 170;
      p[2] = dark ? 30 : 120;
    }
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The rows are tightly packed bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  return t;
}

// The sphere is compiled into a display list once. The quadric can be deleted afterwards because
// the list holds the geometry.
GLuint makeSphereList() {
  const GLuint list = glGenLists(1);
  GLUquadric* q = gluNewQuadric();
  gluQuadricNormals(q, GLU_SMOOTH);
  glNewList(list, GL_COMPILE);
  gluSphere(q, kRadius, 24, 16);
  glEndList();
  gluDeleteQuadric(q);
  return list;
}

struct Scene {
  int w, h;
  Camera cam;
  bool wire = false;
  GLuint checker = 0, sphere = 0;
  int clickX = -1, clickY = -1;
};

// Needs a current OpenGL context. Colour material makes glColor set the ambient and diffuse
// colour, so each ball takes its own colour under the light.
void setUpGl(Scene& s) {
  glViewport(0, 0, s.w, s.h);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  const GLfloat spec[] = {0.6f, 0.6f, 0.6f, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, spec);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 30);
  s.checker = makeChecker();
  s.sphere = makeSphereList();
}

// What the marks must leave as they found it.
struct GlState {
  GLboolean lighting, texturing, blend, depthTest, depthMask;
  GLint polygonMode[2], texture, matrixMode, viewport[4];
  GLfloat colour[4], modelview[16];

  // Reads every field from the current OpenGL context; operator== compares them all exactly.
  static GlState now() {
    GlState g{};
    g.lighting = glIsEnabled(GL_LIGHTING);
    g.texturing = glIsEnabled(GL_TEXTURE_2D);
    g.blend = glIsEnabled(GL_BLEND);
    g.depthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &g.depthMask);
    glGetIntegerv(GL_POLYGON_MODE, g.polygonMode);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &g.texture);
    glGetIntegerv(GL_MATRIX_MODE, &g.matrixMode);
    glGetIntegerv(GL_VIEWPORT, g.viewport);
    glGetFloatv(GL_CURRENT_COLOR, g.colour);
    glGetFloatv(GL_MODELVIEW_MATRIX, g.modelview);
    return g;
  }
  bool operator==(const GlState& o) const {
    return lighting == o.lighting && texturing == o.texturing && blend == o.blend && depthTest == o.depthTest &&
           depthMask == o.depthMask && std::equal(polygonMode, polygonMode + 2, o.polygonMode) &&
           texture == o.texture && matrixMode == o.matrixMode && std::equal(viewport, viewport + 4, o.viewport) &&
           std::equal(colour, colour + 4, o.colour) && std::equal(modelview, modelview + 16, o.modelview);
  }
};

void drawScene(Scene& s, comforts::Comforts& c, Uint32 gameMs) {
  glClearColor(0.08f, 0.1f, 0.18f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Sets up the perspective projection for the window's width-to-height ratio.
  gluPerspective(45, static_cast<double>(s.w) / s.h, 0.5, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GLfloat light[] = {3, 5, 8, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  // The camera moves back by distance, then pitches, then yaws, so the view turns about the
  // scene's origin.
  glTranslatef(0, 0, -s.cam.distance);
  glRotatef(s.cam.pitch, 1, 0, 0);
  glRotatef(s.cam.yaw, 0, 1, 0);
  glPolygonMode(GL_FRONT_AND_BACK, s.wire ? GL_LINE : GL_FILL);

  // The floor, textured.
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, s.checker);
  glColor3f(1, 1, 1);
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  glTexCoord2f(0, 0); glVertex3f(-5, -2.5f, 3);
  glTexCoord2f(4, 0); glVertex3f(5, -2.5f, 3);
  glTexCoord2f(4, 4); glVertex3f(5, -2.5f, -3);
  glTexCoord2f(0, 4); glVertex3f(-5, -2.5f, -3);
  glEnd();
  glDisable(GL_TEXTURE_2D);

  for (const Ball& b : kBalls) {
    glColor3f(b.r, b.g, b.b);
    glPushMatrix();
    glTranslatef(b.x, b.y, 0);
    glCallList(s.sphere);
    glPopMatrix();
    // Each ball's 3-D mark is queued at the ball's centre with the ball's radius; flushMarks draws
    // the queue.
    c.drawMark3D(b.colour, b.x, b.y, 0, kRadius);
  }
  // A grey sphere circling the others once every four game seconds: it stands
  // still while help shows.
  const float a = static_cast<float>(gameMs % 4000) / 4000.0f * 6.2831853f;
  glColor3f(0.6f, 0.6f, 0.6f);
  glPushMatrix();
  glTranslatef(3.6f * std::cos(a), 2.6f, 3.6f * std::sin(a) - 1);
  glScalef(0.4f, 0.4f, 0.4f);
  glCallList(s.sphere);
  glPopMatrix();
  // The state is taken just before flushing and compared just after. A difference is reported once
  // per run.
  const GlState before = GlState::now();
  c.flushMarks();
  static bool said = false;
  if (!(GlState::now() == before) && !said) {
    std::fprintf(stderr, "the marks changed the OpenGL state\n");
    said = true;
  }

  // The palette: a strip along the bottom in window pixels, marked in 2-D.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, s.w, s.h, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const float cell = 26;
  for (int i = 0; i < 6; ++i) {
    const Ball& b = kBalls[i];
    // At 640 x 480 the first cell spans x 8 to 34 and y 446 to 472, and each next cell starts 30
    // pixels further right.
    const float x = 8 + i * (cell + 4), y = s.h - cell - 8;
    glColor3f(b.r, b.g, b.b);
    glRectf(x, y, x + cell, y + cell);
    c.drawMark2D(b.colour, x + cell / 2, y + cell / 2, cell / 2);
  }
  if (s.clickX >= 0) {  // where the last click landed, in the demo's own pixels
    glColor3f(1, 0.3f, 1);
    glRectf(s.clickX - 3.0f, s.clickY - 3.0f, s.clickX + 4.0f, s.clickY + 4.0f);
  }
  // Draws the 2-D marks queued for the strip. Lighting and depth testing are turned back on for
  // the next frame's 3-D scene.
  c.flushMarks();
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}

// The software counterpart: balls are flat disks 40 pixels in radius, at 60 pixels per scene unit
// from the centre, with y flipped. For example, ball (-2.2, 1.1) at 640 x 480 lands at (188, 174).
void draw2D(SDL_Surface* canvas, comforts::Comforts& c, Uint32 gameMs, const Scene& s) {
  SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 20, 26, 46));
  for (const Ball& b : kBalls) {
    const int cx = static_cast<int>(s.w / 2 + b.x * 60), cy = static_cast<int>(s.h / 2 - b.y * 60);
    const int r = 40;
    for (int y = -r; y < r; ++y) {
      // Half the disk's width on this row, measured at the row's centre (y + 0.5).
      const int half = static_cast<int>(std::sqrt(static_cast<float>(r * r - (y + 0.5f) * (y + 0.5f))));
      SDL_Rect row{static_cast<Sint16>(cx - half), static_cast<Sint16>(cy + y), static_cast<Uint16>(2 * half), 1};
      SDL_FillRect(canvas, &row, SDL_MapRGB(canvas->format, static_cast<Uint8>(b.r * 255),
                                            static_cast<Uint8>(b.g * 255), static_cast<Uint8>(b.b * 255)));
    }
    c.drawMarkSurface(canvas, b.colour, cx, cy, r);
  }
  // Moves one pixel every 8 ms of game time and wraps at the window's width, so it too stops with
  // the game clock.
  const int x = static_cast<int>(gameMs / 8 % static_cast<Uint32>(s.w));
  SDL_Rect mover{static_cast<Sint16>(x), 20, 16, 16};
  SDL_FillRect(canvas, &mover, SDL_MapRGB(canvas->format, 160, 160, 160));
  if (s.clickX >= 0) {
    SDL_Rect dot{static_cast<Sint16>(s.clickX - 3), static_cast<Sint16>(s.clickY - 3), 7, 7};
    SDL_FillRect(canvas, &dot, SDL_MapRGB(canvas->format, 255, 80, 255));
  }
}

// Processor time of the whole process (the renderer's threads too): on a
// busy machine the wall clock also counts other programs' turns.
double cpuMillis(clockid_t which = CLOCK_PROCESS_CPUTIME_ID) {
  timespec t{};
  clock_gettime(which, &t);
  // The time in milliseconds, with nanosecond resolution kept as a fraction.
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // Takes the upper of the two middle values for an even count, and 0 for no samples.
  return v.empty() ? 0 : v[v.size() / 2];
}

// The cost of n marks (queued, batched, drawn, finished) and of present()
// against a bare buffer swap at the window's own size.
void measure(Scene& s, comforts::Comforts& c, int n) {
  // Runs 60 rounds. Each round first draws the scene and calls glFinish so earlier work is not
  // counted. queued covers only the drawMark3D calls. withMarks adds the flush and a finish.
  // ownThread counts this thread alone. empty times a glFinish with nothing pending, as a
  // baseline.
  c.setMarksOn(true);
  std::vector<double> withMarks, ownThread, queued, empty, viaPresent, viaSwap;
  for (int round = 0; round < 60; ++round) {
    drawScene(s, c, 0);
    glFinish();
    double t0 = cpuMillis();
    const double own0 = cpuMillis(CLOCK_THREAD_CPUTIME_ID);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, static_cast<double>(s.w) / s.h, 0.5, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -40);
    for (int i = 0; i < n; ++i)
      c.drawMark3D(kBalls[i % 6].colour, -14.0f + (i % 15) * 2.0f, -9.0f + (i / 15) * 2.0f, 0, 0.9f);
    queued.push_back(cpuMillis() - t0);
    c.flushMarks();
    glFinish();
    withMarks.push_back(cpuMillis() - t0);
    ownThread.push_back(cpuMillis(CLOCK_THREAD_CPUTIME_ID) - own0);
    t0 = cpuMillis();
    glFinish();
    empty.push_back(cpuMillis() - t0);

    drawScene(s, c, 0);
    glFinish();
    t0 = cpuMillis();
    // Odd rounds time present() and even rounds a bare swap, so each gets 30 samples from the same
    // scene.
    if (round % 2) {
      c.present();
      glFinish();
      viaPresent.push_back(cpuMillis() - t0);
    } else {
      SDL_GL_SwapBuffers();
      glFinish();
      viaSwap.push_back(cpuMillis() - t0);
    }
  }
  std::printf(
      "%d marks: %.3f ms of processor time, %.3f on the program's own thread, %.3f queueing (median of %zu; "
      "an empty glFinish %.3f ms)\n",
      n, median(withMarks), median(ownThread), median(queued), withMarks.size(), median(empty));
  std::printf("present() at the own size: %.3f ms, SDL_GL_SwapBuffers: %.3f ms (processor time)\n",
              median(viaPresent), median(viaSwap));
}

const char* keyName(SDLKey k) { return SDL_GetKeyName(k); }

}  // namespace

int main(int argc, char** argv) {
  int w = 640, h = 480;
  bool twoD = false, doMeasure = false;
  int marks = 150;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value is ignored when it comes last, and unknown arguments are
    // ignored.
    if (!std::strcmp(argv[i], "--size") && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &w, &h);
    else if (!std::strcmp(argv[i], "--2d")) twoD = true;
    else if (!std::strcmp(argv[i], "--measure")) doMeasure = true;
    else if (!std::strcmp(argv[i], "--marks") && i + 1 < argc) marks = std::atoi(argv[++i]);
  }
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    display::reportNoWindow("comforts_demo");
    return 1;
  }
  settings::Settings prefs = settings::Settings::loadDefault();
  comforts::Comforts c("demo", w, h, kKeys, prefs);
  // A clickX of -1 means no click yet, so nothing is drawn for it.
  Scene s{w, h, {}, false, 0, 0, -1, -1};
  c.onHome([&s] {
    s.cam = Camera{};
    std::fprintf(stderr, "camera home\n");
  });
  c.onSound([] { std::fprintf(stderr, "sound switched\n"); });
  SDL_WM_SetCaption("comforts demo", nullptr);
  // The flag chooses between a software surface and an OpenGL window; a null return means no
  // window.
  SDL_Surface* surface = c.openWindow(twoD ? SDL_SWSURFACE : SDL_OPENGL);
  if (!surface) {
    display::reportNoWindow("comforts_demo");
    SDL_Quit();
    return 1;
  }
  // The OpenGL setup runs only after openWindow, whose context it draws into.
  if (!twoD) setUpGl(s);
  // With --2d, --measure is ignored and the scene runs as usual.
  if (doMeasure && !twoD) {
    measure(s, c, marks);
    SDL_Quit();
    return 0;
  }

  bool running = true;
  comforts::Size shown = c.windowSize();
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Events that filterEvent takes are neither handled nor printed, so standard error shows
      // only what got through to the demo.
      if (c.filterEvent(e)) continue;
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_KEYDOWN:
          std::fprintf(stderr, "key down %s\n", keyName(e.key.keysym.sym));
          switch (e.key.keysym.sym) {
            case SDLK_q:
            case SDLK_ESCAPE: running = false; break;
            case SDLK_w: s.wire = !s.wire; break;
            case SDLK_LEFT: s.cam.yaw -= 10; break;
            case SDLK_RIGHT: s.cam.yaw += 10; break;
            case SDLK_UP: s.cam.pitch += 10; break;
            case SDLK_DOWN: s.cam.pitch -= 10; break;
            case SDLK_z: s.cam.distance = std::max(4.0f, s.cam.distance - 2); break;
            case SDLK_x: s.cam.distance = std::min(80.0f, s.cam.distance * 1.5f); break;
            default: break;
          }
          break;
        case SDL_KEYUP: std::fprintf(stderr, "key up %s\n", keyName(e.key.keysym.sym)); break;
        case SDL_MOUSEBUTTONDOWN:
          std::fprintf(stderr, "click %d %d %d\n", e.button.button, e.button.x, e.button.y);
          s.clickX = e.button.x;
          s.clickY = e.button.y;
          break;
        default: break;
      }
    }
    // Compares the window size every frame. After a change in OpenGL mode it reports whether the
    // checker texture and the sphere list still exist.
    if (c.windowSize() != shown) {
      // The window changed size (F11): the OpenGL context must have kept
      // what the program made in it.
      shown = c.windowSize();
      if (!twoD)
        std::fprintf(stderr, "%s after the switch to %d x %d\n",
                     glIsTexture(s.checker) && glIsList(s.sphere) ? "textures and lists kept" : "textures or lists lost",
                     shown.w, shown.h);
    }
    // Game time from the comforts clock rather than wall time, so the moving parts stop whenever
    // that clock stops.
    const Uint32 now = c.ticks();
    if (twoD) {
      draw2D(c.canvas(), c, now, s);
      c.present2D();
    } else {
      drawScene(s, c, now);
      c.present();
    }
    SDL_Delay(30);  // a test scene: no need to keep the processor busy
  }
  SDL_Quit();
  return 0;
}
