/*
 * Exposes the settings and scene references of a generated track for reflection, and looks up the
 * object groups placed under its level container. Environments are kept as a stored list,
 * m_SpawnedEnvironments, while groups have no field of their own: m_SpawnedGroups searches the
 * container's children on each call, so its answer follows the scene as it stands.
 */
#include "game/level/RunnerGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/spline/PathMesh.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineSpots.h"
#include "game/level/RunnerObjectGroup.h"

namespace Corvane::RunnerGenerator {

VR_REGISTER_COMPONENT(RunnerGenerator);

// Each string is given apart from the member it names, so renaming a member in C++ leaves its
// reflected name as it was.
void RunnerGenerator::Reflect(Engine::Reflector& r) {
    r.Field("m_PlatformSize", m_PlatformSize);
    r.Field("m_ControlPointDistance", m_ControlPointDistance);
    r.Field("m_LevelLength", m_LevelLength);
    r.Field("m_SideBarsActive", m_SideBarsActive);
    r.Field("m_CurveMinLimits", m_CurveMinLimits);
    r.Field("m_CurveMaxLimits", m_CurveMaxLimits);
    r.Field("m_CurveStartCP", m_CurveStartCP);
    r.Field("m_CurveEndCP", m_CurveEndCP);
    r.Field("m_LevelDifficulty", m_LevelDifficulty);
    r.Field("m_TotalObjectSpot", m_TotalObjectSpot);
    r.Field("m_ObjectSpawnStartSpot", m_ObjectSpawnStartSpot);
    r.Field("m_ObjectSpawnEndSpot", m_ObjectSpawnEndSpot);
    r.Field("m_ObjectOffsetY", m_ObjectOffsetY);
    r.Field("m_EnvironmentData", m_EnvironmentData);
    r.Field("m_TotalEnvironmentSpot", m_TotalEnvironmentSpot);
    r.Field("m_Path", m_Path);
    r.Field("m_MainShape", m_MainShape);
    r.Field("m_LeftCylinder", m_LeftCylinder);
    r.Field("m_RightCylinder", m_RightCylinder);
    r.Field("m_VolumeSpots", m_VolumeSpots);
    r.Field("m_EnvironmentVolumeSpots", m_EnvironmentVolumeSpots);
    r.Field("m_LevelContainer", m_LevelContainer);
    r.Field("m_EnvironmentContainer", m_EnvironmentContainer);
    r.Field("m_SpawnedEnvironments", m_SpawnedEnvironments);
}

std::vector<RunnerObjectGroup*> RunnerGenerator::m_SpawnedGroups() const {
    // With no level container set the result is an empty list, so a caller can loop over it
    // without a check of its own.
    if (!m_LevelContainer) return {};
    return m_LevelContainer->GetComponentsInChildren<RunnerObjectGroup>();
}

}  // namespace Corvane::RunnerGenerator
