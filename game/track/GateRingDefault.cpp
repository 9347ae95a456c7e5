/*
 * Takes a ring gate from its first painting to the weapon. The first frame of play settles its
 * numbers, bullets then raise or lower the value or wear at a question cover, and the runner's
 * contact or a simulation reward ends in Collect. Collect books a slot through RingSlots: a
 * refusal shatters the gate, a booking goes through LeaveFor into one of two flight routines.
 * Labels and colours are written only in UpdateGateElements, so code that changes the value or a
 * flag they depend on has to call it afterwards.
 */
#include "game/track/GateRingDefault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateBreaking.h"
#include "game/track/GateCollect.h"
#include "game/track/GateColors.h"
#include "game/track/GateLock.h"
#include "game/track/GateQuestion.h"
#include "game/track/GateTexts.h"
#include "game/track/RingSlots.h"
#include <cmath>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(GateRingDefault);

namespace {
// The labels and the ring wait this long after the pass before the ring leaves for the weapon.
constexpr float kLeaveDelay = 0.37f;

// Show and Write skip empty references, so a gate may leave some of its objects and labels unset.
void Show(Engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}
void Write(Engine::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void GateRingDefault::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_GateType", m_GateType);
    r.Field("m_Value", m_Value);
    r.Field("m_IncreaseMultiplier", m_IncreaseMultiplier);
    r.Field("m_IsQuestionGate", m_IsQuestionGate);
    r.Field("m_QuestionHitCount", m_QuestionHitCount);
    r.Field("m_UseLockObstacle", m_UseLockObstacle);
    r.Field("m_LockObstacle", m_LockObstacle);
    r.Field("m_LockObstacleHitCount", m_LockObstacleHitCount);
    r.Field("m_Preset", m_Preset);
    r.Field("m_TypeText", m_TypeText);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_IncreaseMultiplierText", m_IncreaseMultiplierText);
    r.Field("m_RendererTops", m_RendererTops);
    r.Field("m_RendererPlane", m_RendererPlane);
    r.Field("m_RendererFrames", m_RendererFrames);
    r.Field("m_GateRing", m_GateRing);
    r.Field("m_Fractures", m_Fractures);
    r.Field("m_InteractionDeactiveObjects", m_InteractionDeactiveObjects);
    r.Field("m_QuestionMark", m_QuestionMark);
    r.Field("m_QuestionHealthText", m_QuestionHealthText);
    r.Field("m_TitleImage", m_TitleImage);
    r.Field("m_RelatedGate", m_RelatedGate);
    r.Field("isGroupGate", isGroupGate);
    r.Field("isSimulationGate", isSimulationGate);
    r.Field("cloneGate", cloneGate);
}

void GateRingDefault::Start() {
    m_RunnerShooterController = FindRunnerShooterController();
    UpdateGateElements();
    GateObstacleSetup();
}

// Re-based once, in the first frame of play: the designed value counts the runner's buff in.
void GateRingDefault::Update() {
    // Until play starts isSetup stays false, so this test repeats each frame and the gate shows
    // its designed numbers.
    if (isSetup || !GateCollect::Playing()) return;
    // Simulation and clone gates keep the value they carry; taking the buff off would shrink it.
    if (!isSimulationGate && !cloneGate) {
        m_Value -= Buff();
        const auto* remote = Data::RemoteVariables::Instance();
        const auto* player = Data::PlayerData::Instance();
        // The step grows with each loop through the levels: an add of 2 after three loops raises
        // it by 6. Without either data source it stays as designed.
        if (remote && player)
            m_IncreaseMultiplier += static_cast<float>(remote->m_Parameters.m_GateIncreaseMultiplierAdd *
                                                       player->m_Data->m_LevelLoopCount);
    }
    isSetup = true;
    UpdateGateElements();
}

void GateRingDefault::OnValidate() {
    // Unless both labels are set the whole check is skipped, the lock's display included.
    if (!m_TypeText || !m_ValueText) return;
    UpdateGateElements();
    SetLockObject();
}

RunnerShooterController* GateRingDefault::Controller() { return GateCollect::Controller(m_RunnerShooterController); }

float GateRingDefault::Buff() { return GateCollect::Buff(Controller()); }

std::string GateRingDefault::GetOperation() { return GateTexts::GetOperation(m_Value); }
std::string GateRingDefault::GetOperationMultiplier() { return GateTexts::GetOperation(m_IncreaseMultiplier); }

void GateRingDefault::UpdateGateElements() {
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(m_GateType) : nullptr;
    // Without a preset entry for the type nothing is refreshed, not even the numbers.
    if (!p) return;
    // Only the first top is hidden under a question cover. The same line turns it back on at the
    // first repaint after the cover is gone.
    Engine::MeshRenderer* firstTop = m_RendererTops.empty() ? nullptr : m_RendererTops.front().Get();
    if (firstTop) firstTop->SetEnabled(!m_IsQuestionGate);
    Show(m_QuestionMark.Get(), m_IsQuestionGate);
    if (m_QuestionHealthText) Show(m_QuestionHealthText->gameObject(), m_IsQuestionGate);
    if (m_TitleImage) Show(m_TitleImage->gameObject(), !m_IsQuestionGate);
    if (m_IsQuestionGate) {
        Write(m_QuestionHealthText.Get(), GateQuestion::HitsLeftText(m_QuestionHitCount));
        // The blank labels keep the type and numbers secret. They are filled again by the code
        // below once m_IsQuestionGate is false.
        Write(m_TypeText.Get(), "");
        Write(m_ValueText.Get(), "");
        Write(m_IncreaseMultiplierText.Get(), "");
        GateColors::Paint(m_RendererFrames, p->m_QuestionColor);
        GateColors::Tint(m_RendererPlane.Get(), p->m_QuestionColor);
        return;
    }
    Write(m_TypeText.Get(), p->m_Title);
    if (m_TitleImage) m_TitleImage->SetSprite(p->m_Image.Get());
    // A value of 2 gets a plus from GetOperation, while -2 gets nothing added, as the number
    // brings its own minus.
    Write(m_ValueText.Get(), GetOperation() + GateTexts::Number(m_Value, GateTexts::kGateDigits));
    Write(m_IncreaseMultiplierText.Get(),
          GetOperationMultiplier() + GateTexts::Number(m_IncreaseMultiplier, GateTexts::kGateDigits));
    // Returning here keeps a closed partner grey through later repaints, which would otherwise
    // colour it by sign again.
    if (groupTouch) {
        GateColors::Paint(m_RendererTops, p->m_NotrColor);
        GateColors::Paint(m_RendererFrames, p->m_NotrColor);
        GateColors::Tint(m_RendererPlane.Get(), p->m_NotrColor);
        return;
    }
    // The tops tell what shooting does, the frames and plane what passing gives. With a value of
    // -3 and an increase of 1, the tops are coloured for 1 and the rest for -3.
    GateColors::Paint(m_RendererTops, GateColors::ColorBySign(m_IncreaseMultiplier, *p));
    GateColors::Paint(m_RendererFrames, GateColors::ColorBySign(m_Value, *p));
    GateColors::Tint(m_RendererPlane.Get(), GateColors::ColorBySign(m_Value, *p));
}

// A locked gate lets bullets through; a question cover counts them even behind its lock.
void GateRingDefault::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    if (m_IsQuestionGate) {
        // The base call comes before Deactive because it reads the bullet's value for the damage
        // listeners.
        Interactable::Damage(bullet, hitPoint);
        bullet->Deactive();
        GateQuestion::CountHit(m_IsQuestionGate, m_QuestionHitCount);
        UpdateGateElements();
        return;
    }
    // Leaving before Deactive is what lets the bullet fly on. The base call is skipped too, so no
    // listener hears of the hit.
    if (m_UseLockObstacle) return;
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    IncreaseValue();
}

void GateRingDefault::IncreaseValue() {
    // Each hit adds the same step, whatever the bullet's own value. From -3 with a step of 2 the
    // gate goes to -1, then 1, where the frames change to the colour for a positive value; a
    // negative step works downwards.
    m_Value += m_IncreaseMultiplier;
    UpdateGateElements();
}

void GateRingDefault::GateObstacleSetup() {
    GateLock::Prepare(m_LockObstacle.Get(), m_UseLockObstacle, m_LockObstacleHitCount);
}

// Clearing the flag is enough, since Damage and OnInteraction test it on each call.
void GateRingDefault::UnlockGate() { m_UseLockObstacle = false; }

void GateRingDefault::SetLockObject() { GateLock::Show(m_LockObstacle.Get(), m_UseLockObstacle); }

void GateRingDefault::BreakGate() {
    GateBreaking::Break(GetComponent<Engine::BoxCollider>(), m_GateRing ? m_GateRing->gameObject() : nullptr,
                        m_Fractures.Get());
}

// Works on the box beside this component, whether or not it is listed in m_Colliders, and
// regardless of m_SingleInteraction.
void GateRingDefault::DisableOwnCollider() {
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
}

// A second contact would take the gate twice.
void GateRingDefault::OnInteraction(Engine::Collider& other) {
    // The base method makes the same test, but its early return would not stop the lines below
    // from collecting again.
    if (m_State != State::None) return;
    // Tested before the base call, so a blocked contact leaves the state at None and the gate can
    // still be passed once it opens.
    if (m_UseLockObstacle || m_IsQuestionGate) return;
    Interactable::OnInteraction(other);
    DisableOwnCollider();
    if (isGroupGate) CloseRelated();
    // Adds back the buff that Update took off: a designed 5 with a buff of 2 shows 3 and counts as
    // 5 again, provided the buff has not changed since.
    Collect(m_Value + Buff(), kLeaveDelay);
}

// The partner turns grey and can no longer be passed.
void GateRingDefault::CloseRelated() {
    GateRingDefault* related = m_RelatedGate.Get();
    if (!related) return;
    related->DisableOwnCollider();
    // Has to be set before the repaint, which chooses grey by this flag.
    related->groupTouch = true;
    related->UpdateGateElements();
}

void GateRingDefault::SimulationRewardGateSetup(float value) {
    // Looked up here as well, so the setup does not depend on Start having run. The value stays as
    // given only with isSimulationGate set; otherwise Update takes the buff off.
    m_RunnerShooterController = FindRunnerShooterController();
    m_Value = value;
    UpdateGateElements();
}

// The reward carries its value alone, without the buff, and leaves at once.
void GateRingDefault::SimulationTakeReward() {
    DisableOwnCollider();
    // This path goes around OnInteraction, so m_State, the interaction callbacks and the lock and
    // question tests play no part in it.
    Collect(m_Value, 0);
}

void GateRingDefault::Collect(float counted, float delay) {
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(m_GateType) : nullptr;
    RunnerShooterController* controller = Controller();
    if (!p || !controller) return;
    gateType = static_cast<int32_t>(m_GateType);
    // Size and sign travel apart. With value -3, buff 1 and multiplier 0.5, a pass counts -2 and
    // offers a size of 1 marked negative; a reward counts -3 and offers 1.5, with the same mark.
    const RingSlots::Offer offer{m_GateType,          m_Value, std::fabs(counted * p->m_CollectMultiplier),
                                 m_Value + Buff() < 0, Buff(),  p->m_CollectMultiplier};
    const std::optional<RingSlots::Booked> booked = RingSlots::Book(*controller, offer);
    if (!booked) return BreakGate();
    LeaveFor(*booked, delay);
}

void GateRingDefault::LeaveFor(RingSlots::Booked booked, float delay) {
    const Engine::Ref<GateRingDefault> self(this);
    // Value and type are copied now, so a change to the gate during the wait does not reach the
    // ring in flight.
    const float value = m_Value;
    const int32_t type = gateType;
    auto leave = [self, booked, value, type] {
        // The gate may be destroyed during the wait; the captured reference lets the call notice
        // that, where a bare this would dangle.
        if (!self) return;
        Show(self->m_InteractionDeactiveObjects.Get(), false);
        self->StartRoutine(booked.replacing ? self->IE_GoWeaponNoFirst(value, type, booked.slot)
                                            : self->IE_GoWeaponFirst(value, type, booked.slot));
    };
    // With no delay the flight is started before LeaveFor returns, without going through the
    // delayed call.
    if (delay <= 0) leave();
    else Core::Utilities::Utilities::DelayedCall(delay, leave);
}

// Both flights run the same RingSlots::Fly and differ only in the flag rebuilt beside the slot:
// false for a free slot, true for a replaced ring.
Engine::Routine GateRingDefault::IE_GoWeaponFirst(float value, int32_t type, size_t slot) {
    return RingSlots::Fly(Controller(), m_GateRing.Get(), gameObject(), value, type, {slot, false});
}

Engine::Routine GateRingDefault::IE_GoWeaponNoFirst(float value, int32_t type, size_t slot) {
    return RingSlots::Fly(Controller(), m_GateRing.Get(), gameObject(), value, type, {slot, true});
}

}  // namespace Corvane::Game
