/*
 * Loads the first six levels one after another and checks that their pick-ups and obstacles are
 * placed where a runner can meet them. Each object is projected onto the road's spline and held to
 * limits on its sideways offset and its distance along the road. The kinds found are gathered
 * across the levels and counted once at the end, so a single level may lack some of them.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectOfType.h"
#include "game/core/FindObjectsOfType.h"
#include "game/track/CollectibleMoney.h"
#include "game/track/CollectibleSoldierCard.h"
#include "game/track/EvolveCollectible.h"
#include "game/track/ILockedGate.h"
#include "game/track/ModuleDamageable.h"
#include "game/track/ObstacleEnemy.h"
#include "game/track/ObstacleGateLock.h"
#include "game/track/ObstacleHexagon.h"
#include "game/track/ObstacleSpeeder.h"
#include "tests/harness/Harness.h"
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <typeindex>

namespace PickupTest {
namespace {

using namespace Corvane::Game;
using Corvane::Core::Utilities::FindObjectsOfType;

// Records T itself and not the exact type of each object found, so a kind adds at most one entry
// however many objects or levels show it.
template <class T>
void Count(std::set<std::type_index>& kinds) {
    if (!FindObjectsOfType<T>().empty()) kinds.insert(typeid(T));
}

// Every level from the first to the sixth carries pick-ups and obstacles on its road, where a
// runner can reach them, and between them the six levels show every kind.
TEST(PickupContent, EveryKindStandsOnTheRoadsOfTheFirstSixLevels) {
    std::set<std::type_index> kinds;
    for (const char* name : {"Level01", "Level02", "Level03", "Level04", "Level05", "Level06"}) {
        SCOPED_TRACE(name);
        ::Test::Harness h(VR_CONTENT_DIR);
        Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Single);
        h.Step(3);
        const auto* path = Corvane::Core::Utilities::FindObjectOfType<Engine::SplinePath>();
        // The distance checks below go through this pointer, so a level without a path must end
        // the test here.
        ASSERT_NE(path, nullptr);
        EXPECT_GE(FindObjectsOfType<CollectibleMoney>().size(), 10u);
        EXPECT_GE(FindObjectsOfType<Obstacle>().size(), 4u);
        for (Interactable* object : FindObjectsOfType<Interactable>()) {
            // The ending ground lies past the road's end, on a path of its own.
            if (object->gameObject()->Path().find("/Ending/") != std::string::npos) continue;
            const Engine::Vec3 at = object->transform()->position();
            const Engine::SplineSample near = path->Nearest(at);
            // Only the part of the offset along right() counts, with its sign dropped: an object 3
            // units to either side passes and one 5 units out fails.
            EXPECT_LT(std::fabs(glm::dot(at - near.position, near.right())), 4.0f) << object->gameObject()->Path();
            EXPECT_GT(near.distance, 15.0f) << object->gameObject()->Path();
            EXPECT_LT(near.distance, path->length() - 10) << object->gameObject()->Path();
        }
        for (ObstacleGateLock* lock : FindObjectsOfType<ObstacleGateLock>()) {
            // The cast also gives null for an empty reference, so a lock tied to nothing fails
            // just like one tied to the wrong type.
            EXPECT_NE(dynamic_cast<ILockedGate*>(lock->gateRingDefault.Get()), nullptr) << "a lock opens its gate";
            // One plate per hit, so that the last plate goes with the last bullet.
            EXPECT_EQ(lock->tempList.size(), static_cast<size_t>(lock->m_ModuleDamageable->m_MaxHitCount));
        }
        Count<CollectibleMoney>(kinds);
        Count<CollectibleSoldierCard>(kinds);
        Count<EvolveCollectible>(kinds);
        Count<ObstacleEnemy>(kinds);
        Count<ObstacleGateLock>(kinds);
        Count<ObstacleHexagon>(kinds);
        Count<ObstacleSpeeder>(kinds);
    }
    // Seven is the number of Count calls above; a kind added there has to be added to this figure
    // too.
    EXPECT_EQ(kinds.size(), 7u);
}

}  // namespace
}  // namespace PickupTest
