#include "game/track/WeaponRing.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"
#include "game/core/GeneralFormat.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(WeaponRing);

void WeaponRing::Reflect(Engine::Reflector& r) {
    r.Field("m_Stick", m_Stick);
    r.Field("m_Canvas", m_Canvas);
    r.Field("m_TypeText", m_TypeText);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_Value", m_Value);
    r.Field("m_Type", m_Type);
}

void WeaponRing::Start() { m_RunnerShooterController = FindRunnerShooterController(); }

// A ring can be filled before its Start has taken the controller.
RunnerShooterController* WeaponRing::Controller() {
    if (!m_RunnerShooterController) m_RunnerShooterController = FindRunnerShooterController();
    return m_RunnerShooterController.Get();
}

void WeaponRing::FirstOpen() {
    if (m_Stick) m_Stick->SetActive(true);
    if (m_Canvas) m_Canvas->SetActive(true);
    if (m_TypeText) m_TypeText->SetText(m_Type != 0 ? "RANGE" : "RATE");
    UpdateGateElements();
    CheckWorst();
}

void WeaponRing::UpdateGateElements() {
    RunnerShooterController* controller = Controller();
    const float shown = m_Value + (controller ? controller->m_ShootData.m_Buff : 0.0f);
    if (m_ValueText)
        m_ValueText->SetText((shown >= 0 ? "+" : "") + Core::Data::GeneralFormat::Apply(shown, 4));
}

// Ties never replace the recorded ring; a lone ring of its type records itself.
void WeaponRing::CheckWorst() {
    RunnerShooterController* controller = Controller();
    if (!controller) return;
    Engine::Ref<WeaponRing>& worst = m_Type == 0 ? controller->worstFireRate : controller->worstRange;
    for (const auto& ring : controller->m_CurrentRings) {
        if (!ring || ring->m_Type != m_Type) continue;
        if (m_Value < ring->m_Value || !worst)
            if (!worst || worst->m_Value > m_Value) worst = this;
    }
}

}  // namespace Corvane::Game
