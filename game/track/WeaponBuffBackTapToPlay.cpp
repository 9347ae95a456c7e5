/*
 * Moves the buff plate onto the current weapon when play starts, and plays its feedbacks on
 * request. Update waits for play and for a weapon with a back mount, starts the glide once and
 * sets runnerStarted, which turns later updates into an early return. The click feedback closes
 * the glide and is also played by RingSlots when a ring is mounted.
 */
#include "game/track/WeaponBuffBackTapToPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextLabel.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateCollect.h"
#include "game/track/GateFlight.h"
#include "game/track/GateTexts.h"
#include <string>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(WeaponBuffBackTapToPlay);

namespace {
void Play(Engine::FeedbackSequence* feedbacks) {
    if (feedbacks) feedbacks->PlayFeedbacks();
}
}  // namespace

void WeaponBuffBackTapToPlay::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_DamageFeedbacks", m_DamageFeedbacks);
    r.Field("m_ShootFeedbacks", m_ShootFeedbacks);
    r.Field("m_KlikFeedbacks", m_KlikFeedbacks);
    r.Field("m_Preset", m_Preset);
    r.Field("runnerStarted", runnerStarted);
}

void WeaponBuffBackTapToPlay::Update() {
    if (runnerStarted || !GateCollect::Playing()) return;
    RunnerShooterController* controller = FindRunnerShooterController();
    BaseShooter* shooter = controller ? controller->GetCurrentShooter() : nullptr;
    // runnerStarted is still false here, so the search is repeated on the next update until a
    // weapon with a back mount is found.
    if (!shooter || !shooter->m_BackBuff) return;
    // The box goes off before the glide begins, and nothing in this class turns it on again.
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    // The weapon's back mount starts hidden; the plate riding there shows it.
    shooter->m_BackBuff->SetActive(true);
    // The target must be stored before the routine starts, because IE_GoWeapon reads it from
    // m_Mount.
    m_Mount = shooter->m_BackBuff->transform();
    StartRoutine(IE_GoWeapon());
    runnerStarted = true;
}

// The plate stays on the weapon: the flight leaves it shown and its object active.
Engine::Routine WeaponBuffBackTapToPlay::IE_GoWeapon() {
    co_await GateFlight::Glide(transform(), m_Mount.Get(), GateFlight::kBuffBack);
    PlayKlikFeedback();
}

void WeaponBuffBackTapToPlay::UpdateText() {
    RunnerShooterController* controller = FindRunnerShooterController();
    if (!controller) return;
    // Once play has begun only the volley is left out; the feedback and the text below still
    // follow. Without a controller the method has already returned and the old text stays.
    if (BaseShooter* shooter = controller->GetCurrentShooter(); shooter && !GateCollect::Playing())
        shooter->Shoot(controller->m_ShootData);
    Play(m_ShootFeedbacks.Get());
    std::string text = "+";
    text += GateTexts::Number(controller->m_ShootData.m_Buff, GateTexts::kGateDigits);
    if (m_ValueText) m_ValueText->SetText(text);
}

void WeaponBuffBackTapToPlay::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    // The base class handles the hit while the bullet is still active; only then is the bullet
    // taken out. The bullet must not be null.
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    Play(m_DamageFeedbacks.Get());
}

void WeaponBuffBackTapToPlay::PlayKlikFeedback() { Play(m_KlikFeedbacks.Get()); }

}  // namespace Corvane::Game
