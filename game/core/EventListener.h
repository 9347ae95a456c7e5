#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include <any>
#include <functional>
#include <type_traits>

namespace Corvane::Managers {

class EventPayload;

// A listener of the bus: an object and one of its member functions taking the payload (which may be
// null). Two listeners are equal when they name the same object and the same member function, so
// one built afresh for unsubscribing matches the one that subscribed.
class EventListener {
public:
    template <class T>
    EventListener(T* target, void (T::*method)(const EventPayload*))
        : m_Target(static_cast<const void*>(target)),
          m_Method(method),
          m_SameMethod(&SameMethod<void (T::*)(const EventPayload*)>),
          m_Call([target, method](const EventPayload* params) { (target->*method)(params); }) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) m_TargetHandle = target->GetHandle();
    }

    // A destroyed engine object is not called: its listener reads like an empty slot.
    void operator()(const EventPayload* params) const {
        if (m_TargetHandle && !Engine::HandleTable::Resolve(m_TargetHandle)) return;
        m_Call(params);
    }

    bool operator==(const EventListener& other) const {
        return m_Target == other.m_Target && m_TargetHandle == other.m_TargetHandle &&
               m_SameMethod == other.m_SameMethod && m_SameMethod(m_Method, other.m_Method);
    }

private:
    template <class M>
    static bool SameMethod(const std::any& a, const std::any& b) {
        return std::any_cast<M>(a) == std::any_cast<M>(b);
    }

    const void* m_Target;
    Engine::Handle m_TargetHandle;
    std::any m_Method;
    bool (*m_SameMethod)(const std::any&, const std::any&);
    std::function<void(const EventPayload*)> m_Call;
};

}  // namespace Corvane::Managers
