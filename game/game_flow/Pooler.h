#pragma once
#include "engine/core/Component.h"
#include "game/core/Pool.h"
#include <vector>

namespace Corvane::Managers {

// The level's pools of bullets, effects and the like: rings of inactive copies made when the level
// loads, handed out in turn and never given back.
class Pooler : public Engine::Component {
    VR_COMPONENT(Pooler)
public:
    void Reflect(Engine::Reflector& r) override { r.Field("m_Pools", m_Pools); }
    void Awake() override;

    // The next copy of pool `index`, activated; null for an index outside the pools or an empty pool.
    Engine::GameObject* GetPooledObject(int32_t index);

    std::vector<Pool> m_Pools;

private:
    Engine::Transform* Container() const;
    void Fill(Pool& pool, Engine::Transform* container);
};

}  // namespace Corvane::Managers
