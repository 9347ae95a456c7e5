#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include <any>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

namespace Corvane::Managers {

// One value of an event payload, of any type. Text is kept as std::string and scene objects as weak
// references, so listeners read them back as std::string and as pointers.
class BoxedValue {
public:
    BoxedValue() = default;
    BoxedValue(const char* text) : BoxedValue(std::string(text)) {}
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, BoxedValue>)
    BoxedValue(T value) {
        using Decayed = std::decay_t<T>;
        if constexpr (std::is_pointer_v<Decayed> &&
                      std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<Decayed>>>) {
            Engine::Ref<Engine::Object> ref(const_cast<Engine::Object*>(static_cast<const Engine::Object*>(value)));
            m_Value = ref;
        } else {
            m_Value = std::move(value);
        }
    }

    bool HasValue() const { return m_Value.has_value(); }

    // The stored value when it is of type T; a scene object when it is (or derives from) T. Anything
    // else, including a destroyed object, gives nothing.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&m_Value);
    }
    template <class T>
    T* AsObject() const {
        const auto* ref = std::any_cast<Engine::Ref<Engine::Object>>(&m_Value);
        return ref ? dynamic_cast<T*>(ref->Get()) : nullptr;
    }

    // Numbers, booleans and text as themselves, a scene object as its name, other types as null.
    nlohmann::json ToJson() const;

private:
    std::any m_Value;
};

}  // namespace Corvane::Managers
