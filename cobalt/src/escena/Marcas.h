// Colour marks (F3): a symbol on every bubble the player must tell apart, the
// same symbol for the same colour in every Glintara game. The scene asks for
// one where it draws such a bubble; the comforts queue them and draw them all
// at once (flushMarks) before the head-up display.
#pragma once

namespace comforts {
class Comforts;
}

// The comforts that draw the marks; null (the default) draws none.
void usarMarcas(comforts::Comforts* c);

// A mark on a bubble of colour code `color` centred at (x, y, z) of the
// current model-view, of that radius. Nothing while marks are off.
void marcarBurbuja(int color, float x, float y, float z, float radio);
