/*
 * Eases a displayed number towards the health of a damage module and writes it to a label.
 * Enabling looks up the interactable among the parents; each update then reads the module's health
 * afresh, so a hit needs no notice to reach the number.
 */
#include "game/track/InteractableHealthIndicator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"
#include "game/core/NumberPattern.h"
#include "game/track/Interactable.h"
#include "game/track/ModuleDamageable.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(InteractableHealthIndicator);

void InteractableHealthIndicator::Reflect(Engine::Reflector& r) {
    r.Field("m_LerpSpeed", m_LerpSpeed);
    r.Field("m_PretFix", m_PretFix);
    r.Field("m_PostFix", m_PostFix);
    r.Field("m_TxtValue", m_TxtValue);
    r.Field("m_CurrentValue", m_CurrentValue);
}

void InteractableHealthIndicator::OnEnable() { interactable = gameObject()->GetComponentInParent<Interactable>(); }

void InteractableHealthIndicator::Update() { UpdateElements(); }

void InteractableHealthIndicator::UpdateElements() {
    const Interactable* owner = interactable.Get();
    const ModuleDamageable* module = owner ? owner->m_ModuleDamageable.Get() : nullptr;
    if (!module) return;
    const float health = module->m_Health;
    // The step is a share of the remaining gap, clamped so a long frame lands on the health rather
    // than past it: at speed 3 and 0.1 s frames, 0 goes to 30 of 100, then to 51.
    m_CurrentValue += (health - m_CurrentValue) * std::clamp(Engine::Time::deltaTime() * m_LerpSpeed, 0.0f, 1.0f);
    if (Engine::TextLabel* label = m_TxtValue.Get())
        label->SetText(m_Shown.Text(m_CurrentValue, [](float value) { return Core::Data::NumberPattern::Apply(value, "0"); }));
}

}  // namespace Corvane::Game
