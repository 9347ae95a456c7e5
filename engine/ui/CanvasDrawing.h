#pragma once

namespace Engine {

// Draws every shown root canvas, bottom first, into the renderer's overlay; layouts must be current.
// Once a frame has gone by in which nothing the drawing reads changed and nothing drawn animates, the
// kept quads are handed over again without a walk over the canvases until something changes.
void DrawCanvases();

}  // namespace Engine
