#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/track/IDamageable.h"
#include "game/track/InteractableCallback.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class FeedbackSequence;
}  // namespace Engine

namespace Corvane::Game {

class ModuleDropHat;
class ModuleMovement;
class ModuleDamageable;

// Base of every track object the runner touches or bullets hit: it is interacted with at most once
// and broken at most once, tests who may touch it, and hands damage and breaking to its modules.
class Interactable : public Engine::Component, public IDamageable {
    VR_COMPONENT(Interactable)
public:
    enum class State : int32_t { None = 0, Interacted = 1, Broken = 2 };

    Interactable();
    ~Interactable() override;
    // Every Interactable there is, in no order: the bot reads the track from these instead of
    // walking every object of the level.
    static const std::vector<Interactable*>& Existing();

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    // Authoring-time check of the designer's settings; the running game never calls it.
    virtual void OnValidate() {}

    virtual void OnInteraction(Engine::Collider& other);
    virtual bool IsValidInteraction(Engine::Collider& other);
    virtual void ToggleColliders(bool value);
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;
    virtual void Break();
    void FindModules();

    InteractableCallback<> OnInteractionAction;
    InteractableCallback<float> OnDamageAction;
    InteractableCallback<> OnBreakAction;
    Engine::LayerMask m_InteractionLayers;
    std::vector<std::string> m_InteractionTags;
    bool m_SingleInteraction = true;
    std::vector<Engine::Ref<Engine::Collider>> m_Colliders;
    Engine::Ref<Engine::GameObject> m_Container;
    Engine::Ref<Engine::FeedbackSequence> m_InteractionFeedback;
    State m_State = State::None;
    Engine::Ref<ModuleDropHat> m_ModuleDropHat;
    Engine::Ref<ModuleMovement> m_ModuleMovement;
    Engine::Ref<ModuleDamageable> m_ModuleDamageable;
    // Where the last bullet struck, for what shows the hit there.
    Engine::Vec3 m_LastHitPoint{0};

private:
    size_t m_ExistingIndex = 0;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::Interactable::State, VR_ENUM_VALUE(None), VR_ENUM_VALUE(Interacted), VR_ENUM_VALUE(Broken));
