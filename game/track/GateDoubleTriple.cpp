/*
 * Runs a gate that raises the number of bullets in a volley. Start caches the controller, draws
 * the face and prepares the lock. While m_UseLockObstacle or m_IsQuestionGate is set, passing does
 * nothing; bullets wear the question cover down through Damage, and UnlockGate clears the lock
 * flag. Once both are clear, OnInteraction leads to TakeOrBreak, which either breaks the gate or
 * flies its ring to the weapon, and IncreaseValue sets the spread on arrival.
 */
#include "game/track/GateDoubleTriple.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateBreaking.h"
#include "game/track/GateColors.h"
#include "game/track/GateFlight.h"
#include "game/track/GateLock.h"
#include "game/track/GateQuestion.h"
#include "game/shooting/ShooterLookup.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(GateDoubleTriple);

void GateDoubleTriple::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_GateType", m_GateType);
    r.Field("m_Preset", m_Preset);
    r.Field("m_IsQuestionGate", m_IsQuestionGate);
    r.Field("m_QuestionHitCount", m_QuestionHitCount);
    r.Field("m_UseLockObstacle", m_UseLockObstacle);
    r.Field("m_LockObstacle", m_LockObstacle);
    r.Field("m_LockObstacleHitCount", m_LockObstacleHitCount);
    r.Field("m_TypeText", m_TypeText);
    r.Field("m_RendererFrames", m_RendererFrames);
    r.Field("m_GateRing", m_GateRing);
    r.Field("m_Fractures", m_Fractures);
    r.Field("m_InteractionDeactiveObjects", m_InteractionDeactiveObjects);
    r.Field("m_QuestionMark", m_QuestionMark);
    r.Field("m_QuestionHealthText", m_QuestionHealthText);
    r.Field("m_GateSprite", m_GateSprite);
    r.Field("m_GateTitleSprite", m_GateTitleSprite);
    r.Field("m_RendererPlane", m_RendererPlane);
}

void GateDoubleTriple::Start() {
    // Taken once and not looked up again in this class; while it is empty, TakeOrBreak breaks the
    // gate.
    m_RunnerShooterController = FindRunnerShooterController();
    UpdateGateElements();
    GateObstacleSetup();
}

void GateDoubleTriple::OnValidate() {
    if (!m_TypeText) return;
    UpdateGateElements();
    SetLockObject();
}

void GateDoubleTriple::GateObstacleSetup() {
    GateLock::Prepare(m_LockObstacle.Get(), m_UseLockObstacle, m_LockObstacleHitCount);
}

void GateDoubleTriple::SetLockObject() { GateLock::Show(m_LockObstacle.Get(), m_UseLockObstacle); }

namespace {
void Show(Engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}
// Switches the component's whole object, not just the component, so its children go with it.
template <class C>
void Show(const Engine::Ref<C>& component, bool value) {
    if (component) component->gameObject()->SetActive(value);
}
void SetText(Engine::TextLabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void GateDoubleTriple::UpdateGateElements() {
    const DefaultGatePreset::TypeAdditionalBullet* b = m_Preset ? m_Preset->GetTypeAdditionalBullet(m_GateType) : nullptr;
    if (!b) return;
    // The cover and the real face swap as a whole: mark and hit count on one side, sprite and
    // title on the other.
    const bool hidden = m_IsQuestionGate;
    Show(m_QuestionMark.Get(), hidden);
    Show(m_QuestionHealthText, hidden);
    Show(m_GateSprite, !hidden);
    Show(m_GateTitleSprite, !hidden);
    if (hidden) {
        SetText(m_QuestionHealthText.Get(), GateQuestion::HitsLeftText(m_QuestionHitCount));
        SetText(m_TypeText.Get(), "");
    } else {
        if (m_GateTitleSprite) m_GateTitleSprite->SetSprite(b->m_TitleSprite.Get());
        if (m_GateSprite) m_GateSprite->SetSprite(b->m_Sprite.Get());
        SetText(m_TypeText.Get(), b->m_Title);
    }
    // While covered, frames and plane wear the question colour in place of the type's own.
    const Engine::Color color = hidden ? b->m_QuestionColor : b->m_Color;
    GateColors::Paint(m_RendererFrames, color);
    GateColors::Tint(m_RendererPlane.Get(), color);
}

// A locked gate without a cover lets its lock stop the bullets.
void GateDoubleTriple::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    // Returns before Deactive, so the bullet stays active and can go on to the lock.
    if (m_UseLockObstacle && !m_IsQuestionGate) return;
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    if (!m_IsQuestionGate) return;
    // Changes both fields by reference, so the redraw below shows either the new count or, after
    // the last hit, the real face.
    GateQuestion::CountHit(m_IsQuestionGate, m_QuestionHitCount);
    UpdateGateElements();
}

void GateDoubleTriple::OnInteraction(Engine::Collider& other) {
    // Tested before the collider is switched off, so a locked or covered gate can still be taken
    // later.
    if (m_UseLockObstacle || m_IsQuestionGate) return;
    Interactable::OnInteraction(other);
    if (Engine::BoxCollider* own = OwnCollider()) own->SetEnabled(false);
    TakeOrBreak();
}

// Takes the gate without a collision: the lock and question tests and Interactable's handling are
// skipped.
void GateDoubleTriple::SimulationTakeReward() {
    if (Engine::BoxCollider* own = OwnCollider()) own->SetEnabled(false);
    TakeOrBreak();
}

Engine::BoxCollider* GateDoubleTriple::OwnCollider() const { return GetComponent<Engine::BoxCollider>(); }

void GateDoubleTriple::TakeOrBreak() {
    RunnerShooterController* controller = m_RunnerShooterController.Get();
    BaseShooter* weapon = controller ? controller->GetCurrentShooter() : nullptr;
    // A spread of 2 still takes a triple gate but breaks a double one; a spread of 3 breaks both.
    const int32_t widest = m_GateType == DoubleOrTriple::Triple ? 3 : 2;
    // A weapon exists only where there is a controller, so testing it first keeps m_Spread from
    // being read through null.
    if (!weapon || controller->m_ShootData.m_Spread >= widest) {
        BreakGate();
        return;
    }
    StartRoutine(IE_GoWeaponFirst());
}

// The spread comes once the ring sits on the weapon, before the gate goes.
Engine::Routine GateDoubleTriple::IE_GoWeaponFirst() {
    // Both types use the triple mount. This is a plain function that returns FlyOnto's routine, so
    // the mount is read at the call, and the controller and current weapon must exist by then;
    // TakeOrBreak has just checked both.
    Engine::GameObject* mount = m_RunnerShooterController->GetCurrentShooter()->m_TripleSpread.Get();
    return GateFlight::FlyOnto(m_GateRing.Get(), mount ? mount->transform() : nullptr, GateFlight::kPlate,
                               [this] { IncreaseValue(); }, gameObject());
}

namespace {
// The member pointer lets one loop serve both barrel fields. It toggles the mesh renderer and
// leaves the object active, and it skips entries without a shooter, part or renderer.
void ShowBarrels(const RunnerShooterController& controller, Engine::Ref<Engine::GameObject> BaseShooter::*barrels,
                 bool value) {
    for (const EvolveData& data : controller.m_EvolveDataList) {
        BaseShooter* shooter = data.m_Shooter.Get();
        Engine::GameObject* part = shooter ? (shooter->*barrels).Get() : nullptr;
        if (auto* renderer = part ? part->GetComponent<Engine::MeshRenderer>() : nullptr) renderer->SetEnabled(value);
    }
}
void Play(Engine::FeedbackSequence* feedbacks) {
    if (feedbacks) feedbacks->PlayFeedbacks();
}
}  // namespace

// Sets the spread to a fixed 2 or 3 rather than adding to it, so a repeated call does not widen it
// further. Feedbacks play on the current weapon, while barrels change along the whole line.
void GateDoubleTriple::IncreaseValue() {
    RunnerShooterController* controller = m_RunnerShooterController.Get();
    if (!controller) return;
    BaseShooter* weapon = controller->GetCurrentShooter();
    if (m_GateType == DoubleOrTriple::Double) {
        controller->m_ShootData.SetSpread(2);
        if (weapon) Play(weapon->m_DoubleFeedbacks.Get());
        ShowBarrels(*controller, &BaseShooter::m_DoubleSpread, true);
        return;
    }
    // Hides the double barrels first, since a weapon coming from a spread of 2 would otherwise
    // show both sets.
    ShowBarrels(*controller, &BaseShooter::m_DoubleSpread, false);
    controller->m_ShootData.SetSpread(3);
    if (weapon) Play(weapon->m_TripleFeedbacks.Get());
    ShowBarrels(*controller, &BaseShooter::m_TripleSpread, true);
}

void GateDoubleTriple::BreakGate() {
    GateBreaking::Break(OwnCollider(), m_GateRing ? m_GateRing->gameObject() : nullptr, m_Fractures.Get());
}

}  // namespace Corvane::Game
