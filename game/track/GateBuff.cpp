/*
 * Runs a gate whose offered level grows under fire and is compared with the runner's buff on
 * passing. The first Update during play fixes the level and loads the bar's record; from the first
 * hit on, Update eases, drains and draws the bar, while Damage fills it and raises the level.
 * Passing leads to TakeOrBreak, which breaks the gate or sends its plate to the weapon, where
 * ApplyBuff swaps the buff. A reward gate skips the setup and the shooting, and gets its level and
 * its taking from the two Simulation calls.
 */
#include "game/track/GateBuff.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextLabel.h"
#include "game/core/GeneralFormat.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/DefaultGatePreset.h"
#include "game/track/GateBreaking.h"
#include "game/track/GateCollect.h"
#include "game/track/GateFlight.h"
#include "game/track/GateLock.h"
#include "game/track/GateTexts.h"
#include "game/track/WeaponBuffBackTapToPlay.h"
#include "game/track/WeaponRing.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(GateBuff);

namespace {
constexpr float kBarEaseSpeed = 15;
// Each fracture piece is pushed up and back, and to a random side.
constexpr float kPiecePushUp = 50, kPiecePushBack = 50;
constexpr int kPieceSideMin = -100, kPieceSideEnd = 100;

void Write(Engine::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Fixed(double value, int decimals) {
    // Large enough for any float at the zero or one decimal used here: up to 39 digits, a sign, a
    // point and one decimal.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Whole levels without decimals, others with one: the reference brought to one decimal (a midpoint
// to the even digit) decides.
std::string LevelText(float value, float reference) {
    // A reference of 2.96 becomes 3.0, ends in 0 and gives no decimals; 3.5 stays 3.5 and gives
    // one.
    const double tenths = std::nearbyint(static_cast<double>(reference) * 10.0) / 10.0;
    const std::string oneDecimal = Fixed(tenths, 1);
    return Fixed(value, oneDecimal.back() == '0' ? 0 : 1);
}
}  // namespace

void GateBuff::Data::Reflect(Engine::Reflector& r) { r.Field("m_Health", m_Health); }

void GateBuff::Reflect(Engine::Reflector& r) {
    Interactable::Reflect(r);
    r.Field("m_Value", m_Value);
    r.Field("m_IncreaseMultiplier", m_IncreaseMultiplier);
    r.Field("m_Preset", m_Preset);
    r.Field("m_DataList", m_DataList);
    r.Field("m_CurrentLevel", m_CurrentLevel);
    r.Field("m_DecreaseValue", m_DecreaseValue);
    r.Field("m_UseLockObstacle", m_UseLockObstacle);
    r.Field("m_LockObstacle", m_LockObstacle);
    r.Field("m_LockObstacleHitCount", m_LockObstacleHitCount);
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_IncreaseMultiplierText", m_IncreaseMultiplierText);
    r.Field("m_StaminaBarFill", m_StaminaBarFill);
    r.Field("m_GateBuff", m_GateBuff);
    r.Field("m_Fractures", m_Fractures);
    r.Field("m_InteractionDeactiveObjects", m_InteractionDeactiveObjects);
    r.Field("m_CurrentLevelText", m_CurrentLevelText);
    r.Field("m_NextLevelText", m_NextLevelText);
    r.Field("m_RewardGate", m_RewardGate);
    r.Field("m_StaminaDecreaseMultiplier", m_StaminaDecreaseMultiplier);
    r.Field("isSimulationGate", isSimulationGate);
}

RunnerShooterController* GateBuff::Controller() { return GateCollect::Controller(m_RunnerShooterController); }

float GateBuff::Buff() { return GateCollect::Buff(Controller()); }

void GateBuff::Start() {
    m_RunnerShooterController = FindRunnerShooterController();
    GateObstacleSetup();
}

void GateBuff::Update() {
    if (!isSetup && GateCollect::Playing() && !m_RewardGate) {
        // The offer is set relative to the runner's buff when play begins: with a buff of 3 and
        // `m_DecreaseValue` -1 the gate starts at 2 and has to rise twice to be worth taking. A
        // simulation gate keeps the value it has.
        if (!isSimulationGate) m_Value = Buff() + m_DecreaseValue;
        isSetup = true;
        UpdateGateElements();
        GateObstacleSetup();
        // Comes after UpdateGateElements because both write `m_ValueText`: with records present
        // the plain level replaces the signed text.
        SetupGateSlider();
    }
    if (!firstHit) return;
    // At 60 frames a second this is 15 / 60 = 0.25, so the shown fill closes a quarter of its gap
    // each frame. The clamp keeps a frame longer than 1/15 second from overshooting.
    const float t = std::clamp(Engine::Time::deltaTime() * kBarEaseSpeed, 0.0f, 1.0f);
    m_LerpValue += (m_FixedValue - m_LerpValue) * t;
    DecreaseValue();
    UpdateIndicator();
}

void GateBuff::OnValidate() {
    if (!m_ValueText) return;
    UpdateGateElements();
    SetLockObject();
}

std::string GateBuff::GetOperation() { return GateTexts::GetOperation(m_Value); }
std::string GateBuff::GetOperationMultiplier() { return GateTexts::GetOperation(m_IncreaseMultiplier); }

void GateBuff::UpdateGateElements() {
    Write(m_ValueText.Get(), GetOperation() + GateTexts::Number(m_Value, GateTexts::kGateDigits));
    Write(m_IncreaseMultiplierText.Get(),
          GetOperationMultiplier() + GateTexts::Number(m_IncreaseMultiplier, GateTexts::kGateDigits));
}

void GateBuff::WriteLevels(float reference) {
    Write(m_CurrentLevelText.Get(), Core::Data::GeneralFormat::Apply(m_Value));
    Write(m_NextLevelText.Get(), Core::Data::GeneralFormat::Apply(m_Value + 1));
    Write(m_ValueText.Get(), LevelText(m_Value, reference));
}

void GateBuff::SetupGateSlider() {
    if (m_DataList.empty()) return;
    // Levels count from 1 while the list counts from 0. With three records, a level of 0 becomes 1
    // and a level of 7 becomes 3.
    m_CurrentLevel = std::clamp(m_CurrentLevel, 1, static_cast<int32_t>(m_DataList.size()));
    m_CurrentData = m_DataList[static_cast<size_t>(m_CurrentLevel - 1)];
    WriteLevels(m_Value + 1);
}

// The hit that would fill the bar raises the level instead. A reward carrier has no bar: the
// simulation area alone sets its level.
void GateBuff::Damage(Bullet* bullet, Engine::Vec3 hitPoint) {
    // The return comes before the bullet is deactivated, so a locked gate or a reward gate does
    // not use the bullet up.
    if (m_UseLockObstacle || m_RewardGate) return;
    firstHit = true;
    Interactable::Damage(bullet, hitPoint);
    bullet->Deactive();
    // With a health of 3 and no drain the third hit raises the level. Drain between the hits can
    // cost one more: if the fill is 1.8 at the third hit it only reaches 2.8, and the fourth does
    // it.
    if (m_FixedValue + 1 >= m_CurrentData.m_Health) {
        m_Value += 1;
        UpdateGateElements();
        Evolve();
    } else {
        m_FixedValue += 1;
    }
}

// Past the last record its bar repeats.
void GateBuff::Evolve() {
    // At least 1, because std::clamp needs an upper bound no lower than its lower one, even with
    // an empty list.
    const int32_t last = std::max(static_cast<int32_t>(m_DataList.size()), 1);
    m_CurrentLevel = std::clamp(m_CurrentLevel + 1, 1, last);
    if (!m_DataList.empty()) m_CurrentData = m_DataList[static_cast<size_t>(m_CurrentLevel - 1)];
    WriteLevels(m_Value);
    // Nothing carries over to the next level, and the eased value is cleared too, so the bar drops
    // to empty at once instead of sliding back.
    m_FixedValue = 0;
    m_LerpValue = 0;
}

void GateBuff::DecreaseValue() {
    // At the default rate of 0.5 a single hit drains away in two seconds.
    m_FixedValue = std::clamp(m_FixedValue - Engine::Time::deltaTime() * m_StaminaDecreaseMultiplier, 0.0f,
                              m_CurrentData.m_Health);
}

void GateBuff::UpdateIndicator() {
    // The health is the divisor below, so a record without a positive one leaves the bar as it is.
    if (!m_StaminaBarFill || m_CurrentData.m_Health <= 0) return;
    const float fill = std::clamp(m_LerpValue / m_CurrentData.m_Health, 0.0f, 1.0f);
    Engine::Vec3 scale = m_StaminaBarFill->localScale();
    Engine::Vec3 position = m_StaminaBarFill->localPosition();
    scale.x = fill;
    // Scaling works from the centre, so the centre is shifted to hold the left end still: at a
    // fill of 0.25 it sits at -0.375, and the left end stays at -0.375 - 0.125 = -0.5.
    position.x = (fill - 1) / 2;
    m_StaminaBarFill->SetLocalScale(scale);
    m_StaminaBarFill->SetLocalPosition(position);
}

// Raises the offer alone; the bar's record and its fill stay as they are.
void GateBuff::IncreaseValue() {
    m_Value += 1;
    UpdateGateElements();
}

void GateBuff::GateObstacleSetup() { GateLock::Prepare(m_LockObstacle.Get(), m_UseLockObstacle, m_LockObstacleHitCount); }

// Clearing the flag is enough, since Damage and OnInteraction both test it on every call.
void GateBuff::UnlockGate() { m_UseLockObstacle = false; }

void GateBuff::SetLockObject() { GateLock::Show(m_LockObstacle.Get(), m_UseLockObstacle); }

// A second contact would take the gate twice.
void GateBuff::OnInteraction(Engine::Collider& other) {
    if (m_State != State::None) return;
    // Leaving before the base call keeps the state untouched, so the gate can still be taken once
    // it is unlocked.
    if (m_UseLockObstacle) return;
    Interactable::OnInteraction(other);
    TakeOrBreak();
}

void GateBuff::SimulationRewardGateSetup(float value) {
    m_RunnerShooterController = FindRunnerShooterController();
    // Taken as given, not added to the runner's buff as in Update.
    m_Value = value;
    UpdateGateElements();
}

// Tests neither state nor lock, unlike OnInteraction, so the caller has to see that it is made
// once.
void GateBuff::SimulationTakeReward() { TakeOrBreak(); }

void GateBuff::TakeOrBreak() {
    // Switched off before the outcome is known, so neither a taken nor a broken gate is touched
    // again through its box.
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    if (m_InteractionDeactiveObjects) m_InteractionDeactiveObjects->SetActive(false);
    // An equal level is not enough: with a buff of 3 a gate at 3 breaks and one at 4 is taken.
    if (m_Value <= Buff()) return BreakGate();
    RunnerShooterController* controller = Controller();
    BaseShooter* shooter = controller ? controller->GetCurrentShooter() : nullptr;
    // With no plate to fly or no place on the weapon for it, the buff is applied at once and the
    // gate hidden.
    if (!m_GateBuff || !shooter || !shooter->m_BackBuff) {
        ApplyBuff();
        gameObject()->SetActive(false);
        return;
    }
    StartRoutine(IE_GoWeaponFirst());
}

Engine::Routine GateBuff::IE_GoWeaponFirst() {
    // Follows the controller, shooter and `m_BackBuff` without tests; TakeOrBreak has checked them
    // before starting this.
    Engine::Transform* back = Controller()->GetCurrentShooter()->m_BackBuff->transform();
    std::function<void()> apply = [this] { ApplyBuff(); };
    co_await GateFlight::FlyOnto(m_GateBuff.Get(), back, GateFlight::kPlate, apply, gameObject());
}

// The bounded operations make this no exact exchange when a bound is reached.
void GateBuff::ApplyBuff() {
    RunnerShooterController* controller = Controller();
    const DefaultGatePreset::TypeParameters* fireRate = m_Preset ? m_Preset->GetTypeParameters(GateType::FireRate) : nullptr;
    const DefaultGatePreset::TypeParameters* range = m_Preset ? m_Preset->GetTypeParameters(GateType::Range) : nullptr;
    // Everything is checked before the first change, so a missing record cannot leave the old
    // share removed and the new one not added.
    if (!controller || !fireRate || !range) return;
    ShootData& shot = controller->m_ShootData;
    // The old share must come off while `m_Buff` still holds the old level. Going from 2 to 5 with
    // a multiplier of 0.1 takes off 0.2 and then adds 0.5, a gain of 0.3.
    shot.DecreaseFireRate(shot.m_Buff * fireRate->m_CollectMultiplier);
    shot.DecreaseRange(shot.m_Buff * range->m_CollectMultiplier);
    shot.m_Buff = m_Value;
    shot.IncreaseFireRate(shot.m_Buff * fireRate->m_CollectMultiplier);
    shot.IncreaseRange(shot.m_Buff * range->m_CollectMultiplier);
    // The plate and the rings are refreshed last, when `m_ShootData` already holds the new buff,
    // fire rate and range.
    if (WeaponBuffBackTapToPlay* plate = controller->m_TapToPlayBuff.Get()) {
        plate->UpdateText();
        plate->PlayKlikFeedback();
    }
    for (const Engine::Ref<WeaponRing>& ring : controller->m_CurrentRings)
        if (ring) ring->UpdateGateElements();
}

void GateBuff::BreakGate() {
    // TakeOrBreak has already switched the box off; passing it again covers a direct call to this
    // public method.
    GateBreaking::Break(GetComponent<Engine::BoxCollider>(), m_GateBuff ? m_GateBuff->gameObject() : nullptr,
                        m_Fractures.Get());
    if (!m_Fractures) return;
    // The pushes follow the break, which has made the pieces' parent active by then. Each piece
    // draws its own sideways force, and one without a Rigidbody is left alone.
    for (Engine::Transform* piece : m_Fractures->transform()->children())
        if (auto* body = piece->gameObject()->GetComponent<Engine::Rigidbody>())
            body->AddForce({static_cast<float>(Engine::Random::Range(kPieceSideMin, kPieceSideEnd)), kPiecePushUp,
                            kPiecePushBack});
}

}  // namespace Corvane::Game
