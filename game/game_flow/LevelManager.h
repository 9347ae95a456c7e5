#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/SingletonComponent.h"
#include "game/runner/Runner.h"
#include <cstdint>
#include <vector>

namespace Corvane::Managers {

// The hub of a level scene: where gameplay finds the level's runner, its pool container, its main
// light, its vertical fog and its virtual cameras.
class LevelManager : public Core::Utilities::SingletonComponent<LevelManager> {
    VR_COMPONENT(LevelManager)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;

    // After `delay` seconds `cam` is the live virtual camera: priority 1 for it, 0 for every other
    // camera of the list (all of them when it is not listed).
    void SelectCamera(Engine::VirtualCamera* cam, float delay);

    Engine::Ref<Engine::Light> m_Light_1;
    Engine::Ref<Engine::GameObject> m_VerticalFog;
    Engine::Ref<Game::Runner> m_Runner;
    Engine::Ref<Engine::Transform> m_PoolObjectsContainer;
    // How many of the weapon's knuckle points the ring gates of this level have taken.
    int32_t m_KnuckleIndex = 0;
    // Every virtual camera of the loaded scenes, found at start.
    std::vector<Engine::Ref<Engine::VirtualCamera>> m_VCamList;

private:
    void ApplyPriorities(Engine::VirtualCamera* cam);
};

}  // namespace Corvane::Managers
