#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/level/GeneratorPreset.h"
#include <cstdint>
#include <vector>

namespace Corvane::Game {

// Builds the ending ground past the finish line when the level starts: numbered platforms coloured
// along the preset's gradient and rows of obstacles, whose health then follows the level loop.
class RunnerEndingGenerator : public Engine::Component {
    VR_COMPONENT(RunnerEndingGenerator)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void Start() override;

    void CreatePlatforms();
    void CreateObjects();
    // Health by place from the end of the ground, plus the loop count's share; replaces the row health.
    void SetLastObstaclesHealth();
    void InstantiatePlatform(Engine::Vec3 pos, int32_t index, bool isLast);
    void InstantiateObjects(Engine::Vec3 pos, int32_t index, const Corvane::Game::GeneratorPreset& preset,
                            const BaseEndingObject& baseEndingObject);
    const BaseEndingObject& SelectCorrectEndingObject(int32_t rowIndex) const;
    // A marker at the player's distance when it beats `highScore`.
    void SetHighscoreObject(Engine::Transform* playerObject, float highScore);
    void CreateHighScoreObject(float xPos, float highScore);
    // Authoring: take away what was built (or, after a reload, whatever the holders hold).
    void ClearObjects();
    void ClearPlatforms();

    // The base health of the obstacle `k` places from the end of the ground.
    static int32_t BaseHealthFromEnd(int32_t k);

    Engine::Ref<Corvane::Game::GeneratorPreset> GeneratorPreset;
    Engine::Ref<Engine::Transform> ObstacleHolder;
    Engine::Ref<Engine::Transform> PlatformHolder;
    Engine::Vec3 startPos{0};
    std::vector<Engine::Ref<Engine::Transform>> m_Objects;
    std::vector<Engine::Ref<Engine::Transform>> m_Platforms;

private:
    bool CanBuild() const;
    bool m_Built = false;
};

}  // namespace Corvane::Game
