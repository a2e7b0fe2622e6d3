#pragma once

namespace garnet {

// The level editor screen; whatever ends it, the grid is written to
// "nivel0.xml".
void editorNiveles();

}  // namespace garnet
