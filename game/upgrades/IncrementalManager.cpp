/*
 * Sells upgrade levels by joining two lists: the ladders in RemoteVariables and the id and level
 * records in the player's data. Init copies the saved levels into the ladders, so it has to run
 * before they are read; after that the ladders lead, and each purchase rewrites the records from
 * them. Both singletons must exist before a call touches the lists.
 */
#include "game/upgrades/IncrementalManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Logger.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"

namespace Corvane::IncrementalIdle {

VR_REGISTER_COMPONENT(IncrementalManager);

void IncrementalManager::Reflect(Engine::Reflector& r) { r.Field("m_CSVFile", m_CSVFile); }

std::vector<IncrementalProperty>& IncrementalManager::m_IncrementalProperties() const {
    return Data::RemoteVariables::Instance()->m_IncrementalData.m_List;
}

std::vector<Data::Local::IncrementalProperty>& IncrementalManager::m_PlayerPropertyData() const {
    return Data::PlayerData::Instance()->m_Data->m_IncrementalData.m_Data;
}

IncrementalProperty* IncrementalManager::Find(const std::string& _propertyId) const {
    for (IncrementalProperty& property : m_IncrementalProperties())
        if (property.m_Id == _propertyId) return &property;
    return nullptr;
}

void IncrementalManager::Init() {
    auto& saved = m_PlayerPropertyData();
    // Only an empty save is filled. With records present, a ladder that has none keeps the index
    // it came with.
    if (saved.empty())
        for (const IncrementalProperty& property : m_IncrementalProperties()) saved.push_back({property.m_Id, 0});
    for (const Data::Local::IncrementalProperty& record : saved)
        if (IncrementalProperty* property = Find(record.m_Id)) property->m_CurrentValueIndex = record.m_LevelIndex;
}

IncrementalProperty* IncrementalManager::GetProperty(const std::string& _propertyId) {
    IncrementalProperty* property = Find(_propertyId);
    if (!property) Core::Logger::LogError(name(), "Property Not Found (" + _propertyId + ")");
    return property;
}

void IncrementalManager::IncrementValue(const std::string& _propertyId) {
    IncrementalProperty* property = GetProperty(_propertyId);
    if (!property) return;
    const IncrementalValue* next = property->GetNextValue();
    if (!next) {
        Engine::Log::Info("Max Level (" + _propertyId + ")");
        return;
    }
    Data::PlayerData& player = *Data::PlayerData::Instance();
    // The price belongs to the level being bought, not the current one. A balance equal to it is
    // enough: 100 coins buy a level that costs 100.
    const int64_t cost = next->m_Cost;
    // Compared exactly: as single-precision floats a balance just short of a large price would pass.
    if (cost > player.m_Data->m_Currencies.m_Coin.m_Value) {
        Engine::Log::Info("Insufficient Coin (" + _propertyId + ")");
        return;
    }
    player.DecreaseCoin(cost, "incremental_" + _propertyId + "_payout");
    property->IncrementValue();
    // Must follow the increment and precede the save, or the file would hold the reduced coins
    // beside the old level.
    UpdatePlayerData();
    // A purchase is saved at once, so that a killed game never loses coins it spent or what they bought.
    player.SaveData();
    // Listeners run last and so find coins, level and save already up to date.
    onPropertyUpgraded.Invoke(_propertyId, *property->GetValue(property->m_CurrentValueIndex));
}

void IncrementalManager::UpdatePlayerData() {
    auto& saved = m_PlayerPropertyData();
    saved.clear();
    for (const IncrementalProperty& property : m_IncrementalProperties())
        saved.push_back({property.m_Id, property.m_CurrentValueIndex});
}

}  // namespace Corvane::IncrementalIdle
