/*
 * Settles a pickup's worth at start and pays it to the player on contact. The amount may come from
 * the upgrade table, looked up by the current level index.
 */
#include "game/track/CollectibleMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"
#include "game/upgrades/IncrementalManager.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(CollectibleMoney);

namespace {
constexpr const char* kMoneyTable = "Money";
constexpr const char* kSource = "interacted_collectible";
}  // namespace

void CollectibleMoney::Reflect(Engine::Reflector& r) {
    Collectible::Reflect(r);
    r.Field("m_isDynamicValue", m_isDynamicValue);
    r.Field("m_Money", m_Money);
    r.Field("m_MoneyUIEffectActive", m_MoneyUIEffectActive);
}

void CollectibleMoney::Start() {
    if (!m_isDynamicValue) return;
    IncrementalIdle::IncrementalManager* upgrades = IncrementalIdle::IncrementalManager::Instance();
    IncrementalIdle::IncrementalProperty* table = upgrades ? upgrades->GetProperty(kMoneyTable) : nullptr;
    const IncrementalIdle::IncrementalValue* entry =
        table ? table->GetValue(Managers::GameManager::m_CurrentLevelIndex()) : nullptr;
    // If the manager, table or entry is missing, m_Money keeps its set value. The cast drops any
    // fraction, so 12.9 pays 12.
    if (entry) m_Money = static_cast<int32_t>(entry->m_Value);
}

// The pickup's own transform goes along with the payment. Without player data nothing is paid.
void CollectibleMoney::OnInteraction(Engine::Collider& other) {
    Collectible::OnInteraction(other);
    if (Data::PlayerData* player = Data::PlayerData::Instance())
        player->IncreaseInGameCoin(m_Money, kSource, m_MoneyUIEffectActive, transform());
}

}  // namespace Corvane::Game
