/*
 * Keeps the module list in a function-local static, so registrars in other files can append to it
 * during static initialisation.
 */
#include "engine/core/Module.h"

namespace Engine {

std::vector<ModuleRegistration>& ModuleRegistry() {
    static std::vector<ModuleRegistration> registry;
    return registry;
}

}  // namespace Engine
