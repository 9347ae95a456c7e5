/*
 * Scales and shifts a fill transform along x on each late update, so that its left end stays put
 * while its width follows a clamped share. Awake records the full width and left end from the
 * placed fill; LateUpdate derives scale and position from those two, so no error builds up between
 * frames.
 */
#include "game/track/PercentBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(PercentBar);

void PercentBar::Reflect(Engine::Reflector& r) { r.Field("m_Fill", m_Fill); }

void PercentBar::Awake() {
    Engine::Transform* fill = m_Fill.Get();
    if (!fill) return;
    m_FullWidth = fill->localScale().x;
    m_LeftEnd = fill->localPosition().x - m_FullWidth / 2;
}

float PercentBar::Percent() const {
    const Engine::Renderer* renderer = GetComponent<Engine::Renderer>();
    const float* percent = renderer ? renderer->overrides().FindFloat("_Percent") : nullptr;
    return percent ? std::clamp(*percent, 0.0f, 1.0f) : 1.0f;
}

void PercentBar::LateUpdate() {
    Engine::Transform* fill = m_Fill.Get();
    if (!fill) return;
    const float width = m_FullWidth * Percent();
    fill->gameObject()->SetActive(width > 0);
    Engine::Vec3 scale = fill->localScale();
    Engine::Vec3 position = fill->localPosition();
    scale.x = width;
    // The fill is treated as one unit wide and centred on its pivot: full width 2 at x 0 gives
    // left end -1, so a share of 0.25 makes the width 0.5 and the centre -0.75.
    position.x = m_LeftEnd + width / 2;
    fill->SetLocalScale(scale);
    fill->SetLocalPosition(position);
}

}  // namespace Corvane::Game
