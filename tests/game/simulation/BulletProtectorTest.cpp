/*
 * Hands bullets straight to the shield's Damage and follows them over simulated time. A hit turns
 * a straight flight into a fall, and after two seconds the bullet's object is switched off for
 * reuse. The second test reuses a bullet before that time is over and checks that the earlier
 * timer no longer affects it. No collision takes place; the tests call Damage themselves.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"
#include "game/shooting/Bullet.h"
#include "game/simulation/SimulationAreaBulletProtector.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace SimulationTest {
namespace {

using Corvane::Game::Bullet;

TEST(SimulationAreaBulletProtector, ABulletThatHitsTheShieldDropsAndRetiresTwoSecondsLater) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::GameObject::Create("Bus")->AddComponent<Corvane::Managers::EventManager>();
    auto* shield = Engine::GameObject::Create("Shield")->AddComponent<Corvane::Game::SimulationAreaBulletProtector>();
    Engine::GameObject* go = Engine::GameObject::Create("Bullet");
    go->transform()->SetPosition({0, 2, 0});
    go->AddComponent<Engine::Rigidbody>();
    auto* bullet = go->AddComponent<Bullet>();
    h.Step();
    ASSERT_FALSE(bullet->m_Rb->useGravity()) << "a bullet flies straight";

    shield->Damage(bullet, {0, 2, 0});
    h.StepSeconds(1);
    EXPECT_TRUE(go->activeSelf());
    // It starts at height 2, so it has to fall more than 2 units within the first second.
    EXPECT_LT(go->transform()->position().y, 0) << "it falls";
    // Together with the second above this makes 1.95, still short of the two seconds; the 0.1 that
    // follows reaches 2.05. The pair holds the retirement time between these two points.
    h.StepSeconds(0.95);
    EXPECT_TRUE(go->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(bullet->m_Rb->useGravity()) << "ready to fly straight from the pool again";
    EXPECT_EQ(shield->m_State, Corvane::Game::Interactable::State::None) << "bullets do not use the shield up";
}

// A dropped bullet that retires early (into a block, at the range wall) goes back to the pool and may
// fly again before its two seconds are up; that next shot is not cut short.
TEST(SimulationAreaBulletProtector, ABulletFiredAgainBeforeItsDropEndedFliesItsNewShotToTheEnd) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::GameObject::Create("Bus")->AddComponent<Corvane::Managers::EventManager>();
    auto* shield = Engine::GameObject::Create("Shield")->AddComponent<Corvane::Game::SimulationAreaBulletProtector>();
    Engine::GameObject* go = Engine::GameObject::Create("Bullet");
    go->AddComponent<Engine::Rigidbody>();
    auto* bullet = go->AddComponent<Bullet>();
    h.Step();

    shield->Damage(bullet, {0, 2, 0});
    h.StepSeconds(0.5);
    // Retires the bullet half a second into its drop, while the drop's timer still has about a
    // second and a half to run.
    bullet->Deactive();
    h.Step();
    go->SetActive(true);
    ASSERT_FALSE(bullet->m_Rb->useGravity());
    // 0.5 and 1.6 seconds make 2.1 since the first hit, so a timer left over from it would have
    // switched the bullet off by now.
    h.StepSeconds(1.6);
    EXPECT_TRUE(go->activeSelf()) << "the old drop's timer retired the new shot";

    // A second hit must start a full drop of its own, which shows that ending the old timer did
    // not disable later ones.
    shield->Damage(bullet, {0, 2, 0});
    h.StepSeconds(2.05);
    EXPECT_FALSE(go->activeSelf()) << "its own drop still retires it";
}

}  // namespace
}  // namespace SimulationTest
