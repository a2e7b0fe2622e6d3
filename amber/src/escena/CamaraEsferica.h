// The camera that orbits the board's centre at a distance, and the lens
// flare it draws in front of everything from a light source fixed on the
// screen.
#pragma once

struct Punto3 {
  float x, y, z;
};

class CamaraEsferica {
 public:
  CamaraEsferica(float radio, float x, float y, float z);
  virtual ~CamaraEsferica() = default;

  // Asks for the eye in the direction of (x, y, z) from the target, at the
  // current radius. A request at the target itself keeps the direction.
  void fijarOjo(float x, float y, float z);
  Punto3 ojo() const;
  // The view: gluLookAt from the eye to the target, y up.
  void mirar() const;

  // Lens flare, after the scene: reads the view direction and leaves the
  // identity (eye coordinates) in the modelview; draws the flare unless its
  // source is outside the last frustum or hidden behind something drawn;
  // computes the frustum for the next frame.
  void cargarTexturasDestello();
  void prepararDestello();
  void dibujarDestello();
  void calcularFrustum();

  Punto3 objetivo;
  float radio;
  float puntoPedido[3];
  float desplazamiento[3];  // eye - objetivo
  Punto3 fuenteLuz;
  Punto3 posicion{0, 0, 0};
  float vista[3] = {0, 0, -1};
  float anguloY = 0, anguloX = 0;
  float planos[6][4] = {};
  unsigned int texturaEstrias = 0, texturaHalo = 0, texturaBrilloDuro = 0,
               texturaBrilloGrande = 0;

 private:
  bool fuenteOculta() const;
  void elemento(unsigned int textura, const float color[4], Punto3 p, float tam) const;
};

// One element of the flare: its place along the line from the source (k 0)
// through the view's centre (k 1), picture, colour and half size.
struct ElementoDestello {
  float k;
  enum Textura { BRILLO_GRANDE, ESTRIAS, BRILLO_DURO, HALO } textura;
  float color[4];
  float tam;
};
extern const ElementoDestello kElementosDestello[16];

// The six planes (a, b, c, d) of the frustum of a clip matrix (projection
// times modelview, column-major), normalised; left, right, bottom, top,
// near, far.
void planosDelFrustum(const float clip[16], float planos[6][4]);
// True when p lies a unit or more outside one of the planes.
bool fueraDelFrustum(const float planos[6][4], const Punto3& p);
