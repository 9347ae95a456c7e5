/*
 * Writes the run's damage, fire rate and range to their labels on every update. The values are
 * read straight from the controller's ShootData, so a change there needs no notification to appear
 * here. Each label goes through its own ShownNumber with OneDecimal as the formatter.
 */
#include "game/shooting/ShootInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include <cstdio>
#include <string>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ShootInfo);

namespace {
std::string OneDecimal(float value) {
    char buffer[32];
    // The size passed to snprintf bounds the write and leaves room for the terminator; 2.26
    // becomes "2.3".
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

void Show(const Engine::Ref<Engine::Text>& label, Core::Data::ShownNumber& shown, float value) {
    if (Engine::Text* text = label.Get()) text->SetText(shown.Text(value, OneDecimal));
}
}  // namespace

void ShootInfo::Reflect(Engine::Reflector& r) {
    r.Field("m_RunnerShooterController", m_RunnerShooterController);
    r.Field("m_DamageText", m_DamageText);
    r.Field("m_FireRateText", m_FireRateText);
    r.Field("m_RangeText", m_RangeText);
}

void ShootInfo::Update() {
    // On a screen the level's controller cannot be wired in advance; it is taken once a level has one.
    if (!m_RunnerShooterController) m_RunnerShooterController = FindRunnerShooterController();
    const RunnerShooterController* controller = m_RunnerShooterController.Get();
    // Until a level supplies a controller, the labels keep the text they have.
    if (!controller) return;
    Show(m_DamageText, m_ShownDamage, controller->m_ShootData.m_Damage);
    Show(m_FireRateText, m_ShownFireRate, controller->m_ShootData.m_FireRate);
    Show(m_RangeText, m_ShownRange, controller->m_ShootData.m_Range);
}

}  // namespace Corvane::Game
