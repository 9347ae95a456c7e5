/*
 * Offers a public callback slot for each notification it overrides, so other code can react to an
 * object's contacts without deriving a component of its own. The owner fills the slots it needs
 * and the overrides call them.
 */
#pragma once
#include "engine/core/Component.h"
#include <functional>

namespace Corvane::Core {

// Turns the engine's contact and trigger notifications into callbacks that also get the emitter's
// own object. It neither filters nor remembers contacts.
class CollisionEmitter : public Engine::Component {
    VR_COMPONENT(CollisionEmitter)
public:
    using CollisionCallback = std::function<void(const Engine::Collision&, Engine::GameObject*)>;
    using TriggerCallback = std::function<void(Engine::Collider&, Engine::GameObject*)>;
    using Trigger2DCallback = std::function<void(Engine::Collider2D&, Engine::GameObject*)>;

    // A slot holds one callback: assigning again replaces the former one, and an empty slot lets
    // its notification pass unheard. Whatever a callback captures by pointer or reference must
    // stay alive while it is set.
    CollisionCallback onCollisionEnter;
    TriggerCallback onTriggerEnter;
    Trigger2DCallback onTriggerEnter2D;
    CollisionCallback onCollisionExit;
    TriggerCallback onTriggerExit;
    CollisionCallback onCollisionStay;
    TriggerCallback onTriggerStay;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Corvane::Core
