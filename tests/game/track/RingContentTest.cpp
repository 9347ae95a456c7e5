/*
 * Checks that the ring gates, buff gates and weapon rings are placed and wired up properly in the
 * level content. One test runs once for each of four levels, collects both sorts of gate into a
 * single list and measures them against the road's spline. The other looks at the weapons of the
 * first level and follows the references that a ring needs on each slot. Both load the scene and
 * step it a little, but neither starts a run.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLabel.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectOfType.h"
#include "game/core/FindObjectsOfType.h"
#include "game/game_flow/Pooler.h"
#include "game/shooting/BaseShooter.h"
#include "game/track/DefaultGatePreset.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/GateBuff.h"
#include "game/track/GateRingDefault.h"
#include "game/track/WeaponBuffBackTapToPlay.h"
#include "game/track/WeaponRing.h"
#include "tests/harness/Harness.h"
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace TrackTest {
namespace {

using namespace Corvane::Game;
using Corvane::Core::Utilities::FindObjectOfType;
using Corvane::Core::Utilities::FindObjectsOfType;

// Takes the level name as its parameter, so each level is reported as a test of its own.
class PlacedRingGates : public testing::TestWithParam<const char*> {};

// Ring and buff gates stand on the road within the runner's reach and show their faces.
TEST_P(PlacedRingGates, StandOnTheRoadWithinReachShowingTheirValues) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene(GetParam(), Engine::LoadSceneMode::Single);
    h.Step(3);
    const Engine::SplinePath* path = FindObjectOfType<Engine::SplinePath>();
    ASSERT_NE(path, nullptr);
    // Ring and buff gates are unrelated in the checks on their faces but share the road check, so
    // only their transforms are kept.
    std::vector<Engine::Transform*> placed;
    std::set<GateType> types;
    for (GateRingDefault* gate : FindObjectsOfType<GateRingDefault>()) {
        placed.push_back(gate->transform());
        types.insert(gate->m_GateType);
        // A question gate hides its value and shows the hits left, so a different label has to be
        // filled.
        if (gate->m_IsQuestionGate) EXPECT_FALSE(gate->m_QuestionHealthText->text().empty());
        else EXPECT_FALSE(gate->m_ValueText->text().empty()) << gate->gameObject()->Path();
        // The lock object is reached through every ring gate, locked or not, so each needs one; it
        // is merely switched off where the gate is not locked.
        EXPECT_EQ(gate->m_LockObstacle->gameObject()->activeSelf(), gate->m_UseLockObstacle);
    }
    const std::vector<GateBuff*> buffs = FindObjectsOfType<GateBuff>();
    for (GateBuff* gate : buffs) placed.push_back(gate->transform());
    // At least one ring gate must be found, or the loop over them would pass without checking
    // anything.
    EXPECT_FALSE(types.empty());
    EXPECT_LE(buffs.size(), 1u);
    for (Engine::Transform* at : placed) {
        const Engine::SplineSample near = path->Nearest(at->position());
        // The sideways distance from the nearest point of the road, on either side; the height of
        // the gate above that point is not what is tested.
        EXPECT_LT(std::fabs(glm::dot(at->position() - near.position, near.right())), 4.0f) << at->gameObject()->Path();
        EXPECT_GT(near.distance, 15.0f) << at->gameObject()->Path();
    }
}

// The level name becomes the end of the test name, so a failure tells at once which level is
// wrong.
INSTANTIATE_TEST_SUITE_P(RingContent, PlacedRingGates, testing::Values("Level01", "Level02", "Level03", "Level04"),
                         [](const auto& info) { return std::string(info.param); });

// Each of the five weapons carries a ring on every slot, the plate rides on the rig.
TEST(RingContent, EveryWeaponHasARingOnEachSlotAndTheRigCarriesThePlate) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene("Level01", Engine::LoadSceneMode::Single);
    h.Step(3);
    auto* controller = FindObjectOfType<RunnerShooterController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->m_TapToPlayBuff.Get(), nullptr);
    // An exact count, so a weapon added to the list has to be allowed for here.
    ASSERT_EQ(controller->m_EvolveDataList.size(), 5u);
    for (const EvolveData& entry : controller->m_EvolveDataList) {
        const BaseShooter* shooter = entry.m_Shooter.Get();
        // Stops before the slots are walked, since a weapon with too few of them could pass the
        // loop below with little or nothing checked.
        ASSERT_GE(shooter->m_Knuckles.size(), 3u);
        ASSERT_NE(shooter->m_BackBuff.Get(), nullptr);
        for (const auto& knuckle : shooter->m_Knuckles) {
            // GetComponent looks at the slot's own object, so the ring has to sit on the slot
            // itself and not on a child.
            const WeaponRing* ring = knuckle->gameObject()->GetComponent<WeaponRing>();
            ASSERT_NE(ring, nullptr) << knuckle->gameObject()->Path();
            EXPECT_NE(ring->m_FracturesPooler.Get(), nullptr) << knuckle->gameObject()->Path();
            EXPECT_NE(ring->m_Preset.Get(), nullptr);
            EXPECT_EQ(ring->m_RendererFrames.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace TrackTest
