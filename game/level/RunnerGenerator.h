#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/level/RunnerDifficultyData.h"
#include "game/level/RunnerEnvironmentData.h"
#include <vector>

namespace Engine {
class GameObject;
class PathMesh;
class SplinePath;
class SplineSpots;
}  // namespace Engine

namespace Corvane::RunnerGenerator {

class RunnerObjectGroup;

// How one level's track was generated: kept in the level scene as a record of its authoring; the
// level tool (tools/README.md) fills the containers, nothing reads it in play.
class RunnerGenerator : public Engine::Component {
    VR_COMPONENT(RunnerGenerator)
public:
    void Reflect(Engine::Reflector& r) override;

    // Every group active under the level container, as a new list.
    std::vector<RunnerObjectGroup*> m_SpawnedGroups() const;

    Engine::Vec2 m_PlatformSize{10, 1};
    int32_t m_ControlPointDistance = 30;
    int32_t m_LevelLength = 300;
    bool m_SideBarsActive = true;
    Engine::Vec2 m_CurveMinLimits{0, 0};
    Engine::Vec2 m_CurveMaxLimits{0, 0};
    int32_t m_CurveStartCP = 0;
    int32_t m_CurveEndCP = 0;
    Engine::Ref<RunnerDifficultyData> m_LevelDifficulty;
    int32_t m_TotalObjectSpot = 0;
    int32_t m_ObjectSpawnStartSpot = 0;
    int32_t m_ObjectSpawnEndSpot = 0;
    float m_ObjectOffsetY = 0;
    Engine::Ref<RunnerEnvironmentData> m_EnvironmentData;
    int32_t m_TotalEnvironmentSpot = 0;
    Engine::Ref<Engine::SplinePath> m_Path;
    Engine::Ref<Engine::PathMesh> m_MainShape;
    Engine::Ref<Engine::PathMesh> m_LeftCylinder;
    Engine::Ref<Engine::PathMesh> m_RightCylinder;
    Engine::Ref<Engine::SplineSpots> m_VolumeSpots;
    Engine::Ref<Engine::SplineSpots> m_EnvironmentVolumeSpots;
    Engine::Ref<Engine::GameObject> m_LevelContainer;
    Engine::Ref<Engine::GameObject> m_EnvironmentContainer;
    std::vector<Engine::Ref<Engine::GameObject>> m_SpawnedEnvironments;
};

}  // namespace Corvane::RunnerGenerator
