/*
 * Passes the engine's contact and trigger notifications straight on to the matching callback, with
 * this component's game object as the second argument.
 */
#include "game/core/CollisionEmitter.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Core {

VR_REGISTER_COMPONENT(CollisionEmitter);

void CollisionEmitter::OnCollisionEnter(const Engine::Collision& collision) {
    // Calling an empty std::function throws std::bad_function_call, so a slot nobody has set is
    // tested first; the handlers below do the same.
    if (onCollisionEnter) onCollisionEnter(collision, gameObject());
}

void CollisionEmitter::OnTriggerEnter(Engine::Collider& other) {
    if (onTriggerEnter) onTriggerEnter(other, gameObject());
}

void CollisionEmitter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (onTriggerEnter2D) onTriggerEnter2D(other, gameObject());
}

void CollisionEmitter::OnCollisionExit(const Engine::Collision& collision) {
    if (onCollisionExit) onCollisionExit(collision, gameObject());
}

void CollisionEmitter::OnTriggerExit(Engine::Collider& other) {
    if (onTriggerExit) onTriggerExit(other, gameObject());
}

void CollisionEmitter::OnCollisionStay(const Engine::Collision& collision) {
    // Runs inside the engine's own notification, so the callback's work is finished before this
    // returns.
    if (onCollisionStay) onCollisionStay(collision, gameObject());
}

void CollisionEmitter::OnTriggerStay(Engine::Collider& other) {
    if (onTriggerStay) onTriggerStay(other, gameObject());
}

}  // namespace Corvane::Core
