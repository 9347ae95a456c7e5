/*
 * Makes a type's runtime name readable, once per type, and keeps the result for later calls.
 */
#pragma once
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane::Core::Utilities {

// "Corvane::Managers::EventManager": the name warnings use to tell types apart.
template <class T>
const std::string& FullTypeName() {
    static const std::string name = [] {
        int status = 0;
        // __cxa_demangle allocates with malloc, so the buffer goes back through std::free; on
        // failure the raw name is used.
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
    }();
    return name;
}

}  // namespace Corvane::Core::Utilities
