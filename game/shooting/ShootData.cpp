/*
 * Adjusts the run's shot parameters and holds their limits. The Increase and Decrease methods
 * compute the new value from the current one and then limit it where a bound applies, so an
 * oversized step lands on the bound instead of being refused. Fire rate and spread have a fixed
 * ceiling, while damage, range, year and buff grow without one.
 */
#include "game/shooting/ShootData.h"
#include <algorithm>

namespace Corvane::Game {

namespace {
constexpr float kMaxFireRate = 5;
// Stands in for a missing ceiling, so that std::clamp can be used where the floor is what matters.
constexpr float kUnbounded = 99999;
constexpr int32_t kMaxSpread = 3;
}  // namespace

void ShootData::Reflect(Engine::Reflector& r) {
    r.Field("m_Damage", m_Damage);
    r.Field("m_FireRate", m_FireRate);
    r.Field("m_Range", m_Range);
    r.Field("m_Year", m_Year);
    r.Field("m_Buff", m_Buff);
    r.Field("m_Capacity", m_Capacity);
    r.Field("m_MaxCapacity", m_MaxCapacity);
    r.Field("m_Spread", m_Spread);
}

void ShootData::IncreaseDamage(float value) { m_Damage += value; }
// Damage may fall to zero, unlike the other values, whose floors are positive.
void ShootData::DecreaseDamage(float value) { m_Damage = std::clamp(m_Damage - value, 0.0f, kUnbounded); }
void ShootData::SetDamage(float value) { m_Damage = value; }

// Only the upper bound: every caller passes a non-negative value.
void ShootData::IncreaseFireRate(float value) { m_FireRate = std::min(m_FireRate + value, kMaxFireRate); }
void ShootData::DecreaseFireRate(float value) { m_FireRate = std::clamp(m_FireRate - value, 1.0f, kUnbounded); }
void ShootData::SetFireRate(float value) { m_FireRate = std::clamp(value, 1.0f, kMaxFireRate); }

void ShootData::IncreaseRange(float value) { m_Range += value; }
// With a range of 10, a decrease of 12 gives -2, which is raised to 1.
void ShootData::DecreaseRange(float value) { m_Range = std::clamp(m_Range - value, 1.0f, kUnbounded); }
void ShootData::SetRange(float value) { m_Range = value; }

void ShootData::IncreaseYear(float value) { m_Year += value; }
void ShootData::DecreaseYear(float value) { m_Year = std::clamp(m_Year - value, 0.1f, kUnbounded); }
void ShootData::SetYear(float value) { m_Year = value; }

void ShootData::IncreaseBuff(float value) { m_Buff += value; }
void ShootData::DecreaseBuff(float value) { m_Buff = std::clamp(m_Buff - value, 0.1f, kUnbounded); }
void ShootData::SetBuff(float value) { m_Buff = value; }

// From a spread of 2, adding 5 gives 7, which is cut to 3.
void ShootData::IncreaseSpread(int32_t value) { m_Spread = std::clamp(m_Spread + value, 1, kMaxSpread); }
void ShootData::DecreaseSpread(int32_t value) { m_Spread = std::clamp(m_Spread - value, 1, kMaxSpread); }
void ShootData::SetSpread(int32_t value) { m_Spread = std::clamp(value, 1, kMaxSpread); }

}  // namespace Corvane::Game
