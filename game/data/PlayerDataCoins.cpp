/*
 * Moves coins between two amounts in the player's record, the banked balance and the coins of the
 * current level, and reports each gain or spend to analytics. Level coins also feed the run's
 * economy totals when LocalVariables exists, and collecting them raises an event for the
 * interface. Banking adds the level's amount to the balance. All of this changes memory only;
 * SaveData has to follow for it to reach the disk.
 */
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/EventManager.h"
#include "game/core/Utilities.h"
#include "game/data/CoinMath.h"
#include "game/data/LocalVariables.h"
#include "game/data/PlayerData.h"
#include <algorithm>
#include <limits>

namespace Corvane::Data {

using Engine::AnalyticsService;

void PlayerData::IncreaseCoin(int64_t _amount, const std::string& _source) {
    // A reference into the record, so the balance reported below is already the new one.
    int64_t& balance = m_Data->m_Currencies.m_Coin.m_Value;
    balance = AddCoins(balance, _amount);
    AnalyticsService::Transaction("coin", LevelNumber(), _amount, balance, _source);
}

void PlayerData::DecreaseCoin(int64_t _amount, const std::string& _source) {
    int64_t& balance = m_Data->m_Currencies.m_Coin.m_Value;
    balance = SubtractCoins(balance, _amount);
    // Subtracting from 0 negates with the same limits: the lowest 64-bit value becomes the highest
    // instead of overflowing.
    AnalyticsService::Transaction("coin", LevelNumber(), SubtractCoins(0, _amount), balance, _source);
}

void PlayerData::AddInGameCoin(int64_t _amount) {
    int64_t& coins = m_Data->m_InGameCurrencies.m_Coin.m_Value;
    coins = AddCoins(coins, _amount);
}

// Only the credit waits for the effect; the economy total, the transaction and the event go out at
// once. Code that handles the event therefore still sees the old level amount when the effect is
// active.
void PlayerData::IncreaseInGameCoin(int64_t _amount, const std::string& _source, bool _isUIEffectActive,
                                    Engine::Transform* _uiEffectStartTransform) {
    if (_isUIEffectActive) {
        // Looked up when it lands: a save in between replaces the record.
        Core::Utilities::Utilities::DelayedCall(kUIEffectDelay, [self = Engine::Ref<PlayerData>(this), _amount] {
            if (PlayerData* data = self.Get()) data->AddInGameCoin(_amount);
        });
    } else {
        AddInGameCoin(_amount);
    }
    if (LocalVariables* local = LocalVariables::Instance()) local->m_TotalEarnedMoney += _amount;
    AnalyticsService::Transaction("ingame_coin", LevelNumber(), _amount, m_Data->m_Currencies.m_Coin.m_Value,
                                  _source);
    // Clamped before narrowing: 3,000,000,000 is shown as 2,147,483,647, where a bare cast would
    // wrap to a negative number.
    const auto shownAmount = static_cast<int32_t>(
        std::clamp<int64_t>(_amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    const Managers::EventPayload payload{{"_amount", shownAmount},
                                         {"_isUIEffectActive", _isUIEffectActive},
                                         {"_uiEffectStartTransform", _uiEffectStartTransform}};
    Managers::EventManager::TriggerEvent("OnCollectMoney", payload);
}

void PlayerData::DecreaseInGameCoin(int32_t _amount, const std::string& _source) {
    // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32
    // bits.
    AddInGameCoin(-static_cast<int64_t>(_amount));
    if (LocalVariables* local = LocalVariables::Instance()) local->m_TotalSpentMoney += _amount;
    AnalyticsService::Transaction("ingame_coin", LevelNumber(), -static_cast<int64_t>(_amount),
                                  m_Data->m_Currencies.m_Coin.m_Value, _source);
}

void PlayerData::CreateInGameCurrencies() { m_Data->m_InGameCurrencies.m_Coin = Local::Currency("Coin"); }

// Call it once per level: with 50 coins collected, a second call before CreateInGameCurrencies
// would bank another 50.
void PlayerData::SaveInGameCurrencies() {
    IncreaseCoin(m_Data->m_InGameCurrencies.m_Coin.m_Value, "ingame_coin_save");
}

}  // namespace Corvane::Data
