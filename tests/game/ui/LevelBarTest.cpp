/*
 * Checks that the level label is written on enabling, counting from one where the stored index
 * counts from zero.
 */
#include "engine/core/GameObject.h"
#include "game/ui/LevelBar.h"
#include "tests/game/ui/PayoutRun.h"
#include <gtest/gtest.h>

using Corvane::Core::UI::LevelBar;

namespace LevelBarTest {

TEST(LevelBar, ShowsTheLevelNumberEachTimeItIsEnabled) {
    PayoutTest::PayoutRun run;
    run.data().m_CurrentLevelIndex = 2;
    Engine::GameObject* go = Engine::GameObject::Create("LevelBar");
    // Switched off while it is put together, so that m_LevelText is set before the first enabling
    // writes to it.
    go->SetActive(false);
    Engine::Text* label = go->AddComponent<Engine::Text>();
    go->AddComponent<LevelBar>()->m_LevelText = label;
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Level 3");

    run.data().m_CurrentLevelIndex = 0;
    run.harness.Step();
    EXPECT_EQ(label->text(), "Level 3") << "only enabling reads the level";
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Level 1");
}

}  // namespace LevelBarTest
