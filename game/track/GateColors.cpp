/*
 * Picks a gate's colour from the sign of a number and writes it to renderers through one shader
 * property.
 */
#include "game/track/GateColors.h"
#include "engine/render/Renderer.h"

namespace Corvane::Game {

namespace {
const char* const kBaseColor = "_BaseColor";
}

Engine::Color GateColors::ColorBySign(float x, const DefaultGatePreset::TypeParameters& p) {
    if (x > 0) return p.m_PositiveColor;
    if (x < 0) return p.m_NegativeColor;
    // Reached at exactly zero, which is neither good nor bad.
    return p.m_NotrColor;
}

void GateColors::Paint(Engine::Renderer* renderer, Engine::Color color) {
    if (renderer) renderer->SetColor(kBaseColor, color);
}

void GateColors::Tint(Engine::Renderer* plane, Engine::Color color) {
    // The alpha passed in is dropped in favour of kPlaneAlpha.
    Paint(plane, Engine::Color(color.r, color.g, color.b, kPlaneAlpha));
}

}  // namespace Corvane::Game
