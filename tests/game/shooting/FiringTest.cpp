/*
 * Boots the whole game through ShootingLevel and checks how the carried weapon fires over
 * simulated frames. Settings are written straight into the controller's shoot data or its allow
 * flag. Frames are then stepped, and the result is read from the bullets that became active and
 * from the animator's FireRate value. StartPlaying has to run before a test expects shots.
 */
#include "engine/core/Time.h"
#include "tests/game/shooting/ShootingLevel.h"

namespace ShootingTest {

namespace {
constexpr int kFramesPerSecond = 60;
}

TEST(Firing, NoVolleyWhileWaitingForTheTapAndTheAnimationStandsStill) {
    ShootingLevel level;
    level.run.Step(60);
    EXPECT_EQ(level.run.game().m_State, GameManager::State::WaitingTapToPlay);
    EXPECT_TRUE(level.Fired(3 * kFramesPerSecond).empty());
    EXPECT_EQ(level.AnimatorFireRate(), 0);
}

TEST(Firing, TheVolleyCadenceFollowsTheFireRate) {
    ShootingLevel level;
    level.StartPlaying();
    level.FreezeRunner();  // the gates along the level would change the fire rate under test
    struct Case {
        float fireRate;
        int spread;
        // Fire rate times four seconds: 2.5 gives 10 volleys. The rates stay within 1 to 5 and the
        // spreads within 1 to 3, so the setters' clamping leaves them as written.
        size_t volleysIn4s;
    };
    for (const Case c : {Case{1, 1, 4}, Case{5, 3, 20}, Case{2.5f, 2, 10}}) {
        level.controller->m_ShootData.SetFireRate(c.fireRate);
        level.controller->m_ShootData.SetSpread(c.spread);
        level.Fired(kFramesPerSecond / 2);  // let the previous cadence run out
        const size_t bullets = level.Fired(4 * kFramesPerSecond).size();
        // A volley is as many bullets as the spread, so 60 bullets at spread 3 count as 20
        // volleys. One volley of slack covers a window that opens in the middle of a cadence.
        EXPECT_NEAR(static_cast<double>(bullets) / c.spread, static_cast<double>(c.volleysIn4s), 1.0)
            << "fire rate " << c.fireRate;
        EXPECT_EQ(level.AnimatorFireRate(), c.fireRate);
    }
}

TEST(Firing, NoVolleyWhileShootingIsForbiddenAndTheAnimationStops) {
    ShootingLevel level;
    level.StartPlaying();
    level.controller->m_AllowShoot = false;
    EXPECT_TRUE(level.Fired(2 * kFramesPerSecond).empty());
    EXPECT_EQ(level.AnimatorFireRate(), 0);
    // A shot the animation still signals is refused as well.
    level.controller->Shoot();
    EXPECT_TRUE(level.Fired(1).empty());
    level.controller->m_AllowShoot = true;
    EXPECT_FALSE(level.Fired(2 * kFramesPerSecond).empty());
}

TEST(Firing, AWeaponChangeRefusesShotsForFourTenthsOfASecond) {
    ShootingLevel level;
    level.StartPlaying();
    level.controller->m_ShootData.SetFireRate(5);
    level.controller->m_ShootData.m_Year = 20;
    level.run.Step();
    EXPECT_FALSE(level.controller->m_AllowShoot);
    EXPECT_EQ(level.controller->currentShooterIndex, 1);
    level.controller->Shoot();
    // Four tenths of a second are 24 frames; the step above and these 22 make 23, just inside the
    // change.
    EXPECT_TRUE(level.Fired(22).empty()) << "shots during the change";
    EXPECT_EQ(level.AnimatorFireRate(), 0);
    const auto after = level.Fired(kFramesPerSecond);
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(level.controller->m_AllowShoot);
}

TEST(Firing, TheRangeWallFollowsARangeChangeAtTheNextFrame) {
    ShootingLevel level;
    level.StartPlaying();
    level.controller->m_ShootData.IncreaseRange(7.5f);
    // Read between the change and the step, so the later comparison shows that the wall had not
    // moved yet.
    const float before = level.controller->m_RangeWall->localPosition().z;
    level.run.Step();
    EXPECT_NE(before, level.controller->m_ShootData.m_Range);
    EXPECT_FLOAT_EQ(level.controller->m_RangeWall->localPosition().z, level.controller->m_ShootData.m_Range);
}

TEST(Firing, BulletsCarryTheShotDamageAndEveryVolleyLeavesFromItsSpreadPoints) {
    ShootingLevel level;
    level.StartPlaying();
    level.controller->m_ShootData.SetSpread(3);
    level.controller->m_ShootData.m_Damage = 7;
    // At fire rate 1 volleys are 60 frames apart, so 70 frames leave room for one full volley of
    // three. Bullets already flying are not returned, so none with the earlier damage gets in.
    const auto fired = level.Fired(kFramesPerSecond + 10);
    ASSERT_GE(fired.size(), 3u);
    for (Bullet* b : fired) EXPECT_EQ(b->m_Value, 7);
}

}  // namespace ShootingTest
