/*
 * Puts the runner and bullets up against the obstacles placed in the first level and checks the
 * cost on both sides: knock-back, lost years, hits taken and colliders switched off. The tests
 * call OnTriggerEnter and Damage directly instead of waiting for a collision, so the effects can
 * be read straight after the call. Steps are added only where a result needs time, such as the end
 * of a knock-back or the removal of a fallen plate.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/track/GateDefault.h"
#include "game/track/InteractableHealthIndicator.h"
#include "game/track/ObstacleEnemy.h"
#include "game/track/ObstacleGateLock.h"
#include "game/track/ObstacleHexagon.h"
#include "game/track/ObstacleSpeeder.h"
#include "tests/game/track/PickupLevel.h"
#include "tests/game/track/TrackRig.h"
#include <gtest/gtest.h>

namespace PickupTest {
namespace {

using namespace Corvane::Game;
using GameState = Corvane::Managers::GameManager::State;

// tempList holds the plates not yet shot off, so its size is the number of hits the lock can still
// take.
size_t Standing(const ObstacleGateLock* lock) { return lock->tempList.size(); }

// Counts the plates switched on among the slots of m_Plates. An empty slot counts as zero, so the
// result can be smaller than the list.
int ActivePlates(const ObstacleGateLock* lock) {
    int shown = 0;
    for (const auto& plate : lock->m_Plates) shown += plate && plate->gameObject()->activeSelf();
    return shown;
}

TEST(Obstacle, RunningIntoOneKnocksBackAndCostsAQuarterYearOnlyAboveAQuarter) {
    struct Case {
        float year, after;
        int popUps;
    };
    // The limit is strict: a year of exactly 0.25 is left alone, while 0.3 drops to 0.05. Each
    // case gets a fresh level, since a touch turns the collider off and leaves the runner knocked
    // back.
    for (const Case c : {Case{0.25f, 0.25f, 0}, Case{0.3f, 0.05f, 1}, Case{2, 1.75f, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.year);
        PickupLevel level;
        auto* speeder = PickupLevel::Placed<ObstacleSpeeder>();
        ASSERT_NE(speeder, nullptr);
        level.year() = c.year;
        const int texts = level.ExpTexts();
        speeder->OnTriggerEnter(level.runnerCollider());
        EXPECT_TRUE(level.KnockedBack());
        EXPECT_FLOAT_EQ(level.year(), c.year > 0.25f ? c.after : c.year);
        EXPECT_EQ(level.ExpTexts() - texts, c.popUps);
        EXPECT_FALSE(speeder->m_Colliders.front()->enabled()) << "touched once";
        EXPECT_EQ(level.game().m_State, GameState::Playing);
    }
}

TEST(Obstacle, PastTheFinishLineAnyObstacleCompletesTheLevelWithoutAKnockBack) {
    PickupLevel level;
    // The state is set by hand to spare the run to the finish. A year of 3 is well above the
    // quarter limit, so a wrongly taken penalty would show.
    level.runner().m_State = Runner::State::Finish;
    level.year() = 3;
    auto* hexagon = PickupLevel::Placed<ObstacleHexagon>("Hexagon");
    ASSERT_NE(hexagon, nullptr);
    hexagon->OnTriggerEnter(level.runnerCollider());
    EXPECT_EQ(level.game().m_State, GameState::Completed);
    EXPECT_FALSE(level.KnockedBack());
    EXPECT_FLOAT_EQ(level.year(), 3);
}

TEST(Obstacle, BulletsAreSwallowedAndOthersThanTheRunnerPassUntouched) {
    PickupLevel level;
    auto* speeder = PickupLevel::Placed<ObstacleSpeeder>();
    Bullet* bullet = PickupLevel::MakeBullet();
    speeder->Damage(bullet, speeder->transform()->position());
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    speeder->OnTriggerEnter(*TrackTest::TrackRig::Toucher(0, "Untagged"));
    EXPECT_FALSE(level.KnockedBack());
    EXPECT_EQ(speeder->m_State, Interactable::State::None);
}

TEST(ObstacleEnemy, EachBulletCostsOneHitAndTheBarFollowsTheShareLeft) {
    PickupLevel level;
    auto* enemy = PickupLevel::Placed<ObstacleEnemy>("Enemy");
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(enemy->m_Health, 3);
    level.Step();
    // The result of FindFloat is dereferenced unchecked, so the override must already be on the
    // renderer; that is why a step comes first.
    auto percent = [&] { return *enemy->m_Renderer->overrides().FindFloat("_Percent"); };
    EXPECT_FLOAT_EQ(percent(), enemy->m_BarRemap.y) << "full before the first hit";
    // Health 3 and damage 1 a bullet leave 2/3, then 1/3, and the third bullet below brings the
    // bar to 0 and breaks the enemy.
    for (float left : {2.0f / 3, 1.0f / 3}) {
        PickupLevel::Shoot(enemy);
        EXPECT_FLOAT_EQ(percent(), left);
        EXPECT_NE(enemy->m_State, Interactable::State::Broken);
    }
    PickupLevel::Shoot(enemy);
    EXPECT_FLOAT_EQ(percent(), 0);
    EXPECT_EQ(enemy->m_State, Interactable::State::Broken);
    EXPECT_EQ(enemy->m_Type, ObstacleEnemy::Type::Death);
    // State and type change within the hit itself, whereas the animator and the collider are read
    // one step later.
    level.Step();
    EXPECT_EQ(enemy->m_Animator->GetInteger("State"), 2);
    EXPECT_FALSE(enemy->m_Colliders.front()->enabled()) << "the dead enemy lets bullets by";
}

TEST(ObstacleEnemy, HealthSetBeforePlayIsWhatTheBulletsCountAgainst) {
    // PickupLevel would not do here, as its constructor already starts play and the health has to
    // be changed before that. Once play begins the count is carried by m_ModuleDamageable.
    RunnerTest::RunnerLevel level;
    auto* enemy = PickupLevel::Placed<ObstacleEnemy>("Enemy");
    enemy->m_Health = 2;
    level.Play();
    level.Step();
    EXPECT_FLOAT_EQ(enemy->m_ModuleDamageable->m_Health, 2);
    PickupLevel::Shoot(enemy, 2);
    EXPECT_EQ(enemy->m_State, Interactable::State::Broken);
}

// Finds the first lock that is tied to a gate, or null when the level has none.
ObstacleGateLock* PlacedLock() {
    for (ObstacleGateLock* lock : Corvane::Core::Utilities::FindObjectsOfType<ObstacleGateLock>())
        if (lock->gateRingDefault) return lock;
    return nullptr;
}

TEST(ObstacleGateLock, TakesExactlyItsHitCountOfBulletsThenUnlocksItsGate) {
    PickupLevel level;
    ObstacleGateLock* lock = PlacedLock();
    ASSERT_NE(lock, nullptr);
    auto* gate = dynamic_cast<GateDefault*>(lock->gateRingDefault.Get());
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(lock->m_Plates.size(), 5u);
    EXPECT_EQ(ActivePlates(lock), 3) << "a lock of three hits shows three plates";
    EXPECT_TRUE(gate->m_UseLockObstacle);
    for (size_t left : {2u, 1u}) {
        PickupLevel::Shoot(lock);
        EXPECT_EQ(Standing(lock), left);
        EXPECT_TRUE(gate->m_UseLockObstacle);
        EXPECT_NE(lock->m_State, Interactable::State::Broken);
    }
    // The plate must be picked before the final shot, which empties tempList. The Ref beside it
    // turns false once the object is destroyed, so it can be tested after the raw pointer has gone
    // stale.
    Engine::Transform* last = lock->tempList.front().Get();
    const Engine::Ref<Engine::GameObject> lastPlate(last->gameObject());
    PickupLevel::Shoot(lock);
    EXPECT_EQ(Standing(lock), 0u);
    EXPECT_FALSE(gate->m_UseLockObstacle);
    EXPECT_EQ(lock->m_State, Interactable::State::Broken);
    ASSERT_NE(last->GetComponent<Engine::Rigidbody>(), nullptr) << "the plate falls";
    level.StepSeconds(5.2);
    EXPECT_FALSE(lastPlate) << "gone after 5 s";
}

TEST(ObstacleGateLock, TheFirstTouchCostsItAHitTheSecondIsAnOrdinaryObstacle) {
    PickupLevel level;
    ObstacleGateLock* lock = PlacedLock();
    auto* feedback = TrackTest::TrackRig::Feedback("LockTouched");
    lock->lockInteractionFeedbacks = TrackTest::TrackRig::SequenceOf(feedback);
    // One year is above the quarter limit, so the first touch could cost something and the check
    // that it does not has meaning.
    level.year() = 1;

    lock->OnTriggerEnter(level.runnerCollider());
    EXPECT_TRUE(level.KnockedBack());
    EXPECT_EQ(Standing(lock), 2u);
    EXPECT_FLOAT_EQ(level.year(), 1) << "no penalty on the first touch";
    EXPECT_TRUE(lock->m_Colliders.front()->enabled()) << "still touchable";
    EXPECT_EQ(feedback->plays, 0);

    // The first knock-back has to be over before the second touch, or the next KnockedBack check
    // would only see the old one.
    level.StepSeconds(1.1);
    ASSERT_FALSE(level.KnockedBack());
    lock->OnTriggerEnter(level.runnerCollider());
    EXPECT_TRUE(level.KnockedBack());
    EXPECT_FLOAT_EQ(level.year(), 0.75f);
    EXPECT_EQ(feedback->plays, 1);
    EXPECT_EQ(Standing(lock), 2u);
    EXPECT_FALSE(lock->m_Colliders.front()->enabled()) << "bullets pass from now on";
}

TEST(ObstacleGateLock, AFirstTouchThatTakesTheLastHitOpensTheGate) {
    PickupLevel level;
    ObstacleGateLock* lock = PlacedLock();
    // Two shots out of three leave a single plate, which the touch then takes in place of a
    // bullet.
    PickupLevel::Shoot(lock, 2);
    lock->OnTriggerEnter(level.runnerCollider());
    EXPECT_FALSE(dynamic_cast<GateDefault*>(lock->gateRingDefault.Get())->m_UseLockObstacle);
    EXPECT_EQ(lock->m_State, Interactable::State::Broken);
    EXPECT_FALSE(lock->m_HealthIndicator->gameObject()->activeSelf());
}

TEST(ObstacleHexagon, AtTheEndingEachHitThrowsTheNextTopPieceAndTheLastOneAgain) {
    PickupLevel level;
    auto* hexagon = PickupLevel::Placed<ObstacleHexagon>("Hexagon");
    ASSERT_EQ(hexagon->m_TopRB.size(), 8u);
    // This flag is what lets bullets throw pieces; without it the obstacle only absorbs them.
    hexagon->isFinishObstacle = true;
    for (int hit = 1; hit <= 10; ++hit) {
        PickupLevel::Shoot(hexagon);
        // A thrown piece is no longer kinematic and has no parent. After hit 3, pieces 0 to 2 are
        // loose and 3 to 7 still fixed; hits 9 and 10 find nothing new, so the number stays at 8.
        const int thrown = std::min(hit, 8);
        for (int i = 0; i < 8; ++i) {
            Engine::Rigidbody* piece = hexagon->m_TopRB[static_cast<size_t>(i)].Get();
            EXPECT_EQ(piece->isKinematic(), i >= thrown) << "hit " << hit << " piece " << i;
            EXPECT_EQ(piece->transform()->parent() == nullptr, i < thrown) << "hit " << hit << " piece " << i;
        }
    }
    // The counter stops at the last piece instead of running on past the end of m_TopRB after ten
    // hits.
    EXPECT_EQ(hexagon->hitCount, ObstacleHexagon::kLastPiece);
}

TEST(ObstacleHexagon, OnTheTrackItOnlySwallowsBullets) {
    PickupLevel level;
    auto* hexagon = PickupLevel::Placed<ObstacleHexagon>("Hexagon");
    PickupLevel::Shoot(hexagon, 3);
    for (const auto& piece : hexagon->m_TopRB) EXPECT_TRUE(piece->isKinematic());
    EXPECT_EQ(hexagon->hitCount, 0);
    EXPECT_NE(hexagon->m_State, Interactable::State::Broken);
}

}  // namespace
}  // namespace PickupTest
