// A player's score; never below 0 and never past the largest int.
#pragma once

class Score {
 public:
  Score() : puntaje(0), separacion(0.5f) {}
  virtual ~Score() = default;
  void AumentarPuntaje(long long n);
  int getPuntaje() const { return puntaje; }

  // Decimal digits from the least significant; {0} for a score of 0.
  static int digitos(int puntaje, int out[10]);

  int puntaje;
  float separacion;
};

// 2 to the power n as a score bonus, saturated so that huge bursts cannot overflow.
long long potenciaDeDos(int n);
