#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Corvane::Game {

class BaseShooter;

// One weapon of the evolution line and the year from which it is carried.
struct EvolveData {
    void Reflect(Engine::Reflector& r);

    float m_TriggerValue = 1;
    Engine::Ref<BaseShooter> m_Shooter;
};

}  // namespace Corvane::Game
