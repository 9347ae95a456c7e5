#pragma once
#include "engine/core/Ref.h"
#include "game/core/SingletonComponent.h"
#include <cstdint>

namespace Corvane::Managers {

// Lives with the game manager: silences sound and haptics when memory runs short, shows the frame
// counter and the debug panel when the remote switch asks for them, and restarts the game at a level.
class PerformanceManager : public Core::Utilities::SingletonComponent<PerformanceManager> {
    VR_COMPONENT(PerformanceManager)
public:
    static constexpr const char* kLoaderScene = "LoaderScene";

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // Sound and haptics off in the player record (saved so at the next save), then the engine gives
    // back what it holds only to save work.
    void OnLowMemory();
    // The frame counter shows exactly while the remote m_DebugConsole is on, which also starts the
    // debug panel.
    void Setup();
    // `_level` is one-based: saves index _level - 1, then the game starts over through "LoaderScene".
    void LoadLevel(int32_t _level);

    Engine::Ref<Engine::GameObject> m_FPSCounter;
    Engine::Ref<Engine::GameObject> m_DebugConsole;

private:
    int m_LowMemoryListener = 0;
};

}  // namespace Corvane::Managers
