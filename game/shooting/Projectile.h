#pragma once
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Corvane::Game {

// One round of a magazine: the damage the bullet fired with it carries.
class Projectile : public Engine::Component {
    VR_COMPONENT(Projectile)
public:
    void Reflect(Engine::Reflector& r) override { r.Field("m_Damage", m_Damage); }

    float m_Damage = 1;
};

}  // namespace Corvane::Game
