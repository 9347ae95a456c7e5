#pragma once
#include "game/track/ILockedGate.h"
#include "game/track/Interactable.h"
#include <cstdint>
#include <vector>

namespace Corvane::Game {

// Base of the plain gates: a runner passes each gate at most once, and passing one closes its
// related gates (the rest of its row) to the same runner.
class Gate : public Interactable, public ILockedGate {
public:
    void Reflect(Engine::Reflector& r) override;
    void OnValidate() override;
    bool IsValidInteraction(Engine::Collider& other) override;
    void OnInteraction(Engine::Collider& other) override;
    void UnlockGate() override { m_UseLockObstacle = false; }

    bool m_UseLockObstacle = false;
    Engine::Ref<Interactable> m_LockObstacle;
    int32_t m_LockObstacleHitCount = 0;
    std::vector<Engine::Ref<Gate>> m_RelatedGates;
    std::vector<Engine::Ref<Engine::GameObject>> m_InteractedObjects;
};

}  // namespace Corvane::Game
