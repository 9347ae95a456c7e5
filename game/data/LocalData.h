#pragma once
#include "engine/content/JsonText.h"
#include <string>

namespace Corvane::Core::Data {

// Base of every saved record; T is the record type itself.
template <class T>
class LocalData {
public:
    // A deep copy made the way the save file is made: the whole record written as JSON text and read
    // back into new objects. A fault on the way passes on to the caller.
    T Clone() const {
        // Reflection lists are not const; writing the record does not change it.
        T& self = const_cast<T&>(static_cast<const T&>(*this));
        T copy;
        const std::string text = Engine::Content::ReflectedToJsonText([&self](Engine::Reflector& r) { self.Reflect(r); });
        Engine::Content::ReflectedFromJsonText(text, [&copy](Engine::Reflector& r) { copy.Reflect(r); });
        return copy;
    }

protected:
    LocalData() = default;
};

}  // namespace Corvane::Core::Data
