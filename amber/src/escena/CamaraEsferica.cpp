/*
 * Keeps the eye on a sphere of radius radio around objetivo, stored as the offset desplazamiento,
 * and draws a lens flare along the line from a fixed light source through a point ahead of the
 * view. Each frame needs this order: prepararDestello reads the view direction and rebuilds the
 * modelview from the camera's angles and position, dibujarDestello skips the flare when the source
 * is outside the planes stored earlier or behind drawn depth, and calcularFrustum stores new
 * planes. planosDelFrustum and fueraDelFrustum work on any clip matrix.
 */
#include "CamaraEsferica.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "Texturas.h"

// Colour alpha 1 on the first two makes the big glow and streaks the strongest elements.
const ElementoDestello kElementosDestello[16] = {
    {0.0f, ElementoDestello::BRILLO_GRANDE, {0.6f, 0.6f, 0.8f, 1.0f}, 16},
    {0.0f, ElementoDestello::ESTRIAS, {0.6f, 0.6f, 0.8f, 1.0f}, 16},
    {0.0f, ElementoDestello::BRILLO_DURO, {0.8f, 0.8f, 1.0f, 0.5f}, 3.5f},
    {0.1f, ElementoDestello::BRILLO_DURO, {0.9f, 0.6f, 0.4f, 0.5f}, 0.6f},
    {0.15f, ElementoDestello::HALO, {0.8f, 0.5f, 0.6f, 0.5f}, 1.7f},
    {0.175f, ElementoDestello::HALO, {0.9f, 0.2f, 0.1f, 0.5f}, 0.83f},
    {0.285f, ElementoDestello::HALO, {0.7f, 0.7f, 0.4f, 0.5f}, 1.6f},
    {0.2755f, ElementoDestello::BRILLO_DURO, {0.9f, 0.9f, 0.2f, 0.5f}, 0.8f},
    {0.4775f, ElementoDestello::BRILLO_DURO, {0.93f, 0.82f, 0.73f, 0.5f}, 1.0f},
    {0.49f, ElementoDestello::HALO, {0.7f, 0.6f, 0.5f, 0.5f}, 1.4f},
    {0.65f, ElementoDestello::BRILLO_DURO, {0.7f, 0.8f, 0.3f, 0.5f}, 1.8f},
    {0.63f, ElementoDestello::BRILLO_DURO, {0.4f, 0.3f, 0.2f, 0.5f}, 1.4f},
    {0.8f, ElementoDestello::HALO, {0.7f, 0.5f, 0.5f, 0.5f}, 1.4f},
    {0.7825f, ElementoDestello::BRILLO_DURO, {0.8f, 0.5f, 0.1f, 0.5f}, 0.6f},
    {1.0f, ElementoDestello::HALO, {0.5f, 0.5f, 0.7f, 0.5f}, 1.7f},
    {0.975f, ElementoDestello::BRILLO_DURO, {0.4f, 0.1f, 0.9f, 0.5f}, 2.0f},
};

// Until fijarOjo runs the eye sits at objetivo plus (0, 0, radio).
CamaraEsferica::CamaraEsferica(float radio, float x, float y, float z)
    : objetivo{x, y, z},
      radio(radio),
      puntoPedido{0, 0, 2 * z},
      desplazamiento{0, 0, radio},
      fuenteLuz{-5, 17, 0} {}

void CamaraEsferica::fijarOjo(float x, float y, float z) {
  puntoPedido[0] = x;
  puntoPedido[1] = y;
  puntoPedido[2] = z;
  const float dx = x - objetivo.x, dy = y - objetivo.y, dz = z - objetivo.z;
  const float largo = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The direction is normalised and scaled to radio: target at origin, request (3, 0, 4), radio 10
  // give offset (6, 0, 8).
  if (largo > 0) {
    desplazamiento[0] = dx / largo * radio;
    desplazamiento[1] = dy / largo * radio;
    desplazamiento[2] = dz / largo * radio;
  } else {
    // A request at the target rescales the old offset to the current radius; a zero old offset
    // stays zero.
    const float previo = std::sqrt(desplazamiento[0] * desplazamiento[0] +
                                   desplazamiento[1] * desplazamiento[1] +
                                   desplazamiento[2] * desplazamiento[2]);
    for (float& v : desplazamiento) v = previo > 0 ? v / previo * radio : 0;
  }
}

Punto3 CamaraEsferica::ojo() const {
  return {objetivo.x + desplazamiento[0], objetivo.y + desplazamiento[1],
          objetivo.z + desplazamiento[2]};
}

void CamaraEsferica::mirar() const {
  const Punto3 o = ojo();
  gluLookAt(o.x, o.y, o.z, objetivo.x, objetivo.y, objetivo.z, 0, 1, 0);
}

void CamaraEsferica::cargarTexturasDestello() {
  texturaBrilloDuro = cargarTextura("data/lens-flare/HardGlow2.bmp", true);
  texturaBrilloGrande = cargarTextura("data/lens-flare/BigGlow3.bmp", true);
  texturaHalo = cargarTextura("data/lens-flare/Halo3.bmp", true);
  texturaEstrias = cargarTextura("data/lens-flare/Streaks4.bmp", true);
}

void CamaraEsferica::prepararDestello() {
  // The view direction is the third column (m[8], m[9], m[10]) after these turns, with z negated.
  glRotatef(anguloY, 0, 1, 0);
  glRotatef(anguloX, 1, 0, 0);
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  vista[0] = m[8];
  vista[1] = m[9];
  vista[2] = -m[10];
  // Rebuilt from the identity: X then Y rotation, then the camera position undone.
  glLoadIdentity();
  glRotatef(anguloX, 1, 0, 0);
  glRotatef(anguloY, 0, 1, 0);
  glTranslatef(-posicion.x, -posicion.y, -posicion.z);
}

bool CamaraEsferica::fuenteOculta() const {
  GLdouble modelo[16], proyeccion[16];
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelo);
  glGetDoublev(GL_PROJECTION_MATRIX, proyeccion);
  glGetIntegerv(GL_VIEWPORT, vp);
  GLdouble wx, wy, wz;
  // A failed projection counts as visible.
  if (gluProject(fuenteLuz.x, fuenteLuz.y, fuenteLuz.z, modelo, proyeccion, vp, &wx, &wy, &wz) !=
      GL_TRUE) {
    return false;
  }
  const int px = static_cast<int>(std::floor(wx)), py = static_cast<int>(std::floor(wy));
  // Off the window there is no depth to compare with.
  if (px < vp[0] || py < vp[1] || px >= vp[0] + vp[2] || py >= vp[1] + vp[3]) return false;
  GLfloat profundidad = 1;
  // Hidden when the scene's stored depth at the source's pixel is nearer than the source's own
  // depth wz.
  glReadPixels(px, py, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &profundidad);
  return profundidad < wz;
}

void CamaraEsferica::elemento(unsigned int textura, const float color[4], Punto3 p,
                              float s) const {
  glPushMatrix();
  glTranslatef(p.x, p.y, p.z);
  // Undoing the view turns in reverse order makes the square face the viewer.
  glRotatef(-anguloY, 0, 1, 0);
  glRotatef(-anguloX, 1, 0, 0);
  glBindTexture(GL_TEXTURE_2D, textura);
  glColor4fv(color);
  // The corners repeat the point after the translation: each square lies
  // around (2 px, 2 py, pz), as the flare has always been drawn.
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(0, 0);
  glVertex2f(p.x - s, p.y - s);
  glTexCoord2f(0, 1);
  glVertex2f(p.x - s, p.y + s);
  glTexCoord2f(1, 0);
  glVertex2f(p.x + s, p.y - s);
  glTexCoord2f(1, 1);
  glVertex2f(p.x + s, p.y + s);
  glEnd();
  glPopMatrix();
}

void CamaraEsferica::dibujarDestello() {
  // The planes come from the previous calcularFrustum, so this test lags a frame.
  if (fueraDelFrustum(planos, fuenteLuz)) return;
  const float ax = posicion.x - fuenteLuz.x, ay = posicion.y - fuenteLuz.y,
              az = posicion.z - fuenteLuz.z;
  const float l1 = std::sqrt(ax * ax + ay * ay + az * az);
  // i lies along the view direction at the source's distance from the camera; d runs from the
  // source to i, so k 1 lands at i and k 0.5 halfway.
  const Punto3 i{posicion.x + vista[0] * l1, posicion.y + vista[1] * l1,
                 posicion.z + vista[2] * l1};
  float d[3] = {i.x - fuenteLuz.x, i.y - fuenteLuz.y, i.z - fuenteLuz.z};
  const float l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // When i coincides with the source, d stays zero and every element lands on the source.
  if (l > 0) {
    for (float& v : d) v /= l;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glDisable(GL_DEPTH_TEST);
  // The depth test is off for drawing, but the depth buffer the scene left is still read here.
  if (!fuenteOculta()) {
    // Indexed by the enum order, BRILLO_GRANDE, ESTRIAS, BRILLO_DURO, HALO as 0..3.
    const unsigned int texturas[4] = {texturaBrilloGrande, texturaEstrias, texturaBrilloDuro,
                                      texturaHalo};
    for (const ElementoDestello& e : kElementosDestello) {
      const Punto3 p{fuenteLuz.x + d[0] * l * e.k, fuenteLuz.y + d[1] * l * e.k,
                     fuenteLuz.z + d[2] * l * e.k};
      elemento(texturas[e.textura], e.color, p, e.tam);
    }
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

void CamaraEsferica::calcularFrustum() {
  float p[16], m[16], clip[16];
  glGetFloatv(GL_PROJECTION_MATRIX, p);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      // Column-major clip = projection times modelview: entry (r, c) sums p(r, k) times m(k, c).
      for (int k = 0; k < 4; ++k) s += p[k * 4 + r] * m[c * 4 + k];
      clip[c * 4 + r] = s;
    }
  }
  planosDelFrustum(clip, planos);
}

void planosDelFrustum(const float m[16], float planos[6][4]) {
  // Row i of the matrix is (m[i], m[4 + i], m[8 + i], m[12 + i]).
  auto fila = [&](int i, int k) { return m[k * 4 + i]; };
  for (int p = 0; p < 6; ++p) {
    // Row 3 plus then minus row 0 (left, right), row 1 (bottom, top), row 2 (near, far).
    const int eje = p / 2;
    const float signo = p % 2 == 0 ? 1.0f : -1.0f;
    for (int k = 0; k < 4; ++k) planos[p][k] = fila(3, k) + signo * fila(eje, k);
    const float largo = std::sqrt(planos[p][0] * planos[p][0] + planos[p][1] * planos[p][1] +
                                  planos[p][2] * planos[p][2]);
    if (largo > 0) {
      // After dividing by the normal's length the plane value is a distance, which fueraDelFrustum
      // compares with -1.
      for (int k = 0; k < 4; ++k) planos[p][k] /= largo;
    }
  }
}

bool fueraDelFrustum(const float planos[6][4], const Punto3& p) {
  for (int i = 0; i < 6; ++i) {
    // A point on a plane or less than a unit outside counts as inside.
    if (planos[i][0] * p.x + planos[i][1] * p.y + planos[i][2] * p.z + planos[i][3] <= -1) {
      return true;
    }
  }
  return false;
}
