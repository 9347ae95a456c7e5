/*
 * Snaps an object to the nearest point of a spline while keeping its sideways and height offsets,
 * then takes over the path's rotation there.
 */
#include "game/level/NearestPointDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/spline/SplinePath.h"

namespace Corvane::RunnerGenerator {

VR_REGISTER_COMPONENT(NearestPointDetector);

void NearestPointDetector::Reflect(Engine::Reflector& r) { r.Field("m_OffsetPos", m_OffsetPos); }

void NearestPointDetector::DetectPoint(const Engine::SplinePath& path, float volumeOffsetY) {
    Engine::Transform& space = *path.transform();
    const Engine::SplineSample nearest = path.Nearest(transform()->position());
    const Engine::Vec3 local = space.InverseTransformPoint(nearest.position);
    // Only x and y of the offset are applied. A nearest point at local (1, 0, 20) with offset (2,
    // 0.5, 3) and volume offset 1 gives (3, 1.5, 20).
    const Engine::Vec3 placed{local.x + m_OffsetPos.x, local.y + m_OffsetPos.y + volumeOffsetY, local.z};
    transform()->SetPosition(space.TransformPoint(placed));
    transform()->SetRotation(path.SampleAtRelative(nearest.relative).rotation);
}

}  // namespace Corvane::RunnerGenerator
