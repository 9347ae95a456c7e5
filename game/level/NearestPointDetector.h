#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class SplinePath;
}

namespace Corvane::RunnerGenerator {

// Marks an object of a group that must sit on the path: snapped onto it with its sideways and height
// offset kept, and turned with it.
class NearestPointDetector : public Engine::Component {
    VR_COMPONENT(NearestPointDetector)
public:
    void Reflect(Engine::Reflector& r) override;

    // Offsets are applied in the path object's own space, so a moved or turned path carries them along.
    void DetectPoint(const Engine::SplinePath& path, float volumeOffsetY);

    // The object's local position in its group, recorded by RunnerObjectGroup::AddObjectsToList.
    Engine::Vec3 m_OffsetPos{0, 0, 0};
};

}  // namespace Corvane::RunnerGenerator
