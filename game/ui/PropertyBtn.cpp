/*
 * Keeps an upgrade button in step with the upgrade's next level and the player's coins.
 * UpdateState looks the property up by m_PropertyId in the IncrementalManager, picks one state
 * group and one cost group, and fills in the texts. It runs every frame when m_AutoUpdate is set,
 * otherwise from Start and after each purchase attempt. A press goes through OnClick to
 * IncrementValue, which leaves the purchase to the manager and then reports it to analytics.
 */
#include "game/ui/PropertyBtn.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/GeneralFormat.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerData.h"
#include "game/ui/IncrementalPropertyButton.h"
#include "game/upgrades/IncrementalManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(PropertyBtn);
VR_REGISTER_COMPONENT(IncrementalPropertyButton);
VR_REGISTER_METHOD(PropertyBtn, OnClick);

using IncrementalIdle::IncrementalManager;

namespace {
// Null references are skipped, so a group may have unfilled slots.
void SetGroupActive(const PropertyBtn::Group& group, bool active) {
    for (const auto& object : group)
        if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetTexts(const PropertyBtn::Texts& texts, const std::string& text) {
    for (const auto& label : texts)
        if (Engine::Text* t = label.Get()) t->SetText(text);
}
}  // namespace

void PropertyBtn::Reflect(Engine::Reflector& r) {
    r.Field("m_Btn", m_Btn);
    r.Field("m_Icons", m_Icons);
    r.Field("m_Icon", m_Icon);
    r.Field("m_PropertyName", m_PropertyName);
    r.Field("m_PropertyNameTexts", m_PropertyNameTexts);
    r.Field("m_ValidStates", m_ValidStates);
    r.Field("m_InValidStates", m_InValidStates);
    r.Field("m_MaxStates", m_MaxStates);
    r.Field("m_FreeStates", m_FreeStates);
    r.Field("m_ValidCosts", m_ValidCosts);
    r.Field("m_FreeCosts", m_FreeCosts);
    r.Field("m_MaxCosts", m_MaxCosts);
    r.Field("m_CostTexts", m_CostTexts);
    r.Field("m_ValueTexts", m_ValueTexts);
    r.Field("m_LevelTexts", m_LevelTexts);
    r.Field("m_PropertyId", m_PropertyId);
    r.Field("m_AutoUpdate", m_AutoUpdate);
    r.Field("m_PrettyValue", m_PrettyValue);
}

void PropertyBtn::OnEnable() {}
void PropertyBtn::OnDisable() {}

void PropertyBtn::Start() {
    if (!m_AutoUpdate) UpdateState();
}

void PropertyBtn::Update() {
    if (m_AutoUpdate) UpdateState();
}

void PropertyBtn::OnClick() {
    // Only the first entry of m_FreeStates is asked, by its own active flag. An empty list or a
    // null reference counts as no free offer and lets the press through.
    const Engine::GameObject* free = m_FreeStates.empty() ? nullptr : m_FreeStates.front().Get();
    if (free && free->activeSelf()) return;
    IncrementValue(false);
}

void PropertyBtn::IncrementValue(bool _isRewarded) {
    if (IncrementalManager* manager = IncrementalManager::Instance()) manager->IncrementValue(m_PropertyId);
    const Data::PlayerData* player = Data::PlayerData::Instance();
    // For the id "speed" the event is "upgrade_speed", or "rw_upgrade_speed" when rewarded.
    // Without player data the level is sent as 1.
    Engine::AnalyticsService::Event((_isRewarded ? "rw_upgrade_" : "upgrade_") + m_PropertyId,
                                    player ? player->LevelNumber() : 1);
    if (!m_AutoUpdate) UpdateState();
}

void PropertyBtn::UpdateState() {
    IncrementalManager* manager = IncrementalManager::Instance();
    const IncrementalIdle::IncrementalProperty* property = manager ? manager->GetProperty(m_PropertyId) : nullptr;
    // With no manager or no such property the button keeps its present look.
    if (!property) return;
    Core::UI::CoreButton* button = m_Btn.Get();
    const IncrementalIdle::IncrementalValue* next = property->GetNextValue();
    // No next value means the ladder is at its top. The early return leaves the cost, value and
    // level texts as they were last written.
    if (!next) {
        SetStates(&m_MaxStates, &m_MaxCosts);
        if (button) button->SetInteractable(false);
        return;
    }
    // A price equal to the coins held is affordable: 50 coins reach a cost of 50 but not 51.
    const bool affordable = Data::PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value >= next->m_Cost;
    if (button) button->SetInteractable(affordable);
    SetStates(affordable ? &m_ValidStates : &m_InValidStates, &m_ValidCosts);
    UpdateCostTexts(m_PrettyValue ? Core::Utilities::Utilities::GetPrettyValue(next->m_Cost)
                                  : std::to_string(next->m_Cost));
    UpdateValueTexts("+" + Core::Data::GeneralFormat::Apply(next->m_Value));
    // The index counts from 0 and the label from 1, so index 0 reads "LV 1" and index 4 "LV 5".
    UpdateLevelTexts("LV " + std::to_string(property->m_CurrentValueIndex + 1));
}

void PropertyBtn::SetStates(const Group* _stateObj, const Group* _costStateObj) {
    // Groups are switched in this order, so an object listed in two of them ends as the later one
    // leaves it: in both m_ValidStates and m_MaxStates, it goes on and then off again when the
    // valid look is chosen. A pointer to none of these lists hides them all.
    for (const Group* group : {&m_ValidStates, &m_InValidStates, &m_FreeStates, &m_MaxStates})
        SetGroupActive(*group, group == _stateObj);
    for (const Group* group : {&m_ValidCosts, &m_FreeCosts, &m_MaxCosts}) SetGroupActive(*group, group == _costStateObj);
}

void PropertyBtn::UpdateCostTexts(const std::string& _text) { SetTexts(m_CostTexts, _text); }
void PropertyBtn::UpdatePropertyNameTexts(const std::string& _text) { SetTexts(m_PropertyNameTexts, _text); }
void PropertyBtn::UpdateValueTexts(const std::string& _text) { SetTexts(m_ValueTexts, _text); }
void PropertyBtn::UpdateLevelTexts(const std::string& _text) { SetTexts(m_LevelTexts, _text); }

}  // namespace Corvane::UI
