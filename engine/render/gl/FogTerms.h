#pragma once
#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"

namespace Engine::Render {

// Every fog mode as the shader's one branch-free form (a, b, e, f): the visibility at distance d is
// clamp(a d + b, 0, 1) * exp2(-e d - (f d)^2). Software rasterisers run both sides of a branch, so a
// switch on the mode would cost every mode's maths on every pixel.
Vec4 FogTerms(const FogSettings& fog);

}  // namespace Engine::Render
