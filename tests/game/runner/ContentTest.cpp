/*
 * Checks the shipped runner content against what the game looks up in it by name or reference:
 * clip curves against the character's joints, AnimationState names against the controller's
 * states, and each level in the configured order against the references its scene must carry. Both
 * tests start a harness on the real content directory and load a scene before they reach the
 * runner through LevelManager.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/SceneManager.h"
#include "game/data/RemoteVariables.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace RunnerTest {
namespace {

using Corvane::Game::Runner;

// Each state keys every joint axis that any state moves: a clip that left one out would keep
// whatever pose the state before had left there.
TEST(RunnerContent, EveryCharacterClipKeysTheSameJointsAndEveryJointExists) {
    ::Test::Harness h(VR_CONTENT_DIR);
    auto* controller = Engine::AssetDatabase::Load<Engine::AnimatorController>("Runner/Animation/Character");
    ASSERT_NE(controller, nullptr);
    Engine::Scene* scene = Engine::SceneManager::LoadScene("Level01");
    ASSERT_NE(scene, nullptr);
    Runner* runner = Corvane::Managers::LevelManager::Instance()->m_Runner.Get();
    ASSERT_NE(runner, nullptr);
    Engine::Transform* character = runner->m_RotationContainer->transform()->Find("Character");
    ASSERT_NE(character, nullptr);

    // The union over all states of curve path and property. If one clip keys A.x and another keys
    // A.x and B.y, the first fails because it lacks B.y.
    std::set<std::pair<std::string, int>> all;
    for (const auto& state : controller->states)
        for (const auto& curve : state.clip->curves) all.insert({curve.path, static_cast<int>(curve.property)});
    for (const auto& state : controller->states) {
        SCOPED_TRACE(state.name);
        std::set<std::pair<std::string, int>> keyed;
        for (const auto& curve : state.clip->curves) {
            keyed.insert({curve.path, static_cast<int>(curve.property)});
            EXPECT_NE(character->Find(curve.path), nullptr) << curve.path;
        }
        EXPECT_EQ(keyed, all);
    }
    // This goes one way only: every enum name needs a state, while the controller may have states
    // that the enum does not name.
    for (const auto& [name, value] : Engine::EnumNames<Runner::AnimationState>::Get().values)
        EXPECT_GE(controller->FindState(name), 0) << "no state for " << name;
}

TEST(RunnerContent, EveryLevelOfTheLevelOrderHasAWiredRunnerOnItsPathAndAMainLight) {
    ::Test::Harness h(VR_CONTENT_DIR);
    const auto& levels = Corvane::Data::RemoteVariables::Instance()->m_LevelOrderData.m_LevelList;
    // An empty list would let the loop below pass without loading a level.
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        ASSERT_NE(Engine::SceneManager::LoadScene(level), nullptr);
        // The manager and runner are fetched again after each load, so no pointer from the
        // previous level is used.
        auto* manager = Corvane::Managers::LevelManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->m_Light_1);
        Runner* runner = manager->m_Runner.Get();
        ASSERT_NE(runner, nullptr);
        ASSERT_TRUE(runner->m_SplineController);
        EXPECT_NE(runner->m_SplineController->path(), nullptr);
        EXPECT_TRUE(runner->m_MovementContainer && runner->m_RotationContainer);
        EXPECT_TRUE(runner->m_VCamStart && runner->m_VCamShooter && runner->m_VCamFinish);
        EXPECT_TRUE(runner->m_MovementSystem && runner->m_SpeedSystem && runner->m_JumpSystem && runner->m_FlySystem);
        // The whole path is spelled out, so renaming or moving any joint along it breaks this
        // check.
        EXPECT_NE(runner->transform()->Find("Movement/Rotation/Character/Hips/Spine/ShoulderR/ElbowR/WeaponHolder"),
                  nullptr);
    }
}

}  // namespace
}  // namespace RunnerTest
