/*
 * Runs the player's weapon: which one is carried, when it may fire and with what numbers. Upgrades
 * fill m_ShootData; Update picks the weapon for its year and moves the range wall to its range,
 * while Shoot passes the data to the current weapon. IE_ChangeWeapon makes each switch and blocks
 * firing through m_AllowShoot until it is done. Level setup and each upgrade reload the numbers.
 */
#include "game/shooting/RunnerShooterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/game_flow/Pooler.h"
#include "game/game_flow/GameManager.h"
#include "game/shooting/BaseShooter.h"
#include "game/track/WeaponBuffBackTapToPlay.h"
#include "game/track/WeaponRing.h"
#include "game/upgrades/IncrementalManager.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(RunnerShooterController);

namespace {
using Managers::GameManager;

constexpr float kChangeWeaponSeconds = 0.4f;
constexpr float kDebugFireRateStep = 0.25f;
constexpr float kMaxFireRate = 5;

// Without a manager the answer is false for every state, so Shoot then does nothing.
bool GameStateIs(GameManager::State state) {
    GameManager* manager = GameManager::Instance();
    return manager && manager->m_State == state;
}

// An unknown property, or one without a current value, counts as 0.
float UpgradeValue(IncrementalIdle::IncrementalManager& upgrades, const char* id) {
    IncrementalIdle::IncrementalProperty* property = upgrades.GetProperty(id);
    const IncrementalIdle::IncrementalValue* value = property ? property->GetCurrentValue() : nullptr;
    return value ? value->m_Value : 0;
}

void Play(const Engine::Ref<Engine::FeedbackSequence>& feedbacks) {
    if (feedbacks) feedbacks->PlayFeedbacks();
}
}  // namespace

void RunnerShooterController::Reflect(Engine::Reflector& r) {
    r.Field("m_EvolveActive", m_EvolveActive);
    r.Field("m_EvolveDataList", m_EvolveDataList);
    r.Field("m_Container", m_Container);
    r.Field("m_WeaponContainer", m_WeaponContainer);
    r.Field("m_RangeWall", m_RangeWall);
    r.Field("m_TapToPlayBuff", m_TapToPlayBuff);
    r.Field("m_CurrentRings", m_CurrentRings);
    r.Field("m_ExpPooler", m_ExpPooler);
    r.Field("m_ExpSpawnPoint", m_ExpSpawnPoint);
    r.Field("m_ShowFeedbacks", m_ShowFeedbacks);
    r.Field("m_HideFeedbacks", m_HideFeedbacks);
    r.Field("m_ShootFeedbacks", m_ShootFeedbacks);
    r.Field("m_ChangeWeaponFeedbacks", m_ChangeWeaponFeedbacks);
    r.Field("m_AllowShoot", m_AllowShoot);
    r.Field("m_ShootData", m_ShootData);
}

void RunnerShooterController::OnEnable() {
    Managers::EventManager::StartListening("LevelSetupEnd",
                                           Managers::EventListener(this, &RunnerShooterController::OnLevelSetupEnd));
    if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
        m_UpgradeListener = upgrades->onPropertyUpgraded.Add(
            [this](const std::string& id, const IncrementalIdle::IncrementalValue& value) {
                OnPropertyUpgraded(id, value);
            });
}

void RunnerShooterController::OnDisable() {
    Managers::EventManager::StopListening("LevelSetupEnd",
                                          Managers::EventListener(this, &RunnerShooterController::OnLevelSetupEnd));
    // Exists is asked before Instance so that a manager already gone at teardown is not reached
    // for. The handle is cleared either way, so it cannot be removed twice.
    if (IncrementalIdle::IncrementalManager::Exists() && m_UpgradeListener != 0)
        IncrementalIdle::IncrementalManager::Instance()->onPropertyUpgraded.Remove(m_UpgradeListener);
    m_UpgradeListener = 0;
}

void RunnerShooterController::Start() { Setup(); }

void RunnerShooterController::Update() {
    CheckEvolve();
    if (Engine::Transform* wall = m_RangeWall.Get()) {
        Engine::Vec3 local = wall->localPosition();
        // Bullets read their range from this z, so a change to m_Range takes effect at the next
        // Update with no further call.
        wall->SetLocalPosition({local.x, local.y, m_ShootData.m_Range});
    }
    // The debug key raises the rate in steps up to the cap: 4.9 becomes 5, not 5.15.
    if (GameManager::m_IsDebug() && Engine::Input::GetKeyDown(Engine::Key::D))
        m_ShootData.m_FireRate = std::min(m_ShootData.m_FireRate + kDebugFireRateStep, kMaxFireRate);
}

void RunnerShooterController::Show() {
    // A Show on a container that is already active does nothing, so it cannot lift the firing
    // block of a weapon change in progress.
    if (!m_Container || m_Container->gameObject()->activeSelf()) return;
    m_AllowShoot = true;
    Play(m_ShowFeedbacks);
}

void RunnerShooterController::Hide() {
    if (!m_Container || !m_Container->gameObject()->activeSelf()) return;
    m_AllowShoot = false;
    Play(m_HideFeedbacks);
}

void RunnerShooterController::Shoot() {
    if (!GameStateIs(GameManager::State::Playing) || !m_AllowShoot) return;
    // m_CurrentEvolveData has no weapon until the first IE_ChangeWeapon has run.
    BaseShooter* shooter = m_CurrentEvolveData.m_Shooter.Get();
    if (!shooter) return;
    shooter->Shoot(m_ShootData);
    Play(m_ShootFeedbacks);
}

void RunnerShooterController::Setup() {
    // With evolution off, the first entry is carried whatever the year; with it on, the choice is
    // left to CheckEvolve.
    if (!m_EvolveActive && !m_EvolveDataList.empty()) StartRoutine(IE_ChangeWeapon(m_EvolveDataList.front()));
}

void RunnerShooterController::CheckEvolve() {
    if (!m_EvolveActive) return;
    const EvolveData* chosen = nullptr;
    // The last entry that matches wins, so the list must be in rising order of m_TriggerValue.
    // With triggers 1, 1900 and 1950, the year 1920 gives the second entry. A year below them all
    // leaves the weapon as it is.
    for (const EvolveData& entry : m_EvolveDataList)
        if (entry.m_TriggerValue <= m_ShootData.m_Year) chosen = &entry;
    // This runs every frame, so a change is started just when the weapon differs from the one
    // carried.
    if (chosen && chosen->m_Shooter.Get() != m_CurrentEvolveData.m_Shooter.Get())
        StartRoutine(IE_ChangeWeapon(*chosen));
}

// Overwrites these five values from the upgrades, so whatever a run has added to them is lost;
// m_Spread is not touched. Without an upgrade manager, all of them stay as they are.
void RunnerShooterController::UpdateShotData() {
    auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
    if (!upgrades) return;
    m_ShootData.m_Damage = UpgradeValue(*upgrades, "Damage");
    m_ShootData.SetFireRate(UpgradeValue(*upgrades, "FireRate"));
    m_ShootData.m_Year = UpgradeValue(*upgrades, "Year");
    m_ShootData.m_Buff = UpgradeValue(*upgrades, "Buff");
    m_ShootData.m_Range = UpgradeValue(*upgrades, "Range");
}

// The pointer leads into m_EvolveDataList and is valid until that list is resized. Null means that
// no listed weapon is current.
EvolveData* RunnerShooterController::GetCurrentEvolveData() {
    if (currentShooterIndex < 0 || currentShooterIndex >= static_cast<int32_t>(m_EvolveDataList.size())) return nullptr;
    return &m_EvolveDataList[static_cast<size_t>(currentShooterIndex)];
}

EvolveData* RunnerShooterController::GetNextEvolveData() {
    if (nextShooterIndex < 0 || nextShooterIndex >= static_cast<int32_t>(m_EvolveDataList.size())) return nullptr;
    return &m_EvolveDataList[static_cast<size_t>(nextShooterIndex)];
}

BaseShooter* RunnerShooterController::GetCurrentShooter() {
    EvolveData* entry = GetCurrentEvolveData();
    return entry ? entry->m_Shooter.Get() : nullptr;
}

BaseShooter* RunnerShooterController::GetNextShooter() {
    EvolveData* entry = GetNextEvolveData();
    return entry ? entry->m_Shooter.Get() : nullptr;
}

// The entry is taken by value because a routine can outlive the reference its caller passed in.
Engine::Routine RunnerShooterController::IE_ChangeWeapon(EvolveData evolveData) {
    m_AllowShoot = false;
    const auto found = std::find_if(m_EvolveDataList.begin(), m_EvolveDataList.end(), [&](const EvolveData& entry) {
        return entry.m_Shooter.Get() == evolveData.m_Shooter.Get();
    });
    const int32_t last = static_cast<int32_t>(m_EvolveDataList.size()) - 1;
    currentShooterIndex = static_cast<int32_t>(found - m_EvolveDataList.begin());
    // With four weapons, index 1 has 2 as its next, and index 3 is clamped to itself. A weapon not
    // in the list gets index 4, for which GetCurrentEvolveData returns null.
    nextShooterIndex = std::clamp(currentShooterIndex + 1, 0, std::max(last, 0));
    // This must be set before the wait below; otherwise CheckEvolve would still see the old weapon
    // at the next Update and start the change again.
    m_CurrentEvolveData = evolveData;
    if (EvolveData* next = GetNextEvolveData()) m_NextEvolveData = *next;

    if (GameStateIs(GameManager::State::Playing) || GameStateIs(GameManager::State::WaitingTapToPlay))
        Play(m_ChangeWeaponFeedbacks);

    // Every weapon under the container goes off before the chosen one goes on, since the chosen
    // one may be among them.
    if (m_WeaponContainer)
        for (BaseShooter* carried : m_WeaponContainer->gameObject()->GetComponentsInChildren<BaseShooter>())
            carried->gameObject()->SetActive(false);
    BaseShooter* shooter = evolveData.m_Shooter.Get();
    if (shooter) shooter->gameObject()->SetActive(true);

    // Rings and plate are carried over just for a change in the middle of a run.
    if (shooter && GameStateIs(GameManager::State::Playing)) CarryRunStateTo(shooter);

    Managers::EventPayload payload;
    // Listeners must accept null here, as an entry may have no weapon.
    payload.Set("_shooter", shooter);
    Managers::EventManager::TriggerEvent("OnChangeWeapon", payload);

    // The new weapon is already in place; for these 0.4 seconds it is just kept from firing.
    co_await Engine::Wait::Seconds(kChangeWeaponSeconds);
    m_AllowShoot = true;
}

// The rings and the buff plate leave the old weapon for the same places on the new one.
void RunnerShooterController::CarryRunStateTo(BaseShooter* shooter) {
    WeaponBuffBackTapToPlay* plate = m_TapToPlayBuff.Get();
    if (Engine::GameObject* back = shooter->m_BackBuff.Get()) {
        back->SetActive(true);
        if (plate) plate->transform()->SetParent(back->transform());
    }
    // The shorter list sets the limit: three rings and five knuckles fill slots 0 to 2.
    for (size_t i = 0; i < m_CurrentRings.size() && i < shooter->m_Knuckles.size(); ++i) {
        Engine::Transform* knuckle = shooter->m_Knuckles[i].Get();
        WeaponRing* ring = knuckle ? knuckle->gameObject()->GetComponent<WeaponRing>() : nullptr;
        WeaponRing* old = m_CurrentRings[i].Get();
        if (!ring || !old) continue;
        // The ring objects stay on their weapons; just value and type move to the ring in the same
        // slot.
        ring->m_Value = old->m_Value;
        ring->m_Type = old->m_Type;
        if (auto* slot = knuckle->gameObject()->GetComponent<Engine::MeshRenderer>()) slot->SetEnabled(true);
        // These references must follow to the new ring, or they would go on pointing at one on the
        // weapon just switched off.
        if (worstFireRate.Get() == old) worstFireRate = ring;
        if (worstRange.Get() == old) worstRange = ring;
        m_CurrentRings[i] = ring;
        // Called after value and type are copied, so the ring opens with the carried ones.
        ring->FirstOpen();
    }
    if (plate) {
        // Clears any offset left from the old parent, so the plate sits exactly on its new one;
        // the quaternion, w first, is no rotation.
        plate->transform()->SetLocalPosition({0, 0, 0});
        plate->transform()->SetLocalRotation(Engine::Quat(1, 0, 0, 0));
        plate->transform()->SetLocalScale({1, 1, 1});
    }
}

void RunnerShooterController::ExpTextOn() {
    Engine::GameObject* text = m_ExpPooler ? m_ExpPooler->GetPooledObject(0) : nullptr;
    // When the pool gives nothing, the text is skipped.
    if (!text) return;
    text->transform()->SetParent(m_ExpSpawnPoint.Get());
    text->transform()->SetLocalPosition({0, 0, 0});
    if (auto* feedbacks = text->GetComponent<Engine::FeedbackSequence>()) feedbacks->PlayFeedbacks();
}

void RunnerShooterController::OnLevelSetupEnd(const Managers::EventPayload*) { ReloadFromUpgrades(); }

// Which property changed does not matter, as all of them are read again.
void RunnerShooterController::OnPropertyUpgraded(const std::string&, const IncrementalIdle::IncrementalValue&) {
    ReloadFromUpgrades();
}

void RunnerShooterController::ReloadFromUpgrades() {
    // The numbers are refreshed first, so the plate's text is updated after them.
    UpdateShotData();
    if (m_TapToPlayBuff) m_TapToPlayBuff->UpdateText();
}

}  // namespace Corvane::Game
