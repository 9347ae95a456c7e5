/*
 * Pops the difference when a hit changes a track object's number. The owner's damage callback only
 * raises m_Hit; LateUpdate then compares the label or health with the last reading. Each new
 * reading is stored, hit or not, so the next hit is measured from the latest number.
 */
#include "game/track/HitNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"
#include "game/feedbacks/NumberPops.h"
#include "game/track/Interactable.h"
#include "game/track/ModuleDamageable.h"
#include <cstdlib>
#include <string>
#include <utility>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(HitNumber);

namespace {
// The first number in a label's text ("+1.5", "-3", "12"), if there is one.
std::optional<float> NumberIn(const std::string& text) {
    const size_t start = text.find_first_of("+-.0123456789");
    if (start == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text.c_str() + start, &end);
    // A lone "+" is found by the search but converts to nothing.
    if (end == text.c_str() + start) return std::nullopt;
    return value;
}
}  // namespace

void HitNumber::Reflect(Engine::Reflector& r) { r.Field("m_Label", m_Label); }

void HitNumber::OnEnable() {
    m_Owner = gameObject()->GetComponentInParent<Interactable>();
    // The base Damage invokes this callback only while the owner's damage module is in use;
    // otherwise no hit is noted here.
    if (Interactable* owner = m_Owner.Get()) owner->OnDamageAction.Add(this, [this](float) { m_Hit = true; });
    m_SeenText = m_Label ? m_Label->text() : std::string();
    m_SeenHealth = Health();
    m_Hit = false;
}

void HitNumber::OnDisable() {
    if (Interactable* owner = m_Owner.Get()) owner->OnDamageAction.RemoveLast(this);
}

std::optional<float> HitNumber::Health() const {
    const Interactable* owner = m_Owner.Get();
    const ModuleDamageable* health = owner ? owner->m_ModuleDamageable.Get() : nullptr;
    if (!health || health->m_HealhType == ModuleDamageable::HealthType::Infinity) return std::nullopt;
    return health->m_Health;
}

// Compared once the frame's hits have all landed, whichever order the owner's listeners ran in.
void HitNumber::LateUpdate() {
    // Cleared each frame, so a hit that changed nothing cannot claim a later change.
    const bool hit = std::exchange(m_Hit, false);
    if (const Engine::TextLabel* label = m_Label.Get()) {
        if (label->text() == m_SeenText) return;
        const std::optional<float> before = NumberIn(m_SeenText);
        m_SeenText = label->text();
        if (hit) PopChange(before, NumberIn(m_SeenText));
        return;
    }
    const std::optional<float> now = Health();
    if (now == m_SeenHealth) return;
    const std::optional<float> before = std::exchange(m_SeenHealth, now);
    if (hit) PopChange(before, now);
}

// From "+3" to "+4.5" pops 1.5. If either side has no number, as with a blanked label, nothing
// pops.
void HitNumber::PopChange(std::optional<float> before, std::optional<float> after) const {
    Feedbacks::NumberPops* pops = Feedbacks::NumberPops::Instance();
    if (before && after && pops) pops->Pop(m_Owner->m_LastHitPoint, *after - *before);
}

}  // namespace Corvane::Game
