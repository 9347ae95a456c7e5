/*
 * Boots the game from a save file that selects a level, drives the level loop into play, and lets
 * the runner pass two ring gates and a buff gate. The level struct brings the game to the
 * tap-to-play wait and offers searches for the gates; the test then reads one live set of shot
 * values before and after each gate. The order matters, because each expected number builds on the
 * gate passed before it. The last part raises the year to switch weapons and checks that the rings
 * have moved along.
 */
#include "game/core/FindObjectsOfType.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/ActionWaitPlayerAct.h"
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"
#include "game/track/GateBuff.h"
#include "game/track/GateRingDefault.h"
#include "game/track/WeaponBuffBackTapToPlay.h"
#include "game/track/WeaponRing.h"
#include "engine/render/TextLabel.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

using namespace Corvane::Game;
using Corvane::Core::Utilities::FindObjectsOfType;
using Corvane::Managers::GameManager;

// The real game booted headless on the fourth level, whose road holds a fire-rate ring, a range
// ring and a buff gate across its middle. The weapon is kept from firing, so the gates keep their
// designed values.
struct RingLevel : FlowTest::BootRun {
    // Checks here use EXPECT because the ASSERT macros return from their function, which a
    // constructor does not allow. A failed boot therefore shows up in the test as a null
    // controller.
    RingLevel() {
        // The index counts from zero, so 3 selects the fourth level. The file is written before
        // the first steps taken here.
        DataTest::WriteFile(data.path / "data.json", R"({"m_CurrentLevelIndex": 3})");
        EXPECT_TRUE(StepUntilHeard("WaitTapToPlayStart", 900));
        controller = FindRunnerShooterController();
    }

    // The caller must name the type of the action the state really holds, since the result of the
    // cast is dereferenced without a check.
    template <class A>
    static A& ActionOf(const char* state) {
        return *dynamic_cast<A*>(Corvane::LevelLoop::LevelLoopStateDB::Instance()->GetItem(state)->m_Action.Get());
    }
    // Both wait flags are set before any stepping, and the player act is reported once its wait
    // has started. A failed ASSERT leaves this function but not the calling test.
    void StartPlaying() {
        ActionOf<Corvane::LevelLoop::ActionWaitPlayerAct>("WaitPlayerAct").m_IsActive = true;
        ActionOf<Corvane::LevelLoop::ActionWaitTapToPlay>("WaitTapToPlay").m_IsTapToPlayPassed = true;
        ASSERT_TRUE(StepUntilHeard("WaitPlayerActStart"));
        game().m_IsPlayerAct = true;
        ASSERT_TRUE(StepUntilHeard("PlayStart"));
        ASSERT_EQ(game().m_State, GameManager::State::Playing);
    }
    // Shooting is switched off again at each check of the condition, not just once, so a value the
    // game writes in between does not last. Hits would raise the gates and spoil the exact sums in
    // the test.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
        return StepUntil(
            [&] {
                controller->m_AllowShoot = false;
                return condition();
            },
            maxFrames);
    }
    // Gives null for no match and also for two or more, so a level that gains a second such object
    // fails the test instead of having one picked by search order.
    template <class G>
    static G* Only() {
        const std::vector<G*> all = FindObjectsOfType<G>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    // Question gates are passed over even when their type matches. The first match wins, and null
    // means there was none.
    static GateRingDefault* RingOf(GateType type) {
        for (GateRingDefault* gate : FindObjectsOfType<GateRingDefault>())
            if (gate->m_GateType == type && !gate->m_IsQuestionGate) return gate;
        return nullptr;
    }

    RunnerShooterController* controller = nullptr;
};

TEST(RingLevel, ARunThroughTwoRingsAndABuffGateLeavesTheShotAtTheirValues) {
    RingLevel level;
    ASSERT_NE(level.controller, nullptr);
    GateRingDefault* fireRate = RingLevel::RingOf(GateType::FireRate);
    GateRingDefault* range = RingLevel::RingOf(GateType::Range);
    GateBuff* buff = RingLevel::Only<GateBuff>();
    ASSERT_TRUE(fireRate && range && buff);
    // A reference, so the later checks read the controller's current values and the year written
    // near the end reaches the controller.
    ShootData& shot = level.controller->m_ShootData;
    // A first start: fire rate 1, range 10, buff 1 and three free slots.
    ASSERT_EQ(shot.m_FireRate, 1);
    ASSERT_EQ(shot.m_Range, 10);
    ASSERT_EQ(shot.m_Buff, 1);
    ASSERT_EQ(shot.m_Capacity, 3);
    WeaponBuffBackTapToPlay* plate = level.controller->m_TapToPlayBuff.Get();
    EXPECT_EQ(plate->m_ValueText->text(), "+1");

    level.StartPlaying();
    // One more frame after play begins, before the labels are read.
    level.Step();
    EXPECT_EQ(fireRate->m_ValueText->text(), "+9") << "designed 10, less the buff";
    EXPECT_EQ(range->m_ValueText->text(), "+5") << "designed 6, less the buff";
    EXPECT_EQ(buff->m_ValueText->text(), "2") << "the buff and one more";
    EXPECT_EQ(buff->m_CurrentLevelText->text(), "2");
    EXPECT_EQ(buff->m_NextLevelText->text(), "3");
    // Kept for later: the knuckle checks compare against this weapon, which must still be the
    // current one when the rings are collected.
    BaseShooter* weapon = level.controller->GetCurrentShooter();
    level.Step(40);
    EXPECT_EQ(plate->transform()->parent(), weapon->m_BackBuff->transform()) << "the plate rides on the weapon";
    EXPECT_TRUE(plate->gameObject()->activeInHierarchy());

    // Fire rate: the ring's 10 × 0.1; range: the ring's 6 × 0.5; then the buff of 1 gives way to 2,
    // worth 0.1 more fire rate and 0.5 more range.
    ASSERT_TRUE(level.RunUntil([&] { return !fireRate->gameObject()->activeSelf(); }, 60 * 20));
    // The label's 9 plus the current buff of 1 gives back 10, so 1 + 10 × 0.1 = 2.
    EXPECT_NEAR(shot.m_FireRate, 2.0f, 1e-5f);
    ASSERT_TRUE(level.RunUntil([&] { return !range->gameObject()->activeSelf(); }, 60 * 20));
    // In the same way 5 + 1 = 6, and 10 + 6 × 0.5 = 13.
    EXPECT_NEAR(shot.m_Range, 13.0f, 1e-4f);
    ASSERT_TRUE(level.RunUntil([&] { return !buff->gameObject()->activeSelf(); }, 60 * 20));
    // The new buff counts for the rings already held: 1 + (9 + 2) × 0.1 = 2.1 here, and 10 + (5 +
    // 2) × 0.5 = 13.5 for the range.
    EXPECT_NEAR(shot.m_FireRate, 2.1f, 1e-5f);
    EXPECT_NEAR(shot.m_Range, 13.5f, 1e-4f);
    EXPECT_EQ(shot.m_Buff, 2);
    // Each of the two rings took a slot, 3 - 2 = 1, while the buff gate took none.
    EXPECT_EQ(shot.m_Capacity, 1);
    EXPECT_EQ(Corvane::Managers::LevelManager::Instance()->m_KnuckleIndex, 2);

    // An ASSERT, because the next lines index both entries. The rings stand in the order they were
    // collected.
    ASSERT_EQ(level.controller->m_CurrentRings.size(), 2u);
    WeaponRing* rate = level.controller->m_CurrentRings[0].Get();
    WeaponRing* reach = level.controller->m_CurrentRings[1].Get();
    // The ring component sits on the knuckle's own object, so comparing transforms shows which
    // slot was filled.
    EXPECT_EQ(rate->transform(), weapon->m_Knuckles[0].Get());
    EXPECT_EQ(reach->transform(), weapon->m_Knuckles[1].Get());
    EXPECT_EQ(rate->m_TypeText->text(), "RATE");
    EXPECT_EQ(rate->m_ValueText->text(), "+11") << "the ring's 9 and the new buff";
    EXPECT_EQ(reach->m_TypeText->text(), "RANGE");
    EXPECT_EQ(reach->m_ValueText->text(), "+7");
    EXPECT_EQ(plate->m_ValueText->text(), "+2");
    // With one ring of each kind held, that ring is also the weakest of its kind.
    EXPECT_EQ(level.controller->worstFireRate.Get(), rate);
    EXPECT_EQ(level.controller->worstRange.Get(), reach);

    // The year reaches the next weapon: it takes the rings into the same slots, and the weakest-ring
    // records follow them.
    const EvolveData next = level.controller->m_EvolveDataList[static_cast<size_t>(level.controller->currentShooterIndex) + 1];
    shot.m_Year = next.m_TriggerValue;
    level.Step(2);
    BaseShooter* carried = level.controller->GetCurrentShooter();
    ASSERT_EQ(carried, next.m_Shooter.Get());
    // The new weapon has ring components of its own, so the records must now point at these and
    // not at the old weapon's.
    WeaponRing* moved = carried->m_Knuckles[0]->gameObject()->GetComponent<WeaponRing>();
    EXPECT_EQ(level.controller->m_CurrentRings[0].Get(), moved);
    EXPECT_EQ(level.controller->worstFireRate.Get(), moved);
    EXPECT_EQ(level.controller->worstRange.Get(), carried->m_Knuckles[1]->gameObject()->GetComponent<WeaponRing>());
    // The value has come through the change of weapon: still 9 + 2.
    EXPECT_EQ(moved->m_ValueText->text(), "+11");
}

}  // namespace
}  // namespace TrackTest
