#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/NearestPointDetector.h"
#include <vector>

namespace Corvane::RunnerGenerator {

// The root of one authored group of track objects, placed as a unit on one spot of the path.
class RunnerObjectGroup : public Engine::Component {
    VR_COMPONENT(RunnerObjectGroup)
public:
    void Reflect(Engine::Reflector& r) override;

    // Re-records the detectors and their local positions only when their number changed, so a layout
    // once recorded survives later snaps.
    void AddObjectsToList();
    void SyncObjectsToVolume(const Engine::SplinePath& path, float volumeOffsetY);

    std::vector<Engine::Ref<NearestPointDetector>> m_Objects;
    int32_t m_AssignedSpot = -1;

private:
    std::vector<NearestPointDetector*> ActiveDetectors() const;
};

}  // namespace Corvane::RunnerGenerator
