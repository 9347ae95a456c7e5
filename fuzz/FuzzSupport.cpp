#include "fuzz/FuzzSupport.h"
#include "engine/core/Log.h"
#include <memory>

namespace Fuzz {

Engine::Runtime& SharedRuntime(const std::string& contentDir) {
    // Made after the engine's own tables, so it goes at exit before them.
    static const std::unique_ptr<Engine::Runtime> runtime = [&] {
        Engine::Log::SetLevel(Engine::LogType::None);
        Engine::RuntimeOptions options;
        options.contentDir = contentDir.empty() ? std::string(VR_CONTENT_DIR) : contentDir;
        return std::make_unique<Engine::Runtime>(options);
    }();
    return *runtime;
}

}  // namespace Fuzz
