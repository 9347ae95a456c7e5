/*
 * Reads a rewards preset from JSON text and looks up its records by reward type. The lookup
 * returns a pointer to the first match or null, so callers must check it before use. Colours left
 * out of the text keep the defaults of the record.
 */
#include "engine/content/Json.h"
#include "game/simulation/SimulationRewardsPreset.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace SimulationTest {
namespace {

using Corvane::Game::SimulationRewardsPreset;
using Corvane::Game::SimulationRewardType;

TEST(SimulationRewardsPreset, EachTypeFindsItsFirstRecordAndATypeWithoutOneFindsNone) {
    ::Test::Harness h(VR_CONTENT_DIR);
    SimulationRewardsPreset preset;
    // Buff appears twice with different titles, which shows which record wins, and the Capacity
    // record has no colours, which shows the defaults.
    Engine::Content::FromJsonString(R"({"m_RewardTypeParameters": [
        {"m_RewardType": "Buff", "m_Title": "BUFF", "m_ActiveColor": [1, 0.8, 0, 1]},
        {"m_RewardType": "Capacity", "m_Title": "SLOT"},
        {"m_RewardType": "Buff", "m_Title": "LATER BUFF"}]})",
                                    preset);
    const auto* buff = preset.GetTypeParameters(SimulationRewardType::Buff);
    // Stops the test before the lines below would follow a null pointer.
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->m_Title, "BUFF");
    EXPECT_EQ(buff->m_ActiveColor, (Engine::Color{1, 0.8f, 0, 1}));
    const auto* slot = preset.GetTypeParameters(SimulationRewardType::Capacity);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_Title, "SLOT");
    EXPECT_EQ(slot->m_ActiveColor, (Engine::Color{0, 1, 0, 1})) << "open panels are green unless set";
    EXPECT_EQ(slot->m_DeactiveColor, (Engine::Color{0.5f, 0.5f, 0.5f, 1})) << "closed panels grey";
    // These four types have no record in the text, and the lookup must not fall back to another
    // type's record.
    for (SimulationRewardType absent : {SimulationRewardType::FireRate, SimulationRewardType::Range, SimulationRewardType::Double,
                                        SimulationRewardType::Triple})
        EXPECT_EQ(preset.GetTypeParameters(absent), nullptr);
}

}  // namespace
}  // namespace SimulationTest
