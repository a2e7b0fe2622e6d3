// What every object of the frame does: draw itself with the current OpenGL
// state and advance by some game milliseconds.
#pragma once

class ObjetoDibujable {
 public:
  virtual void dibujar() = 0;
  virtual void actualizar(int ms) = 0;

 protected:
  // Objects are destroyed through their own class, never through this one.
  ~ObjetoDibujable() = default;
};
