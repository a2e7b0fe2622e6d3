// UTF-8 to code points. Overlong forms, surrogates, values above U+10FFFF,
// stray continuation bytes and sequences cut short give no code point; the
// byte that cuts a sequence short starts afresh, so the text after a damaged
// character still comes through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class DecodificadorUtf8 {
 public:
  // Feeds one byte; true when it completes a code point (in `codigo`).
  bool empujar(unsigned char byte, std::uint32_t& codigo);
  // Forgets a sequence in progress (the end of the text).
  void reiniciar() { estado_ = 0; }

 private:
  int estado_ = 0;
  std::uint32_t valor_ = 0;
};

std::vector<std::uint32_t> decodificarUtf8(const char* texto, std::size_t largo);
