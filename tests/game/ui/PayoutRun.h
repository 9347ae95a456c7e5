#pragma once
#include "engine/core/GameObject.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "tests/harness/Harness.h"
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace PayoutTest {

// A headless run over the payout fixture, with the player record at hand.
struct PayoutRun {
    Test::Harness harness{Test::FixtureDir("payout")};
    Corvane::Data::Local::GameData& data() { return *Corvane::Data::PlayerData::Instance()->m_Data; }
    int64_t& balance() { return data().m_Currencies.m_Coin.m_Value; }
    int64_t& levelCoins() { return data().m_InGameCurrencies.m_Coin.m_Value; }
};

inline Engine::Text* MakeLabel(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<Engine::Text>();
}

// The names of this run's analytics events, oldest first, with the level each reported.
inline std::vector<std::pair<std::string, int>> AnalyticsEvents() {
    std::vector<std::pair<std::string, int>> events;
    for (const auto& call : Engine::AnalyticsService::Calls())
        if (call["kind"] == "event") events.emplace_back(call["name"].get<std::string>(), call["level"].get<int>());
    return events;
}

}  // namespace PayoutTest
