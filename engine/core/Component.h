#pragma once
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;

enum HookBits : uint32_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
    kHookTrigger = 8,  // OnTriggerEnter or OnTriggerExit
    kHookTriggerStay = 16,
    kHookCollision = 32,  // OnCollisionEnter or OnCollisionExit
    kHookCollisionStay = 64,
};

// Which hooks a type overrides, so the frame loop and the physics world only call those.
template <class T>
constexpr uint32_t HookMaskOf();

// Base of every component the engine calls.
class Component : public Object {
public:
    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Whether this component is a T, without a cast once its type has been asked about T.
    template <class T>
    bool Is() const;
    // This component as a T (a component type or an interface beside Component), or null; cast-free
    // like Is.
    template <class T>
    T* As();
    // Its own type, for lookups; VR_COMPONENT gives every component type one.
    virtual const ComponentType& componentType() const { return ComponentTypeOf<Component>(); }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual uint32_t Hooks() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

protected:
    bool m_Enabled = true;

private:
    friend class GameObject;
    friend class Runtime;
    // Set when the component joins its object, if componentType() is the component's very own type.
    void BindType();

    GameObject* m_GameObject = nullptr;
    const ComponentType* m_Type = nullptr;
    // The runtime's bookkeeping, named so no component's own state hides it.
    struct EngineLifecycle {
        bool awoken = false;
        bool live = false;  // OnEnable ran and OnDisable has not
        bool started = false;
        bool inStartQueue = false;
        int32_t slot[3] = {-1, -1, -1};  // position in the update, late and fixed lists
        int32_t routines = 0;
    } m_EngineLifecycle;
};

template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
    using TriggerHook = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
        mask |= kHookTrigger;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) mask |= kHookTriggerStay;
    using CollisionHook = void (Component::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>)
        mask |= kHookCollision;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook>) mask |= kHookCollisionStay;
    return mask;
}

template <class T>
bool Component::Is() const {
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        // An interface beside Component, such as a handler of pointer events.
        return const_cast<Component*>(this)->As<T>() != nullptr;
    } else {
        const ComponentType& asked = ComponentTypeOf<T>();
        if (m_Type == &asked) return true;
        if (!m_Type) return dynamic_cast<const T*>(this) != nullptr;
        if constexpr (std::is_final_v<T>) return false;
        return m_Type->Is(asked, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, *this);
    }
}

template <class T>
T* Component::As() {
    if constexpr (std::is_base_of_v<Component, T>) {
        return Is<T>() ? static_cast<T*>(this) : nullptr;
    } else {
        if (!m_Type) return dynamic_cast<T*>(this);
        const auto cast = [](const Component& c) -> const void* { return dynamic_cast<const T*>(&c); };
        return static_cast<T*>(const_cast<void*>(m_Type->As(ComponentTypeOf<T>(), cast, *this)));
    }
}

// Inside a component's class body: its content name, its hook mask and its lookup type.
#define VR_COMPONENT(Class)                                                              \
public:                                                                                  \
    static constexpr const char* kTypeName = #Class;                                     \
    const char* TypeName() const override { return kTypeName; }                          \
    uint32_t Hooks() const override { return ::Engine::HookMaskOf<Class>(); }            \
    const ::Engine::ComponentType& componentType() const override {                      \
        return ::Engine::ComponentTypeOf<Class>();                                       \
    }                                                                                    \
                                                                                         \
private:

}  // namespace Engine
