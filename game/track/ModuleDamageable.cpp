/*
 * Keeps an interactable's health and turns damage into feedback and, in the end, a break. Awake
 * sets the starting health by type. Each damage call then counts the hit, lowers the health if the
 * type asks for it, plays the feedback and tests for zero.
 */
#include "game/track/ModuleDamageable.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "game/track/Interactable.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ModuleDamageable);

namespace {
constexpr float kInfiniteHealth = 9999;
constexpr float kMostHealth = 99999;
}  // namespace

void ModuleDamageable::Reflect(Engine::Reflector& r) {
    BaseInteractableModule::Reflect(r);
    r.Field("m_HealhType", m_HealhType);
    r.Field("m_MaxHealth", m_MaxHealth);
    r.Field("m_MaxHitCount", m_MaxHitCount);
    r.Field("m_DamageFeedbacks", m_DamageFeedbacks);
    r.Field("m_BreakFeedbacks", m_BreakFeedbacks);
    r.Field("m_Health", m_Health);
    r.Field("m_DamageCount", m_DamageCount);
    r.Field("m_HealthDecreaseValue", m_HealthDecreaseValue);
}

void ModuleDamageable::Awake() { CalculateHealth(); }

void ModuleDamageable::CalculateHealth() {
    if (!m_UseModule) return;
    // HitCount matches neither branch, so its health keeps whatever value the owner wrote.
    if (m_HealhType == HealthType::Infinity) m_Health = kInfiniteHealth;
    else if (m_HealhType == HealthType::Health) m_Health = m_MaxHealth;
}

void ModuleDamageable::OnDamageAction(float damage) { Damage(damage); }

void ModuleDamageable::Damage(float damage) {
    if (!m_UseModule) return;
    m_DamageCount += 1;
    // With 100 health, 30 damage leaves 70; with 20 left, the same damage stops at 0 instead of
    // going negative.
    if (m_HealhType == HealthType::Health) m_Health = std::clamp(m_Health - damage, 0.0f, kMostHealth);
    if (m_DamageFeedbacks) m_DamageFeedbacks->PlayFeedbacks();
    // Tested for each type, so a HitCount owner must lower the health before this call for the hit
    // to count.
    if (m_Health <= 0) Break();
}

// Plays its feedback on every call; the interactable itself breaks only once.
void ModuleDamageable::Break() {
    if (Interactable* owner = interactable.Get()) owner->Break();
    if (m_BreakFeedbacks) m_BreakFeedbacks->PlayFeedbacks();
}

}  // namespace Corvane::Game
