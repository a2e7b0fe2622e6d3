/*
 * Draws dolomite's 3D scene with fixed-function OpenGL. iniciarEscena sets the projection and
 * builds two shared display lists, a low sphere for balls and a hexagon outline for cells. Their
 * handles live at file level, and 0 means not built. liberarEscena deletes both and resets the
 * handles. Each frame, drawFrame places the camera and lets the level call back into a PintorGL
 * for every cell, ball, arrow, floor line and frame. It then flushes the colour marks, draws the
 * panel and finally applies the settings the next frame will use.
 */
#include "Escena.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>

#include "Comforts.h"
#include "Marco.h"
#include "Panel.h"

namespace dolomite {

namespace {

GLuint listaEsfera = 0;
GLuint listaHexagono = 0;

const GLfloat BLANCO[4] = {1, 1, 1, 1};

// Pushing and popping the matrix keeps one placement from adding to the next.
void listaEn(Vector3 p, GLuint lista) {
  glPushMatrix();
  glTranslatef(p.x, p.y, p.z);
  glCallList(lista);
  glPopMatrix();
}

class PintorGL : public Pintor {
 public:
  // Marks are kept only when they are switched on at construction; a new painter is built each
  // frame, so a change of the switch shows on the next frame.
  PintorGL(const MarcoGL* marco, GLuint ladrillo, comforts::Comforts* marcas)
      : marco_(marco), ladrillo_(ladrillo), marcas_(marcas && marcas->marksOn() ? marcas : nullptr) {}

  void celda(const Celda& c) override {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, BLANCO);
    listaEn(c.centre, listaHexagono);
  }

  void bola(const Bola& b) override {
    const Color c = b.colour();
    const GLfloat material[4] = {c.r, c.g, c.b, 1};
    glColor3f(c.r, c.g, c.b);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    listaEn(b.position, listaEsfera);
    // The colour's name gives the mark's shape.
    if (marcas_)
      marcas_->drawMark3D(nombreDeColor(c), b.position.x, b.position.y, b.position.z, RADIO_BOLA);
  }

  void flecha(const Flecha& f) override {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, BLANCO);
    glPushMatrix();
    glTranslatef(f.position.x, f.position.y, f.position.z);
    // Turning about -z makes a positive angle turn the arrow clockwise as seen from +z.
    glRotatef(f.angle, 0, 0, -1);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 0, 1);
    // The tip is 0.75 along the arrow, and the base is 0.5 wide through the pivot point.
    glVertex3f(0, 0.75f, 0);
    glVertex3f(-0.25f, 0, 0);
    glVertex3f(0.25f, 0, 0);
    glEnd();
    glPopMatrix();
  }

  void suelo(const Suelo& s) override {
    // Lit like the rest of the board: the arrow's white material, just set,
    // takes the light's colour.
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    glVertex3f(-1.5f, s.y, 0);
    glVertex3f(1.5f, s.y, 0);
    glEnd();
  }

  void marco() override {
    if (!marco_) return;
    glPushMatrix();
    glTranslatef(0, -1, 0);
    marco_->draw(ladrillo_);
    glPopMatrix();
  }

 private:
  const MarcoGL* marco_;
  GLuint ladrillo_;
  comforts::Comforts* marcas_;
};

}  // namespace

void iniciarEscena() {
  glViewport(0, 0, ANCHO, ALTO);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 4.0 / 3.0, 0.1, 500);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 0);

  if (!listaEsfera) {
    listaEsfera = glGenLists(1);
    glNewList(listaEsfera, GL_COMPILE);
    glutSolidSphere(RADIO_BOLA, 6, 6);
    glEndList();
  }
  if (!listaHexagono) {
    // A corner points up. The outline carries no normal of its own: it is
    // lit with the one the previous drawing left.
    const float size = TechoH::TAMANO;
    listaHexagono = glGenLists(1);
    glNewList(listaHexagono, GL_COMPILE);
    glBegin(GL_LINES);
    for (int k = 0; k < 6; ++k) {
      // Steps of 60 degrees, with sine on x and cosine on y: k = 0 gives (0, size), the corner
      // pointing up, and k = 5 closes the outline back on it.
      const float a0 = float(k) * 60 * 3.1415927f / 180, a1 = float(k + 1) * 60 * 3.1415927f / 180;
      glVertex3f(std::sin(a0) * size, std::cos(a0) * size, 0);
      glVertex3f(std::sin(a1) * size, std::cos(a1) * size, 0);
    }
    glEnd();
    glEndList();
  }
}

void liberarEscena() {
  if (listaEsfera) glDeleteLists(listaEsfera, 1);
  if (listaHexagono) glDeleteLists(listaHexagono, 1);
  // Zeroed so that a later iniciarEscena builds the lists again.
  listaEsfera = listaHexagono = 0;
}

void drawFrame(const Escena& e) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // gluLookAt multiplies the current matrix, so it has to start from identity.
  glLoadIdentity();
  const Vector3 eye = e.camera->eye();
  gluLookAt(eye.x, eye.y, eye.z, 0, 0, 0, 0, 1, 0);

  PintorGL pintor(e.marco, e.brickTexture, e.marcas);
  glPushMatrix();
  e.level->draw(pintor);
  glPopMatrix();
  // Before the panel: its messages clear the picture, marks included.
  if (e.marcas) e.marcas->flushMarks();

  if (e.panel) {
    const Level& l = *e.level;
    e.panel->draw(nombreDeColor(l.reserva.current()->colour()), l.levelNumber, l.points,
                  l.state == Level::WON, l.state == Level::LOST, *e.ajustes);
  }
  // Set after the drawing, these switches take effect on the next frame's level.
  applySettings(*e.ajustes);
}

void applySettings(const Ajustes& a) {
  if (a.texturesOn)
    glEnable(GL_TEXTURE_2D);
  else
    glDisable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT_AND_BACK, a.wireframeOn ? GL_LINE : GL_FILL);
  glShadeModel(a.flatShading ? GL_FLAT : GL_SMOOTH);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightfv(GL_LIGHT0, GL_POSITION, a.lightPosition);
  // For a non-negative index, 3 wraps back to 0 and 4 to 1.
  const float* c = COLORES_LUZ[a.lightColourIndex % 3];
  const GLfloat color[4] = {c[0], c[1], c[2], 1};
  const GLfloat ambient[4] = {c[0], c[1], c[2], 0.2f};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, color);
  glLightfv(GL_LIGHT0, GL_SPECULAR, color);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
}

}  // namespace dolomite
