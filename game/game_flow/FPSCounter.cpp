/*
 * Counts frames and unscaled seconds side by side, and each time the interval has passed turns
 * them into one rounded reading and clears both.
 */
#include "game/game_flow/FPSCounter.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include <cmath>

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(FPSCounter);

void FPSCounter::Reflect(Engine::Reflector& r) {
    r.Field("m_Text", m_Text);
    r.Field("m_RefreshInterval", m_RefreshInterval);
}

void FPSCounter::OnEnable() {
    m_Frames = 0;
    m_Elapsed = 0;
}

void FPSCounter::Update() {
    ++m_Frames;
    m_Elapsed += Engine::Time::unscaledDeltaTime();
    // The second test prevents a division by zero when the interval is 0 or less.
    if (m_Elapsed < m_RefreshInterval || m_Elapsed <= 0) return;
    // 30 frames in 0.5 seconds give 60.
    const long fps = std::lround(static_cast<float>(m_Frames) / m_Elapsed);
    if (m_Text) m_Text->SetText(std::to_string(fps) + " FPS");
    m_Frames = 0;
    m_Elapsed = 0;
}

}  // namespace Corvane::Managers
