/*
 * Runs a gate whose number is shot up by bullets and cashed in when the runner passes. A hit goes
 * through Damage to IncreaseValue, which moves m_Value and redraws labels and colours. Passing
 * reads that same m_Value once and hands it to GateCollect as a change to the runner's shot.
 */
#include "game/track/GateDefault.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/game_flow/LevelManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateCollect.h"
#include "game/track/GateColors.h"
#include "game/track/GateTexts.h"
#include <cmath>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(GateDefault);

void GateDefault::Reflect(Engine::Reflector& r) {
    Gate::Reflect(r);
    r.Field("m_GateType", m_GateType);
    r.Field("m_Value", m_Value);
    r.Field("m_IncreaseMultiplier", m_IncreaseMultiplier);
    r.Field("m_Preset", m_Preset);
    r.Field("m_TypeText", m_TypeText);
    r.Field("m_IncreaseMultiplierText", m_IncreaseMultiplierText);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_RendererTops", m_RendererTops);
    r.Field("m_RendererFrames", m_RendererFrames);
}

void GateDefault::Start() { UpdateGateElements(); }

void GateDefault::OnValidate() {
    Gate::OnValidate();
    // Waits for both labels, so a half-wired gate is not redrawn while it is being edited.
    if (m_TypeText && m_ValueText) UpdateGateElements();
}

std::string GateDefault::GetOperation() { return GateTexts::GetOperation(m_Value); }

void GateDefault::UpdateGateElements() {
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(m_GateType) : nullptr;
    if (!p) return;
    if (m_TypeText) m_TypeText->SetText(p->m_Title);
    if (m_IncreaseMultiplierText)
        m_IncreaseMultiplierText->SetText(GateTexts::Number(m_IncreaseMultiplier, GateTexts::kDefaultGateDigits));
    // The label shows m_Value scaled by m_IndicatorMultiplier, so the number on the gate can
    // differ from the stored one.
    if (m_ValueText)
        m_ValueText->SetText(GetOperation() +
                             GateTexts::Number(m_Value * p->m_IndicatorMultiplier, GateTexts::kDefaultGateDigits));
    // Tops follow the sign of the per-hit step and frames the sign of the value: a gate at -3 that
    // gains 1 a hit has positive tops on a negative frame.
    GateColors::Paint(m_RendererTops, GateColors::ColorBySign(m_IncreaseMultiplier, *p));
    GateColors::Paint(m_RendererFrames, GateColors::ColorBySign(m_Value, *p));
}

// The lock obstacle in front of a locked gate is what stops its bullets.
void GateDefault::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Gate::Damage(bullet, hitPoint);
    bullet->Deactive();
    IncreaseValue();
}

void GateDefault::IncreaseValue() {
    // Hits can carry the value across zero: from -2 with a step of 1, three hits give 1 and the
    // frame goes from negative through neutral to positive.
    m_Value += m_IncreaseMultiplier;
    UpdateGateElements();
}

void GateDefault::OnInteraction(Engine::Collider& other) {
    Gate::OnInteraction(other);
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(m_GateType) : nullptr;
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    Runner* runner = level ? level->m_Runner.Get() : nullptr;
    RunnerShooterController* controller = runner ? runner->m_RunnerShooterController.Get() : nullptr;
    // Without a preset record or a controller the shot stays unchanged, though Gate's own handling
    // has already run.
    if (!p || !controller) return;
    ShootData& shot = controller->m_ShootData;
    // Size and direction travel apart: a value of -4 with a collect multiplier of 0.5 gives an
    // amount of 2 and the lowering flag set.
    const float amount = std::fabs(m_Value * p->m_CollectMultiplier);
    GateCollect::Apply(shot, m_GateType, m_Value < 0, amount);
}

}  // namespace Corvane::Game
