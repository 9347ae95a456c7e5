#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <vector>

namespace Corvane::RunnerGenerator {

// The scenery pieces of a level and how far beside and above the road they stand.
class RunnerEnvironmentData : public Engine::Asset {
    VR_ASSET(RunnerEnvironmentData)
public:
    void Reflect(Engine::Reflector& r) override;

    // A new list of every scenery template, shuffled with the engine's random generator.
    std::vector<Engine::TemplateRef> GetObjectList() const;

    std::vector<Engine::TemplateRef> m_EnvironmentTemplates;
    // Sideways distance from the road's centre (min, max), mirrored to either side.
    Engine::Vec2 m_PlacementOffsetX{0, 0};
    // Height above the road (min, max).
    Engine::Vec2 m_PlacementOffsetY{0, 0};
    float m_ObjectSpace = 0;
};

}  // namespace Corvane::RunnerGenerator
