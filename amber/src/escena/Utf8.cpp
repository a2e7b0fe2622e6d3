#include "Utf8.h"

namespace {

// Byte classes.
enum : unsigned char {
  ASCII,    // 00..7F
  CONT_80,  // 80..8F
  CONT_90,  // 90..9F
  CONT_A0,  // A0..BF
  MALO,     // C0, C1, F5..FF
  DOS,      // C2..DF
  TRES_E0,  // E0: next byte A0..BF (no overlong)
  TRES,     // E1..EC, EE, EF
  TRES_ED,  // ED: next byte 80..9F (no surrogates)
  CUATRO_F0,  // F0: next byte 90..BF (no overlong)
  CUATRO,     // F1..F3
  CUATRO_F4,  // F4: next byte 80..8F (nothing above U+10FFFF)
  CLASES
};

unsigned char clase(unsigned char b) {
  if (b < 0x80) return ASCII;
  if (b < 0x90) return CONT_80;
  if (b < 0xA0) return CONT_90;
  if (b < 0xC0) return CONT_A0;
  if (b < 0xC2) return MALO;
  if (b < 0xE0) return DOS;
  if (b == 0xE0) return TRES_E0;
  if (b == 0xED) return TRES_ED;
  if (b < 0xF0) return TRES;
  if (b == 0xF0) return CUATRO_F0;
  if (b < 0xF4) return CUATRO;
  if (b == 0xF4) return CUATRO_F4;
  return MALO;
}

// States: 0 between characters; 1, 2, 3 continuation bytes still wanted
// (any); 4 after E0, 5 after ED, 6 after F0, 7 after F4 (a restricted first
// continuation). R: the byte does not fit.
const int R = -1;
const signed char kSiguiente[8][CLASES] = {
    //  ASC C80 C90 CA0 MAL DOS E0  TRE ED  F0  CUA F4
    {0, R, R, R, R, 1, 4, 2, 5, 6, 3, 7},  // 0
    {R, 0, 0, 0, R, R, R, R, R, R, R, R},  // 1
    {R, 1, 1, 1, R, R, R, R, R, R, R, R},  // 2
    {R, 2, 2, 2, R, R, R, R, R, R, R, R},  // 3
    {R, R, R, 1, R, R, R, R, R, R, R, R},  // 4: E0 A0..BF
    {R, 1, 1, R, R, R, R, R, R, R, R, R},  // 5: ED 80..9F
    {R, R, 2, 2, R, R, R, R, R, R, R, R},  // 6: F0 90..BF
    {R, 2, R, R, R, R, R, R, R, R, R, R},  // 7: F4 80..8F
};

// Bits of a lead byte that belong to the value, by class.
const unsigned char kMascaraInicial[CLASES] = {0x7F, 0, 0, 0, 0, 0x1F, 0x0F, 0x0F, 0x0F,
                                               0x07, 0x07, 0x07};

}  // namespace

bool DecodificadorUtf8::empujar(unsigned char byte, std::uint32_t& codigo) {
  const unsigned char c = clase(byte);
  int siguiente = kSiguiente[estado_][c];
  if (siguiente == R && estado_ != 0) {
    // The sequence was cut short: drop it and read this byte afresh.
    estado_ = 0;
    siguiente = kSiguiente[0][c];
  }
  if (siguiente == R) return false;
  valor_ = estado_ == 0 ? (byte & kMascaraInicial[c]) : ((valor_ << 6) | (byte & 0x3Fu));
  estado_ = siguiente;
  if (estado_ != 0) return false;
  codigo = valor_;
  return true;
}

std::vector<std::uint32_t> decodificarUtf8(const char* texto, std::size_t largo) {
  std::vector<std::uint32_t> v;
  DecodificadorUtf8 d;
  std::uint32_t c;
  for (std::size_t i = 0; i < largo; ++i) {
    if (d.empujar(static_cast<unsigned char>(texto[i]), c)) v.push_back(c);
  }
  return v;
}
