#pragma once
#include "game/track/Obstacle.h"
#include <cstdint>
#include <vector>

namespace Corvane::Game {

class InteractableHealthIndicator;

// The lock in front of a locked gate: a stack of plates, one knocked off per hit; the last hit
// opens the gate. The first time the runner runs into it only costs the lock a hit; after that it
// is an ordinary obstacle.
class ObstacleGateLock : public Obstacle {
    VR_COMPONENT(ObstacleGateLock)
public:
    enum class WhichGate : int32_t { GateRingDefault = 0, GateBuff = 1, GateDoubleTriple = 2 };

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    // Shows the first as many plates as the lock takes hits, hiding the others.
    void Customize();
    void FallPlate();

    std::vector<Engine::Ref<Engine::Transform>> m_Plates;
    std::vector<Engine::Ref<Engine::Transform>> tempList;
    Engine::Ref<InteractableHealthIndicator> m_HealthIndicator;
    bool firstInteraction = false;
    Engine::Ref<Engine::FeedbackSequence> lockInteractionFeedbacks;
    int32_t whichGate = 0;
    Engine::Ref<Interactable> gateRingDefault;
    Engine::Ref<Interactable> gateBuff;
    Engine::Ref<Interactable> gateDT;

private:
    // One hit off the module's health: true when it was the last.
    bool TakeHit();
    void Open();
    Interactable* LockedGate() const;
};

}  // namespace Corvane::Game
