/*
 * Turns the type name held by a reference into a short, readable one for messages.
 */
#include "engine/content/TypeNames.h"
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine::Content {

std::string ReadableName(const RefType& type) {
    int status = 0;
    // __cxa_demangle hands back a malloc'd buffer, so the pointer releases it with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.typeName, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.typeName;
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Engine::Content
