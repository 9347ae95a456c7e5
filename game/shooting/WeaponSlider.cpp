/*
 * Drives the evolution bar from the runner's controller, which is looked up again on each update.
 * A change of the carried shooter starts a half-second evolving phase, during which the bar heads
 * for full before it settles on the new weapon's progress. The stored evolve data and isEvolving
 * link these steps from frame to frame.
 */
#include "game/shooting/WeaponSlider.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralFormat.h"
#include "game/core/Utilities.h"
#include "game/game_flow/GameManager.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(WeaponSlider);

namespace {
constexpr float kEvolveSeconds = 0.5f;

bool Playing() {
    const auto* manager = Managers::GameManager::Instance();
    return manager && manager->m_State == Managers::GameManager::State::Playing;
}
}  // namespace

void WeaponSlider::Reflect(Engine::Reflector& r) {
    r.Field("m_LerpSpeed", m_LerpSpeed);
    r.Field("m_CurrentImage", m_CurrentImage);
    r.Field("m_CurrentText", m_CurrentText);
    r.Field("m_NextImage", m_NextImage);
    r.Field("m_NextText", m_NextText);
    r.Field("m_Slider", m_Slider);
    r.Field("m_Sliderr", m_Sliderr);
    r.Field("m_EvolveFeedbacks", m_EvolveFeedbacks);
}

void WeaponSlider::Start() {
    // Remembers the starting weapon, so that the first update does not take it for an evolution.
    if (RunnerShooterController* controller = FindRunnerShooterController())
        if (const EvolveData* cur = controller->GetCurrentEvolveData()) _lastCurrentEvolveData = *cur;
}

void WeaponSlider::UpdateElements() {
    RunnerShooterController* controller = FindRunnerShooterController();
    const EvolveData* cur = controller ? controller->GetCurrentEvolveData() : nullptr;
    const EvolveData* next = controller ? controller->GetNextEvolveData() : nullptr;
    if (!cur || !next) return;

    // No comparison is made while evolving. A weapon change within that half second is noticed
    // afterwards, since the stored data still names the earlier shooter.
    const BaseShooter* last = isEvolving ? nullptr : _lastCurrentEvolveData.m_Shooter.Get();
    if (last && last != cur->m_Shooter.Get()) {
        _lastCurrentEvolveData = *cur;
        isEvolving = true;
        Engine::Ref<WeaponSlider> self(this);
        // The callback holds a Ref and tests it, because the slider may be gone when the delay
        // ends.
        Core::Utilities::Utilities::DelayedCall(kEvolveSeconds, [self] {
            if (self) self->isEvolving = false;
        });
        if (Playing() && m_EvolveFeedbacks) m_EvolveFeedbacks->PlayFeedbacks();
    }
    ShowWeapons(*cur, *next);

    // Using the next weapon's trigger as the year makes Target return 1 for the evolving phase.
    const float year = isEvolving && Playing() ? next->m_TriggerValue : controller->m_ShootData.m_Year;
    const float target = Target(*cur, *next, year);
    Engine::Image* bar = m_Slider.Get();
    if (!bar) return;
    // At 0.02 seconds a frame and speed 5, the bar covers a tenth of the remaining gap; the clamp
    // keeps a long frame from overshooting.
    const float t = std::clamp(Engine::Time::deltaTime() * m_LerpSpeed, 0.0f, 1.0f);
    const float fill = std::clamp(bar->fillAmount() + (target - bar->fillAmount()) * t, 0.0f, 1.0f);
    bar->SetFillAmount(fill);
    if (Engine::Slider* slider = m_Sliderr.Get()) slider->SetValueWithoutNotify(fill);
}

// The last weapon has no next one to grow towards: its bar stands full.
float WeaponSlider::Target(const EvolveData& cur, const EvolveData& next, float year) const {
    // With triggers 20 and 30, a year of 25 gives 0.5. Years outside the span give results outside
    // 0 to 1, which UpdateElements limits when it sets the fill.
    const float span = next.m_TriggerValue - cur.m_TriggerValue;
    if (span == 0) return 1;
    return (year - cur.m_TriggerValue) / span;
}

void WeaponSlider::ShowWeapons(const EvolveData& cur, const EvolveData& next) {
    ShowWeapon(m_CurrentImage.Get(), m_CurrentText.Get(), m_ShownCurrent, cur);
    ShowWeapon(m_NextImage.Get(), m_NextText.Get(), m_ShownNext, next);
}

void WeaponSlider::ShowWeapon(Engine::Image* image, Engine::Text* text, Core::Data::ShownNumber& shown, const EvolveData& weapon) {
    // Without a shooter the previous icon stays, while the trigger year is still written.
    if (image)
        if (const BaseShooter* shooter = weapon.m_Shooter.Get()) image->SetSprite(shooter->m_Icon.Get());
    if (text) text->SetText(shown.Text(weapon.m_TriggerValue, [](float value) { return Core::Data::GeneralFormat::Apply(value); }));
}

}  // namespace Corvane::Game
