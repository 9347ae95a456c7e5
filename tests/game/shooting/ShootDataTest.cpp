/*
 * Checks the arithmetic and the limits of ShootData's operations with a table. Each row applies
 * one change to a newly made object and compares one field with the expected number. No game or
 * engine is booted, so a failure points at ShootData itself or at its default values.
 */
#include "game/shooting/ShootData.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Corvane::Game::ShootData;

namespace ShootDataTest {

// One row: the change to make, the field to read back and its value afterwards. The name is
// printed on failure, as the rows share one assertion.
struct Case {
    std::string name;
    std::function<void(ShootData&)> change;
    std::function<float(const ShootData&)> read;
    float expected;
};

float Damage(const ShootData& d) { return d.m_Damage; }
float FireRate(const ShootData& d) { return d.m_FireRate; }
float Range(const ShootData& d) { return d.m_Range; }
float Year(const ShootData& d) { return d.m_Year; }
float Buff(const ShootData& d) { return d.m_Buff; }
// The spread is converted so that it fits the same float reader as the other fields.
float Spread(const ShootData& d) { return static_cast<float>(d.m_Spread); }

TEST(ShootData, EachOperationChangesFirstAndClampsAfterwards) {
    // Operations do not all apply both limits. Decreasing the fire rate from 9 by 1 gives 8,
    // although setting 7 gives 5: a decrease checks only the floor. Raising the spread from 1 by 5
    // reaches 6 and is then cut to 3.
    const std::vector<Case> cases = {
        {"IncreaseFireRate(10) from 1", [](ShootData& d) { d.IncreaseFireRate(10); }, FireRate, 5},
        {"DecreaseFireRate(10) from 5", [](ShootData& d) { d.m_FireRate = 5; d.DecreaseFireRate(10); }, FireRate, 1},
        {"DecreaseFireRate caps far above 5", [](ShootData& d) { d.m_FireRate = 9; d.DecreaseFireRate(1); }, FireRate, 8},
        {"SetFireRate(7)", [](ShootData& d) { d.SetFireRate(7); }, FireRate, 5},
        {"SetFireRate(0.5)", [](ShootData& d) { d.SetFireRate(0.5f); }, FireRate, 1},
        {"DecreaseRange(100) from 10", [](ShootData& d) { d.DecreaseRange(100); }, Range, 1},
        {"IncreaseRange has no bound", [](ShootData& d) { d.IncreaseRange(500); }, Range, 510},
        {"DecreaseDamage(5) from 1", [](ShootData& d) { d.DecreaseDamage(5); }, Damage, 0},
        {"IncreaseDamage", [](ShootData& d) { d.IncreaseDamage(2.5f); }, Damage, 3.5f},
        {"DecreaseYear floors at 0.1", [](ShootData& d) { d.DecreaseYear(50); }, Year, 0.1f},
        {"DecreaseBuff floors at 0.1", [](ShootData& d) { d.DecreaseBuff(3); }, Buff, 0.1f},
        {"IncreaseSpread(5) from 1", [](ShootData& d) { d.IncreaseSpread(5); }, Spread, 3},
        {"DecreaseSpread(5) from 3", [](ShootData& d) { d.m_Spread = 3; d.DecreaseSpread(5); }, Spread, 1},
        {"SetSpread(0)", [](ShootData& d) { d.SetSpread(0); }, Spread, 1},
        {"SetRange takes the value as it is", [](ShootData& d) { d.SetRange(-4); }, Range, -4},
    };
    for (const Case& c : cases) {
        // New for each row, so the rows cannot affect each other. Expected values build on the
        // defaults: range 10 plus 500 gives 510, damage 1 plus 2.5 gives 3.5.
        ShootData data;
        c.change(data);
        EXPECT_FLOAT_EQ(c.read(data), c.expected) << c.name;
    }
}

}  // namespace ShootDataTest
