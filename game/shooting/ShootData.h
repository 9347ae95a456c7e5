#pragma once
#include "engine/core/Reflect.h"
#include <cstdint>

namespace Corvane::Game {

// The run's shot parameters. Every change goes through one of the operations below, which change
// the value first and clamp it afterwards.
struct ShootData {
    void Reflect(Engine::Reflector& r);

    void IncreaseDamage(float value);
    void DecreaseDamage(float value);
    void SetDamage(float value);
    void IncreaseFireRate(float value);
    void DecreaseFireRate(float value);
    void SetFireRate(float value);
    void IncreaseRange(float value);
    void DecreaseRange(float value);
    void SetRange(float value);
    void IncreaseYear(float value);
    void DecreaseYear(float value);
    void SetYear(float value);
    void IncreaseBuff(float value);
    void DecreaseBuff(float value);
    void SetBuff(float value);
    void IncreaseSpread(int32_t value);
    void DecreaseSpread(int32_t value);
    void SetSpread(int32_t value);

    float m_Damage = 1;
    float m_FireRate = 1;
    float m_Range = 10;
    float m_Year = 10;
    float m_Buff = 1;
    int32_t m_Capacity = 3;
    int32_t m_MaxCapacity = 3;
    int32_t m_Spread = 1;
};

}  // namespace Corvane::Game
