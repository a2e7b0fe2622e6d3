// What happened on one board since the shell last asked: the shots fired, the
// rebounds, the shots that came to rest, each group that burst and each lot of
// bubbles that fell, and how the board finished. The rules only count; the
// sound room beside the scene decides what each one sounds like.
#pragma once

#include <vector>

struct Sucesos {
  int disparos = 0;              // shots that left the launcher
  int rebotes = 0;               // rebounds from a side wall
  int pegadas = 0;               // shots that came to rest (grid or ceiling)
  std::vector<int> estallidos;   // bubbles of each group that burst
  std::vector<int> caidas;       // bubbles of each lot that fell
  bool gano = false;             // the board was emptied
  bool perdio = false;           // a bubble came to rest in the losing row
};
