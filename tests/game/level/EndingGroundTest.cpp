/*
 * Checks what happens when the runner enters an ending platform: the saved record, the event with
 * its last-platform flag, the colour flash and the multiplier label. Ground extends the shared rig
 * with four built platforms and a listener that collects the flags. Entering is a direct call of
 * the platform's trigger handler with the rig's runner collider, so no physics or movement is
 * involved, and the record is read straight from the player data.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "game/level/EndingObject.h"
#include "game/level/HighScoreController.h"
#include "tests/game/level/EndingRig.h"
#include <gtest/gtest.h>

namespace LevelTest {
namespace {

// Four platforms on the fixture templates, with what the bus carries.
struct Ground : EndingRig {
    // The preset has to be filled before Build, which generates the platforms from it.
    Ground() {
        preset->ObjectRowCount = 4;
        preset->DistanceBetweenPlatforms = 4;
        preset->EndingObjects = {Kind("Post", 1, 0, 0, 2)};
        Build();
        Corvane::Managers::EventManager::StartListening(EndingGroundController::kTriggerFinishPlatform,
                                                        {this, &Ground::OnPlatform});
    }
    // Dereferences the flag without a fallback, so the event must carry a payload with kIsLast in
    // it.
    void OnPlatform(const Corvane::Managers::EventPayload* p) { lastFlags.push_back(*p->Get<bool>(EndingGroundController::kIsLast)); }
    std::vector<bool> lastFlags;
};

TEST(EndingGround, TheRecordKeepsTheFurthestPlatformEntered) {
    struct Case {
        int32_t before;
        std::vector<int> entered;
        int32_t after;
    };
    // The record is a platform index and -1 stands for none. Entering 0, 1, 2 lifts a record of 1
    // to 2, a record of 4 survives platform 0, and going from 2 back to 1 keeps 2. Platform 3, the
    // last one, is left out, so the flags stay false.
    const Case cases[] = {{1, {0, 1, 2}, 2}, {4, {0}, 4}, {-1, {0}, 0}, {-1, {2, 1}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Ground ground;
        EndingRig::Record() = c.before;
        for (int platform : c.entered) ground.Enter(platform);
        EXPECT_EQ(EndingRig::Record(), c.after);
        EXPECT_EQ(ground.lastFlags, std::vector<bool>(c.entered.size(), false));
    }
}

TEST(EndingGround, OnlyTheRunnersLayerAndTagEnterAPlatform) {
    Ground ground;
    Engine::GameObject* other = Engine::GameObject::Create("Bystander");
    // The same layer as the runner's, so it is the missing "Player" tag that turns this collider
    // away.
    other->SetLayer(3);
    ground.Platform(1).OnTriggerEnter(*other->AddComponent<Engine::CapsuleCollider>());
    EXPECT_EQ(EndingRig::Record(), -1);
    EXPECT_TRUE(ground.lastFlags.empty());
}

TEST(EndingGround, TheLastPlatformRaisesTheRecordAndTheFinalObjectClearsIt) {
    Ground ground;
    EndingRig::Record() = 1;
    // Index 3 is the last of four. The record ends at -1, neither the old 1 nor the 3 just
    // reached.
    ground.Enter(3);
    EXPECT_EQ(ground.lastFlags, std::vector<bool>{true});
    EXPECT_EQ(EndingRig::Record(), -1);
}

TEST(EndingGround, EnteringFlashesAlongTheSelectionGradientForASecondAndKeepsItsEnd) {
    Ground ground;
    EndingGroundController& platform = ground.Platform(1);
    ground.Enter(1);
    const Engine::Color start = platform.GraphicsRenderer->GetColor("_BaseColor");
    EXPECT_NEAR(start.b, 1, 1e-4);
    EXPECT_NEAR(start.r, 1, 0.05) << "white at the start of the fixture's gradient";
    // Red falls from 1 to 0 across the gradient while blue stays at 1, so red tells how far the
    // flash has come: about 0.5 after half a second. The next wait runs past the full second to
    // show that the end colour stays.
    ground.h.StepSeconds(0.5);
    EXPECT_NEAR(platform.GraphicsRenderer->GetColor("_BaseColor").r, 0.5f, 0.1f);
    ground.h.StepSeconds(1);
    const Engine::Color end = platform.GraphicsRenderer->GetColor("_BaseColor");
    EXPECT_NEAR(end.r, 0, 1e-4) << "blue at its end";
    EXPECT_NEAR(end.b, 1, 1e-4);
}

TEST(EndingGround, ChangeColorLabelsTheMultiplier) {
    Ground ground;
    EndingGroundController& platform = ground.Platform(0);
    platform.ChangeColor(Engine::Color(0.3f, 0.6f, 0.9f, 1), 7);
    platform.SetColor();
    EXPECT_EQ(platform.MultiplyText->text(), "X7");
    EXPECT_NEAR(platform.GraphicsRenderer->GetColor("_BaseColor").g, 0.6f, 1e-4);
}

TEST(EndingGround, TheRecordSurvivesASaveAndAReload) {
    Ground ground;
    auto* player = Corvane::Data::PlayerData::Instance();
    player->LoadData();
    ground.Enter(2);
    player->SaveData();
    // Spoils the value in memory, so the 2 read back below can come only from the saved data.
    player->m_Data->m_FinishHighScore = -1;
    player->LoadData();
    EXPECT_EQ(player->m_Data->m_FinishHighScore, 2);
}

TEST(HighScoreLabel, TenMetresAPlatformWithOneDecimal) {
    // The index may be fractional: 0.25 times ten gives "2.5". Whole results keep their decimal,
    // as in "30.0".
    const std::pair<float, const char*> cases[] = {{3, "30.0"}, {0, "0.0"}, {0.25f, "2.5"}, {12, "120.0"}};
    for (const auto& [index, text] : cases) EXPECT_EQ(Corvane::Game::HighScoreController::GetPrettyHighScoreValue(index), text);
}

}  // namespace
}  // namespace LevelTest
