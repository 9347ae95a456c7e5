#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class Object;

// An engine subsystem the frame loop drives (physics, rendering, interface, audio ...).
class Module {
public:
    virtual ~Module() = default;
    virtual void AfterFixedUpdate(float /*dt*/) {}  // the physics step and its hooks
    virtual void PollInput() {}
    virtual void BeforeUpdate() {}
    virtual void BeforeLateUpdate() {}  // after Update and the per-frame routines (animators)
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // A scene file's own sections (render settings and the like), read when the scene is built.
    virtual void ReadSceneSettings(Scene&, const nlohmann::json& /*sceneFile*/, const std::string& /*file*/) {}
    virtual void Quit() {}
};

struct ModuleRegistration {
    const char* name;
    int order;  // lower runs first in every phase
    std::function<std::unique_ptr<Module>()> create;
};

std::vector<ModuleRegistration>& ModuleRegistry();

struct ModuleRegistrar {
    ModuleRegistrar(const char* name, int order, std::function<std::unique_ptr<Module>()> create) {
        ModuleRegistry().push_back({name, order, std::move(create)});
    }
};

#define VR_REGISTER_MODULE(Class, order) \
    static ::Engine::ModuleRegistrar s_Module_##Class(#Class, order, [] { return std::make_unique<Class>(); })

}  // namespace Engine
