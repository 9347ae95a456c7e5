/*
 * Refers to objects by handle rather than by pointer, so each access looks the target up again and
 * gets null once it is gone. The typed layer adds no data to the untyped one, and neither owns the
 * target.
 */
#pragma once
#include "engine/core/Object.h"
#include <type_traits>

namespace Engine {

// Untyped weak handle; what content files and reflection work with.
struct RefBase {
    Handle handle;
    Object* GetObject() const { return HandleTable::Resolve(handle); }
};

// Weak reference to another object: reads empty once its target is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }

    T* Get() const {
        Object* o = GetObject();
        if (!o) return nullptr;
        // The static cast does no check, so whoever writes the untyped handle must make sure the
        // object really is a T.
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            // A T outside the Object hierarchy, such as an interface, is reached by a cross-cast,
            // which gives null if the object does not implement it.
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    // Get may return null, so test the reference before dereferencing it.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Two references whose targets are both gone compare equal, since each resolves to null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Set(T* target) {
        if (!target) {
            handle = {};
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            handle = target->GetHandle();
        } else {
            auto* o = dynamic_cast<Object*>(target);
            handle = o ? o->GetHandle() : Handle{};
        }
    }
};

}  // namespace Engine
