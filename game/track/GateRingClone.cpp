/*
 * Runs a ring gate whose gauge is pumped by bullets and which, when full, grows one copy of itself
 * further along the road. Damage raises m_Value and pumps m_FixedValue; Update lets m_LerpValue
 * follow it for display and drains it between hits. The hit that would fill the gauge starts
 * IE_Clone, which grows the copy while IE_Movement throws it to LandingPoint. Passing the gate
 * books a slot through RingSlots and flies the ring there, or breaks it when no slot is given.
 */
#include "game/track/GateRingClone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Image.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateBreaking.h"
#include "game/track/GateCollect.h"
#include "game/track/GateRingDefault.h"
#include "game/track/GateTexts.h"
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(GateRingClone);

namespace {
// The copy grows to this size in this time, then hops this far ahead and this high.
constexpr float kCloneScale = 1.4f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 10;
constexpr float kHopAheadMin = 11, kHopAheadMax = 12;
constexpr float kHopAsideMax = 5;
// The copy lands at most this far to either side of the road's middle.
constexpr float kRoadHalfWidth = 2.5f;
// The deformer rides from this height at an empty gauge over this span to a full one.
constexpr float kDeformerBottom = -2.2f;
constexpr float kDeformerSpan = 6;
// The shown gauge follows the pumped one at this rate a second.
constexpr float kGaugeEase = 10;

// The road the runner rides in this level, if any.
const Engine::SplinePath* Road() {
    // Null as soon as the level, runner or follower is missing; LandingPoint then falls back to
    // the gate's own axes.
    const auto* level = Managers::LevelManager::Instance();
    const Runner* runner = level ? level->m_Runner.Get() : nullptr;
    const Engine::SplineFollower* follower = runner ? runner->m_SplineController.Get() : nullptr;
    return follower ? follower->path() : nullptr;
}
}  // namespace

void GateRingClone::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_GateType", m_GateType);
    r.Field("m_Value", m_Value);
    r.Field("m_IncreaseMultiplier", m_IncreaseMultiplier);
    r.Field("m_Renderer", m_Renderer);
    r.Field("m_Preset", m_Preset);
    r.Field("m_Deformer", m_Deformer);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_TypeText", m_TypeText);
    r.Field("m_TitleImage", m_TitleImage);
    r.Field("m_BulgePercents", m_BulgePercents);
    r.Field("m_HitForClone", m_HitForClone);
    r.Field("m_ValueDecreaseMultiplier", m_ValueDecreaseMultiplier);
    r.Field("m_CloneGateTemplate", m_CloneGateTemplate);
    r.Field("m_ClonePoint", m_ClonePoint);
    r.Field("m_InteractionDeactiveObjects", m_InteractionDeactiveObjects);
    r.Field("m_GateRing", m_GateRing);
}

void GateRingClone::Start() {
    m_RunnerShooterController = FindRunnerShooterController();
    // Shows the empty gauge from the start, since Update leaves it alone until play begins.
    if (m_Renderer) m_Renderer->SetFloat("_Percent", m_BulgePercents.x);
    UpdateGateElements();
}

void GateRingClone::Update() {
    // Latched: once play has been seen, the gauge keeps moving even if the game later leaves that
    // state.
    if (GateCollect::Playing()) runnerStarted = true;
    if (!runnerStarted) return;
    // Capped at 1 so that a long frame lands on the target instead of overshooting: 0.02 s closes
    // a fifth of the gap, 0.1 s or more all of it.
    const float t = std::clamp(Engine::Time::deltaTime() * kGaugeEase, 0.0f, 1.0f);
    m_LerpValue += (m_FixedValue - m_LerpValue) * t;
    UpdateIndicator();
    if (m_State == State::None) DecreaseValue();
}

void GateRingClone::OnValidate() {
    if (m_ValueText) UpdateGateElements();
}

RunnerShooterController* GateRingClone::Controller() { return GateCollect::Controller(m_RunnerShooterController); }

std::string GateRingClone::GetOperation() { return GateTexts::GetOperation(m_Value); }

void GateRingClone::UpdateGateElements() {
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(m_GateType) : nullptr;
    if (!p) return;
    if (m_TitleImage) m_TitleImage->SetSprite(p->m_Image.Get());
    if (m_TypeText) m_TypeText->SetText(p->m_Title);
    // Shows the stored value unscaled, unlike the plain gate, which applies m_IndicatorMultiplier.
    if (m_ValueText) m_ValueText->SetText(GetOperation() + GateTexts::Number(m_Value, GateTexts::kGateDigits));
}

// Reads the eased value, so the picture trails the real count. A hit count of zero or less gives 0
// instead of a division by zero.
float GateRingClone::Fill() const { return m_HitForClone > 0 ? m_LerpValue / static_cast<float>(m_HitForClone) : 0.0f; }

void GateRingClone::UpdateIndicator() {
    UpdateDeformerPosition();
    UpdateFillPercent();
}

void GateRingClone::UpdateDeformerPosition() {
    Engine::Transform* deformer = m_Deformer.Get();
    if (!deformer) return;
    Engine::Vec3 at = deformer->localPosition();
    // A half-full gauge puts it at 0.5 * 6 - 2.2 = 0.8.
    at.y = Fill() * kDeformerSpan + kDeformerBottom;
    deformer->SetLocalPosition(at);
}

// The gauge's own renderer, so two such gates never show each other's bulge.
void GateRingClone::UpdateFillPercent() {
    if (!m_Renderer) return;
    const float empty = m_BulgePercents.x, full = m_BulgePercents.y;
    m_Renderer->SetFloat("_Percent", empty + (full - empty) * Fill());
}

void GateRingClone::DecreaseValue() {
    // After the copy is made the gauge no longer drains.
    if (m_State != State::None || cloned) return;
    // The multiplier is in hits per second: at 0.5, one hit's worth is gone after two seconds. The
    // clamp stops the drain at empty.
    m_FixedValue = std::clamp(m_FixedValue - Engine::Time::deltaTime() * m_ValueDecreaseMultiplier, 0.0f,
                              static_cast<float>(m_HitForClone));
}

void GateRingClone::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    // Each hit adds exactly 1; m_IncreaseMultiplier is not used here but passed on to the copy. It
    // is added before IncreaseValue so that the copy's value includes the hit that made it.
    m_Value += 1;
    IncreaseValue();
    UpdateFillPercent();
    UpdateGateElements();
}

// The hit that would top the gauge makes the copy, once; the gauge then stays as it is.
void GateRingClone::IncreaseValue() {
    if (m_State == State::Interacted || m_State == State::Broken) return;
    // With m_HitForClone at 5 and no drain, four hits bring the gauge to 4 and the fifth makes the
    // copy, leaving it at 4. Drain between hits means more are needed.
    if (m_FixedValue + 1 < static_cast<float>(m_HitForClone)) {
        m_FixedValue += 1;
        return;
    }
    if (cloned) return;
    Clone();
    // Set even if IE_Clone then finds no template or point, so there is no second attempt.
    cloned = true;
}

void GateRingClone::Clone() { StartRoutine(IE_Clone()); }

Engine::Routine GateRingClone::IE_Clone() {
    Engine::Transform* point = m_ClonePoint.Get();
    if (!m_CloneGateTemplate || !point) co_return;
    Engine::GameObject* copy = Engine::Instantiate(m_CloneGateTemplate, point->position(), transform()->rotation());
    // A copy without this component still grows and hops, but keeps the template's own values.
    if (auto* gate = copy->GetComponent<GateRingDefault>()) {
        gate->cloneGate = true;
        gate->m_GateType = m_GateType;
        gate->m_Value = m_Value;
        gate->m_IncreaseMultiplier = m_IncreaseMultiplier;
        // Redraws after the fields are written, so the copy's face shows the values handed over.
        gate->UpdateGateElements();
    }
    const Engine::Ref<Engine::Transform> grown(copy->transform());
    // Shrunk to nothing before the first wait, so the copy is not seen at full size.
    grown->SetLocalScale(Engine::Vec3(0));
    // Started as a routine of its own so that the hop runs alongside the growth; both last half a
    // second.
    StartRoutine(IE_Movement(copy));
    float elapsed = 0;
    while (grown && elapsed < kGrowSeconds) {
        grown->SetLocalScale(Engine::Vec3(kCloneScale * std::clamp(elapsed / kGrowSeconds, 0.0f, 1.0f)));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    // The loop can stop short of the full size, so the last step sets it exactly.
    if (grown) grown->SetLocalScale(Engine::Vec3(kCloneScale));
}

Engine::Routine GateRingClone::IE_Movement(Engine::GameObject* targetObject) {
    const Engine::Ref<Engine::Transform> target(targetObject->transform());
    const Engine::Vec3 start = target->position();
    // Chosen once before the hop, so the copy keeps a single target for the whole flight.
    const Engine::Vec3 end = LandingPoint(start, Engine::Random::Range(kHopAheadMin, kHopAheadMax),
                                          Engine::Random::Range(-kHopAsideMax, kHopAsideMax));
    float timer = 0;
    while (target && timer <= 1) {
        const Engine::Vec3 lifted = end + Engine::Vec3(0, kHopHeight * std::sin(glm::pi<float>() * timer), 0);
        // The lift is part of the target and is scaled by the timer as well, so the copy never
        // rises the full kHopHeight above the straight path: halfway it is 10 * 1 * 0.5 = 5 up,
        // and the peak is about 5.8 at a timer near 0.65.
        target->SetPosition(start + (lifted - start) * std::clamp(timer, 0.0f, 1.0f));
        timer += Engine::Time::deltaTime() / kHopSeconds;
        co_await Engine::Wait::NextFrame();
    }
    if (target) target->SetPosition(end);
}

// Ahead along the road and on it, at the road's height; a copy that would land past the road's
// edge lands on the edge of the side it grew on.
Engine::Vec3 GateRingClone::LandingPoint(Engine::Vec3 start, float ahead, float aside) const {
    const Engine::SplinePath* road = Road();
    Engine::SplineSample here;
    if (road) {
        here = road->Nearest(start);
    } else {
        here.position = transform()->position();
        here.tangent = transform()->forward();
        here.up = transform()->up();
    }
    // Signed distance of the start from the road's middle, positive to the right.
    const float side = glm::dot(start - here.position, here.right());
    float lateral = side + aside;
    // The side comes from where the copy grew, not from where the throw points: starting at 1,
    // throws of 3 and of -4 both end at 2.5. A start exactly in the middle counts as left.
    if (std::fabs(lateral) > kRoadHalfWidth) lateral = side > 0 ? kRoadHalfWidth : -kRoadHalfWidth;
    if (!road) return here.position + here.tangent * ahead + here.right() * lateral;
    // Measured along the road, so the landing point follows bends, and the sideways offset uses
    // the direction there instead of at the start.
    const Engine::SplineSample there = road->SampleAtDistance(here.distance + ahead);
    return there.position + there.right() * lateral;
}

void GateRingClone::DisableOwnCollider() {
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
}

// Counted without the buff, and the ring leaves at once.
void GateRingClone::OnInteraction(Engine::Collider& other) {
    if (m_State != State::None) return;
    Interactable::OnInteraction(other);
    // Switched off before the checks below, so the gate cannot be touched again even when nothing
    // is booked.
    DisableOwnCollider();
    const DefaultGatePreset::TypeParameters* p = m_Preset ? m_Preset->GetTypeParameters(m_GateType) : nullptr;
    RunnerShooterController* controller = Controller();
    if (!p || !controller) return;
    gateType = static_cast<int32_t>(m_GateType);
    // The amount is a magnitude with its direction beside it: a value of -6 and a multiplier of
    // 0.5 give 3 and a true flag. The signed value goes along unchanged.
    const RingSlots::Offer offer{m_GateType, m_Value, std::fabs(m_Value * p->m_CollectMultiplier), m_Value < 0, 0,
                                 p->m_CollectMultiplier};
    const std::optional<RingSlots::Booked> booked = RingSlots::Book(*controller, offer);
    // No slot was given, so the ring breaks and the shot is not changed here.
    if (!booked) return BreakGate();
    Take(*booked);
}

// Hides the listed objects at once, then picks the flight by whether the booked slot already holds
// a ring to be replaced.
void GateRingClone::Take(RingSlots::Booked booked) {
    if (m_InteractionDeactiveObjects) m_InteractionDeactiveObjects->SetActive(false);
    StartRoutine(booked.replacing ? IE_GoWeaponNoFirst(m_Value, gateType, booked.slot)
                                  : IE_GoWeaponFirst(m_Value, gateType, booked.slot));
}

void GateRingClone::BreakGate() {
    // Passes no fractures, unlike the double/triple gate.
    GateBreaking::Break(GetComponent<Engine::BoxCollider>(), m_GateRing ? m_GateRing->gameObject() : nullptr, nullptr);
}

// A plain function, so the controller is looked up at the call and not when the ring arrives. Its
// twin below differs only in the replacing flag.
Engine::Routine GateRingClone::IE_GoWeaponFirst(float value, int32_t type, size_t slot) {
    return RingSlots::Fly(Controller(), m_GateRing.Get(), gameObject(), value, type, {slot, false});
}

Engine::Routine GateRingClone::IE_GoWeaponNoFirst(float value, int32_t type, size_t slot) {
    return RingSlots::Fly(Controller(), m_GateRing.Get(), gameObject(), value, type, {slot, true});
}

}  // namespace Corvane::Game
