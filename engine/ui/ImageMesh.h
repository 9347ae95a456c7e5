#pragma once
#include "engine/ui/UIMesh.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Image geometry in the rect's space (y up), textured with the whole sprite.
void BuildSimple(UIMesh& mesh, const Rect& rect);
// Nine cells: the border (left, bottom, right, top) keeps its size, in rect units, and shrinks in
// proportion when the rect is smaller; `uvBorder` is the same border as fractions of the sprite.
void BuildSliced(UIMesh& mesh, const Rect& rect, Vec4 border, Vec4 uvBorder);
// The part of the rect a fill amount 0..1 covers. The origin is where the fill starts: Horizontal 0 left,
// 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left. A radial fill sweeps around the centre, clockwise or
// not, so the angle it covers is amount x 360 degrees.
void BuildFilled(UIMesh& mesh, const Rect& rect, FillMethod method, int origin, float amount, bool clockwise);
// The largest rect of the sprite's aspect inside `rect`, placed by the pivot.
Rect FitAspect(const Rect& rect, Vec2 spriteSize, Vec2 pivot);

}  // namespace Engine
