/*
 * Loads shipped levels and checks where the simulation area stands in relation to the road and to
 * the other objects. Positions of the block, the conveyor trigger and the first gate are read from
 * the loaded scene and compared with the nearest point of the road's spline. The same positions
 * then bound a stretch along z that other interactables must stay out of. Moving any of these
 * objects in a level can therefore fail this test.
 */
#include "engine/core/SceneManager.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectOfType.h"
#include "game/core/FindObjectsOfType.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationCollectible.h"
#include "game/simulation/SimulationConveyorTrigger.h"
#include "tests/game/track/PickupLevel.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <cmath>

namespace SimulationTest {
namespace {

using namespace Corvane::Game;
using Corvane::Core::Utilities::FindObjectOfType;
using Corvane::Core::Utilities::FindObjectsOfType;

// The belt runs along a fixed world line, so the area works only where the road runs straight along
// +z at x = 0; and no other group stands in the stretch where the runner shoots the block and picks
// a reward.
TEST(SimulationContent, TheSeventhToNinthLevelsPlaceTheAreaOnTheStraightBeforeTheFinish) {
    for (const char* name : {"Level07", "Level08", "Level09"}) {
        SCOPED_TRACE(name);
        ::Test::Harness h(VR_CONTENT_DIR);
        Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Single);
        h.Step(3);
        const auto* path = FindObjectOfType<Engine::SplinePath>();
        const auto areas = FindObjectsOfType<SimulationArea>();
        // Has to stop the test here, as front() on an empty list is undefined.
        ASSERT_EQ(areas.size(), 1u);
        const SimulationArea& area = *areas.front();
        const Engine::GameObject* root = area.gameObject();
        const float blockZ = root->GetComponentInChildren<SimulationCollectible>()->transform()->position().z;
        const float gatesZ = area.m_Rewards.front()->transform()->position().z;
        for (const float z : {blockZ - 10, blockZ, root->GetComponentInChildren<SimulationConveyorTrigger>()->transform()->position().z, gatesZ}) {
            // Asks for the road point nearest to x = 0 at this depth. A road that ran beside the
            // line would give an x away from 0, and a unit tangent with z above 0.995 is less than
            // six degrees off +z.
            const Engine::SplineSample near = path->Nearest({0, 0, z});
            EXPECT_LT(std::fabs(near.position.x), 0.3f) << z;
            EXPECT_GT(near.tangent.z, 0.995f) << z;
        }
        EXPECT_LT(path->Nearest({0, 0, gatesZ}).distance, path->length() - 5) << "the gates come before the finish";
        for (Interactable* object : FindObjectsOfType<Interactable>()) {
            // The area's own parts hang under its root and belong in the stretch, so only foreign
            // objects on the track are tested.
            if (PickupTest::PickupLevel::OffTheTrack(*object) || object->transform()->IsChildOf(root->transform())) continue;
            const float z = object->transform()->position().z;
            // With the block at z = 100 and the gates at 130, nothing else may stand between 85
            // and 132.
            EXPECT_FALSE(z > blockZ - 15 && z < gatesZ + 2) << object->gameObject()->Path() << " at " << z;
        }
    }
}

}  // namespace
}  // namespace SimulationTest
