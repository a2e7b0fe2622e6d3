/*
 * Parses 3DS bytes as a tree of chunks, each headed by a little-endian 16-bit id and a 32-bit
 * length that includes its own 6-byte header. Lector walks them with a stack of parent ends: it
 * descends into container chunks, reads the object name and the vertex, face and mapping lists
 * into the Destino arrays, and skips every other chunk. Faults downgrade the result and may stop
 * the walk. Afterwards, faces that name unread vertices are dropped. leerArchivo loads a whole
 * file for this walk, and calcularNormales derives vertex normals from the stored triangles.
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Modelo3ds.h"

namespace model3ds {

namespace {

enum : std::uint16_t {
  kPrincipal = 0x4D4D,
  kEditor = 0x3D3D,
  kObjeto = 0x4000,
  kMalla = 0x4100,
  kVertices = 0x4110,
  kCaras = 0x4120,
  kMapeo = 0x4140,
};

// Every chunk header holds 2 bytes of id and 4 bytes of length.
const std::size_t kCabecera = 6;

// Little-endian: byte 0 is the low byte.
std::uint16_t u16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Reinterprets the four bytes as the platform's float bit pattern; memcpy avoids reading a
// uint32_t through a float pointer.
float f32(const unsigned char* p) {
  const std::uint32_t bits = u32(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// A float truncated to int; values beyond int's range saturate instead of
// being undefined.
int truncar(float f) {
  // 2147483648 is 2^31, the first float value above INT_MAX.
  if (f >= 2147483648.0f) return INT_MAX;
  if (f <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

class Lector {
 public:
  Lector(const unsigned char* datos, std::size_t tam, const Destino& d)
      : datos_(datos), tam_(tam), d_(d) {}

  Resultado leer() {
    // Ends of the chunks we are inside of; a chunk's sub-chunks are read
    // until its end, then its parent's reading goes on.
    std::vector<std::size_t> fines{tam_};
    std::size_t pos = 0;
    // limite_ drops to a parent's end when a child overruns it, so the walk ends once that
    // parent's remaining bytes are read.
    while (!parar_ && pos < limite_) {
      while (fines.size() > 1 && pos >= fines.back()) fines.pop_back();
      const std::size_t fin = fines.back();
      // Only the outermost end, tam_, is never popped; reaching it ends the walk.
      if (pos >= fin) break;
      // Example: a 4-byte tail after the last chunk cannot hold a header, so the walk stops there
      // and treats it as damage.
      if (fin - pos < kCabecera) {
        danado(pos, "the data ends inside a chunk header");
        break;
      }
      const std::uint16_t id = u16(datos_ + pos);
      const std::uint32_t largo = u32(datos_ + pos + 2);
      if (d_.traza) {
        std::fprintf(d_.traza, "ChunkID: %x\n", id);
        std::fprintf(d_.traza, "ChunkLength: %x\n", largo);
      }
      // A length below 6 would leave pos stuck or moving backwards, so the walk ends here.
      if (largo < kCabecera) {
        danado(pos, "a chunk length is shorter than its header");
        break;
      }
      std::size_t finTrozo;
      // fin - pos cannot underflow, because pos < fin was checked above.
      if (largo > fin - pos) {
        // Typically a truncated file: read what is there, then stop.
        avisar(pos, "a chunk runs past the end of its parent or of the file");
        finTrozo = fin;
        limite_ = fin;
      } else {
        finTrozo = pos + largo;
      }
      const std::size_t cuerpo = pos + kCabecera;
      // Containers are entered: for a 0x4D4D chunk of length 100 at byte 0, end 100 is pushed and
      // reading resumes at byte 6 with its first child.
      switch (id) {
        case kPrincipal:
        case kEditor:
        case kMalla:
          fines.push_back(finTrozo);
          pos = cuerpo;
          break;
        case kObjeto:
          // An object chunk's body starts with its name, and its children follow the terminating
          // zero.
          pos = leerNombre(cuerpo, finTrozo);
          fines.push_back(finTrozo);
          break;
        case kVertices:
        case kCaras:
        case kMapeo:
          // The list is followed by its own sub-chunks (face materials,
          // smoothing groups), read like any others.
          pos = leerLista(id, cuerpo, finTrozo);
          // Fallo returns at once and skips the face cleanup below.
          if (resultado_ == Resultado::Fallo) return resultado_;
          // Pushed after the entries, so only the sub-chunks that follow the list up to finTrozo
          // are walked inside it.
          fines.push_back(finTrozo);
          break;
        default:
          // Any other id is skipped whole by its length, children included.
          pos = finTrozo;
          break;
      }
    }
    // Runs for Completo and Parcial alike, so even a walk stopped halfway leaves faces that index
    // only read vertices.
    descartarCarasSueltas();
    return resultado_;
  }

 private:
  // Only the first fault is reported; what follows it is not trusted.
  void avisar(std::size_t pos, const char* que) {
    // Only the first fault prints, because resultado_ is no longer Completo after it; later faults
    // just keep Parcial.
    if (resultado_ == Resultado::Completo && d_.avisos) {
      std::fprintf(d_.avisos, "3DS: %s (byte %zu); keeping what was read before it\n", que, pos);
    }
    resultado_ = Resultado::Parcial;
  }

  void danado(std::size_t pos, const char* que) {
    avisar(pos, que);
    // parar_ ends the outer loop at its next test.
    parar_ = true;
  }

  // The name runs to a zero byte; the first 20 bytes are kept, with the zero
  // when it fits. Returns where the object's sub-chunks begin.
  std::size_t leerNombre(std::size_t p, std::size_t fin) {
    // Example: a 25-byte name fills all 20 slots with no terminator; an 8-byte name gets its zero
    // at index 8.
    int n = 0;
    while (p < fin && datos_[p] != 0) {
      if (n < 20) d_.nombre[n++] = static_cast<char>(datos_[p]);
      ++p;
    }
    if (n < 20) d_.nombre[n] = '\0';
    // If no zero appears before the chunk's end, the walk stops and keeps what was already read.
    if (p >= fin) {
      danado(p, "an object name has no end");
      return fin;
    }
    return p + 1;
  }

  // Reads one list chunk's entries; returns where its sub-chunks begin.
  std::size_t leerLista(std::uint16_t id, std::size_t p, std::size_t fin) {
    // Two bytes are needed for the 16-bit entry count.
    if (fin - p < 2) {
      danado(p, "a list chunk has no count");
      return fin;
    }
    const int cuenta = u16(datos_ + p);
    p += 2;
    // Vertices are three floats (12 bytes). Faces are three 16-bit indices plus a 16-bit flags
    // word, and mapping pairs are two floats; both take 8 bytes.
    const std::size_t tamEntrada = id == kVertices ? 12 : 8;
    if (d_.traza) {
      if (id == kVertices) std::fprintf(d_.traza, "Number of vertices: %d\n", cuenta);
      if (id == kCaras) std::fprintf(d_.traza, "Number of polygons: %d\n", cuenta);
    }
    // Mapping lists never fail this way. Like vertex and face lists when excesoFalla is false,
    // they are cut to capacity below.
    if (id != kMapeo && cuenta > d_.capacidad && d_.excesoFalla) {
      if (d_.avisos) {
        std::fprintf(d_.avisos, "3DS: a list of %d entries is longer than %d\n", cuenta,
                     d_.capacidad);
      }
      resultado_ = Resultado::Fallo;
      return fin;
    }
    // Example: count 10, capacity 4 and 50 body bytes of 8-byte entries give presentes 6,
    // incompleta true and leer 4; with capacity 60000, leer would be 6.
    const std::size_t presentes = (fin - p) / tamEntrada;
    const bool incompleta = presentes < static_cast<std::size_t>(cuenta);
    int leer = cuenta < d_.capacidad ? cuenta : d_.capacidad;
    if (incompleta && presentes < static_cast<std::size_t>(leer)) leer = static_cast<int>(presentes);

    for (int i = 0; i < leer; ++i) {
      // The offset stays inside the chunk, because leer never exceeds presentes when entries are
      // missing.
      const unsigned char* e = datos_ + p + i * tamEntrada;
      if (id == kVertices) {
        static const char* const kEje[3] = {"x", "y", "z"};
        for (int k = 0; k < 3; ++k) {
          const float v = f32(e + 4 * k);
          d_.vertices[i][k] = v;
          if (d_.traza) std::fprintf(d_.traza, "Vertices list %s: %f\n", kEje[k], v);
          // maximo starts at 0 from vaciar and is only ever raised, so a mesh with only negative
          // coordinates leaves it at 0.
          if (v > static_cast<float>(*d_.maximo)) *d_.maximo = truncar(v);
        }
      } else if (id == kCaras) {
        static const char* const kPunto[3] = {"a", "b", "c"};
        int* cara = d_.poligonos[i];
        cara[0] = cara[1] = cara[2] = 0;
        for (int k = 0; k < 3; ++k) {
          cara[k] = u16(e + 2 * k);
          if (d_.traza) std::fprintf(d_.traza, "Polygon point %s: %d\n", kPunto[k], cara[k]);
        }
        if (d_.traza) std::fprintf(d_.traza, "Face flags: %x\n", u16(e + 6));
      } else {
        // The mapping count is not stored anywhere; entries past the read count keep the zeros
        // vaciar left.
        d_.mapeo[i][0] = f32(e);
        d_.mapeo[i][1] = f32(e + 4);
        if (d_.traza) {
          std::fprintf(d_.traza, "Mapping list u: %f\n", d_.mapeo[i][0]);
          std::fprintf(d_.traza, "Mapping list v: %f\n", d_.mapeo[i][1]);
        }
      }
    }
    // The counts record what was stored, not what the file claims, so they never exceed capacity.
    if (id == kVertices) *d_.numVertices = leer;
    if (id == kCaras) *d_.numPoligonos = leer;
    if (incompleta) {
      danado(p, "a list holds fewer entries than its count");
      return fin;
    }
    // With every entry present, the skip covers all cuenta entries, including those past capacity
    // that were not stored, so the trailing sub-chunks line up.
    return p + static_cast<std::size_t>(cuenta) * tamEntrada;
  }

  // A face whose vertex was never read cannot be drawn or lit.
  void descartarCarasSueltas() {
    // Compacts the surviving faces toward the front in their original order. Example: with 3
    // vertices, faces (0,1,2), (0,1,5), (1,2,0) become (0,1,2), (1,2,0) and numPoligonos becomes
    // 2.
    int quedan = 0;
    const int nv = *d_.numVertices;
    for (int i = 0; i < *d_.numPoligonos; ++i) {
      const int* c = d_.poligonos[i];
      if (c[0] < nv && c[1] < nv && c[2] < nv) {
        if (quedan != i) std::memcpy(d_.poligonos[quedan], c, sizeof(int) * 3);
        ++quedan;
      }
    }
    if (quedan != *d_.numPoligonos) {
      if (d_.avisos) {
        std::fprintf(d_.avisos, "3DS: %d faces refer to vertices that were not read; dropped\n",
                     *d_.numPoligonos - quedan);
      }
      *d_.numPoligonos = quedan;
      // Dropped faces turn Completo into Parcial; their warning prints even after an earlier fault
      // was already reported.
      if (resultado_ == Resultado::Completo) resultado_ = Resultado::Parcial;
    }
  }

  const unsigned char* datos_;
  std::size_t tam_;
  // Refers to the caller's Destino, which must outlive the Lector; leerTrozos keeps it alive for
  // the whole read.
  const Destino& d_;
  Resultado resultado_ = Resultado::Completo;
  // Initialised from tam_, which is declared above it and so is set first.
  std::size_t limite_ = tam_;  // nothing at or past this is read
  bool parar_ = false;
};

void normalizar(float v[3]) {
  float largo = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero instead of being divided by zero, for example the normal of a
  // degenerate triangle.
  if (largo == 0.0f) largo = 1.0f;
  v[0] /= largo;
  v[1] /= largo;
  v[2] /= largo;
}

}  // namespace

Resultado leerTrozos(const unsigned char* datos, std::size_t tam, const Destino& d) {
  return Lector(datos, tam, d).leer();
}

Resultado leerArchivo(std::FILE* archivo, const Destino& d) {
  if (!archivo) return Resultado::Fallo;
  std::vector<unsigned char> datos;
  // The whole file is gathered in 64 KiB pieces, since chunk lengths can point anywhere ahead.
  unsigned char bloque[65536];
  std::size_t n;
  while ((n = std::fread(bloque, 1, sizeof bloque, archivo)) > 0) {
    datos.insert(datos.end(), bloque, bloque + n);
  }
  // The error flag must be read before fclose, which ends the stream.
  const bool error = std::ferror(archivo) != 0;
  std::fclose(archivo);
  Resultado r = leerTrozos(datos.data(), datos.size(), d);
  if (error) {
    if (d.avisos) std::fprintf(d.avisos, "3DS: the file could not be read to its end\n");
    // A read error makes whatever was parsed at most Parcial.
    if (r == Resultado::Completo) r = Resultado::Parcial;
  }
  return r;
}

void calcularNormales(const float (*v)[3], int numVertices, const int (*p)[3], int numPoligonos,
                      float (*normales)[3]) {
  // Guards the vector's size against a negative count.
  std::vector<int> usos(numVertices > 0 ? numVertices : 0, 0);
  for (int i = 0; i < numVertices; ++i) normales[i][0] = normales[i][1] = normales[i][2] = 0.0f;
  for (int t = 0; t < numPoligonos; ++t) {
    const int a = p[t][0], b = p[t][1], c = p[t][2];
    // Faces with out-of-range indices add nothing to any normal.
    if (a < 0 || b < 0 || c < 0 || a >= numVertices || b >= numVertices || c >= numVertices) {
      continue;
    }
    float e1[3], e2[3], n[3];
    for (int k = 0; k < 3; ++k) {
      e1[k] = v[b][k] - v[a][k];
      e2[k] = v[c][k] - v[a][k];
    }
    // Normalising the edges first does not change the direction of the cross product.
    normalizar(e1);
    normalizar(e2);
    n[0] = e1[1] * e2[2] - e1[2] * e2[1];
    n[1] = e1[2] * e2[0] - e1[0] * e2[2];
    n[2] = e1[0] * e2[1] - e1[1] * e2[0];
    // A degenerate triangle yields (0,0,0) but still counts in usos, which pulls its vertices'
    // averages toward zero.
    normalizar(n);
    for (int idx : {a, b, c}) {
      for (int k = 0; k < 3; ++k) normales[idx][k] += n[k];
      ++usos[idx];
    }
  }
  // Example: a vertex shared by unit normals (0,0,1) and (1,0,0) ends at (0.5,0,0.5), length about
  // 0.71, because the mean is not normalised again.
  for (int i = 0; i < numVertices; ++i) {
    if (usos[i] > 0) {
      for (int k = 0; k < 3; ++k) normales[i][k] /= static_cast<float>(usos[i]);
    }
  }
}

}  // namespace model3ds
