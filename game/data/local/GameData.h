#pragma once
#include "engine/core/Reflect.h"
#include "game/data/LocalData.h"
#include "game/data/local/CurrencyData.h"
#include "game/data/local/IncrementalData.h"
#include "game/data/local/SettingsData.h"
#include <cstdint>

namespace Corvane::Data::Local {

// The player's progress: the one record of the save file.
class GameData : public Core::Data::LocalData<GameData> {
public:
    void Reflect(Engine::Reflector& r) {
        r.Field("m_CurrentLevelIndex", m_CurrentLevelIndex);
        r.Field("m_FinishHighScore", m_FinishHighScore);
        r.Field("m_LevelLoopCount", m_LevelLoopCount);
        r.Field("m_Settings", m_Settings);
        r.Field("m_Currencies", m_Currencies);
        r.Field("m_InGameCurrencies", m_InGameCurrencies);
        r.Field("m_IncrementalData", m_IncrementalData);
    }

    int32_t m_CurrentLevelIndex = 0;
    // The farthest ending-ground tile ever reached; -1 for none.
    int32_t m_FinishHighScore = -1;
    int32_t m_LevelLoopCount = 0;
    SettingsData m_Settings;
    CurrencyData m_Currencies{"Currency"};
    // Collected during the current level, banked when it is completed.
    CurrencyData m_InGameCurrencies{"In Game Currency"};
    IncrementalData m_IncrementalData;
};

}  // namespace Corvane::Data::Local
