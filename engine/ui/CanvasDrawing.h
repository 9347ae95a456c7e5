#pragma once

namespace Engine {

// Draws every shown root canvas, bottom first, into the renderer's overlay; layouts must be current.
// While nothing the drawing reads changed since the last frame and nothing drawn animates, the last
// frame's quads are handed over again without a walk over the canvases.
void DrawCanvases();

}  // namespace Engine
