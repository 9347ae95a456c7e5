/*
 * Plays a real level, steers the runner into one half of a gate row, and checks what that does to
 * the run's shot values. The starting values are copied first, since the shot data is read through
 * a reference that changes during the run. The test then waits for the contact, compares the
 * result with the gate's value, and steps on to see that nothing further changes.
 */
#include "game/core/FindObjectsOfType.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/track/GateDefault.h"
#include "tests/game/runner/RunnerLevel.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

using Corvane::Game::GateDefault;
using Corvane::Game::GateType;
using Corvane::Game::Interactable;

// Gates that stand alone are skipped, as they have no related gates. Null means that no row holds
// the wanted type.
GateDefault* RowGate(GateType type) {
    for (GateDefault* gate : Corvane::Core::Utilities::FindObjectsOfType<GateDefault>())
        if (gate->m_GateType == type && !gate->m_RelatedGates.empty()) return gate;
    return nullptr;
}

TEST(TrackLevel, SteeringThroughTheFirstRowsFireRateGateChangesTheRunsFireRateByItsValue) {
    RunnerTest::RunnerLevel level;
    level.Play();
    GateDefault* fireRate = RowGate(GateType::FireRate);
    GateDefault* range = RowGate(GateType::Range);
    ASSERT_TRUE(fireRate && range);
    Corvane::Game::ShootData& shot = level.runner().m_RunnerShooterController->m_ShootData;
    const float fireRateBefore = shot.m_FireRate, rangeBefore = shot.m_Range, valueBefore = fireRate->m_Value;

    level.Drag(-67);  // two units left: the fire-rate half of the row
    // Ends on the first state other than None, or fails after 900 frames if the gate is never
    // reached.
    ASSERT_TRUE(level.StepUntil([&] { return fireRate->m_State != Interactable::State::None; }, 900));

    EXPECT_GT(fireRate->m_Value, valueBefore) << "the volleys on the way raised the gate";
    // Uses the gate's value after the hits, not the one copied earlier. For example, 1 + 8 × 0.1 =
    // 1.8, while 1 - 3 × 0.1 = 0.7 is held at 1.
    const float expected = std::clamp(fireRateBefore + fireRate->m_Value * 0.1f, 1.0f, 5.0f);
    EXPECT_NEAR(shot.m_FireRate, expected, 1e-5f);
    // Without this, a result clamped back to the starting rate would match the expected value and
    // prove nothing.
    EXPECT_NE(shot.m_FireRate, fireRateBefore) << fireRate->m_Value << " from " << valueBefore;
    // Touching one gate marks its related gate as interacted too, although the runner never took
    // it.
    EXPECT_EQ(range->m_State, Interactable::State::Interacted);
    level.Step(60);
    EXPECT_EQ(shot.m_Range, rangeBefore) << "the row's other gate stays closed to this runner";
    EXPECT_NEAR(shot.m_FireRate, expected, 1e-5f);
}

}  // namespace
}  // namespace TrackTest
