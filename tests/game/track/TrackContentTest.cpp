/*
 * Loads each listed level scene and checks its placed objects as content, without playing a run.
 * After a few frames it gathers the gates, movement modules, hats and interactables by type,
 * counts the variety found, and measures positions against the level's spline path. A level added
 * to the list at the end has to meet all of these minimums.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLabel.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectOfType.h"
#include "game/core/FindObjectsOfType.h"
#include "game/track/GateDefault.h"
#include "game/track/ModuleDropHat.h"
#include "game/track/ModuleMovement.h"
#include "tests/game/track/CarriedByTheRunner.h"
#include "tests/harness/Harness.h"
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace TrackTest {
namespace {

using namespace Corvane::Game;
using Corvane::Core::Utilities::FindObjectOfType;
using Corvane::Core::Utilities::FindObjectsOfType;

// The parameter is the name of the scene to load.
class PlacedTrackObjects : public testing::TestWithParam<const char*> {};

// What a level designer placed: each kind at least once, every one on the road within the runner's
// reach, gates showing their preset's words.
TEST_P(PlacedTrackObjects, EveryKindStandsOnTheRoadWithinReach) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene(GetParam(), Engine::LoadSceneMode::Single);
    h.Step(3);
    const Engine::SplinePath* path = FindObjectOfType<Engine::SplinePath>();
    // An ASSERT, because the position checks below dereference the path.
    ASSERT_NE(path, nullptr);

    std::set<GateType> gateTypes;
    bool row = false;
    for (GateDefault* gate : FindObjectsOfType<GateDefault>()) {
        gateTypes.insert(gate->m_GateType);
        // One gate that names related gates is enough to show that the level has a row.
        row = row || !gate->m_RelatedGates.empty();
        // Any type other than fire rate must read "RANGE", so a level with a third type of gate
        // needs this check extended.
        EXPECT_EQ(gate->m_TypeText->text(), gate->m_GateType == GateType::FireRate ? "FIRE RATE" : "RANGE");
        EXPECT_FALSE(gate->m_ValueText->text().empty());
    }
    EXPECT_EQ(gateTypes.size(), 2u);
    EXPECT_TRUE(row);

    // A set, so repeated actions count once. Modules that are switched off do not help to reach
    // the three.
    std::set<ModuleMovement::ActionProperty::Action> actions;
    for (ModuleMovement* m : FindObjectsOfType<ModuleMovement>())
        if (m->m_UseModule)
            for (const auto& a : m->m_ActionList) actions.insert(a.m_Action);
    EXPECT_EQ(actions.size(), 3u);

    int hats = 0;
    // Hats are counted as children of the container, which is read only when the module is in use.
    for (ModuleDropHat* hat : FindObjectsOfType<ModuleDropHat>())
        if (hat->m_UseModule) hats += hat->m_HatObjectContainer->childCount();
    EXPECT_GE(hats, 1);

    for (Interactable* object : FindObjectsOfType<Interactable>()) {
        // Objects the runner carries are not placed on the road, so the limits below do not apply
        // to them.
        if (CarriedByTheRunner(*object)) continue;
        const Engine::Vec3 at = object->transform()->position();
        const Engine::SplineSample near = path->Nearest(at);
        // The dot product with the path's right vector gives the sideways offset alone: an object
        // 3 to the left and 1 up measures -3, which passes as 3 < 4.
        EXPECT_LT(std::fabs(glm::dot(at - near.position, near.right())), 4.0f) << object->gameObject()->Path();
        // Distance is measured along the path, so a bend does not make an object seem nearer to
        // the start.
        EXPECT_GT(near.distance, 15.0f) << object->gameObject()->Path() << " stands too near the start";
    }
}

// The scene name becomes the test's suffix, so names here must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TrackContent, PlacedTrackObjects, testing::Values("Level01", "Level02"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace TrackTest
