#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <vector>

namespace Corvane::RunnerGenerator {

// Which object groups (templates whose root holds a RunnerObjectGroup) a level places, and in what
// order or mix.
class RunnerDifficultyData : public Engine::Asset {
    VR_ASSET(RunnerDifficultyData)
public:
    enum class PlacementOrder { Random = 0, Ordered = 1 };

    void Reflect(Engine::Reflector& r) override;

    // Ordered: the stored list itself. Random: each difficulty list appended whole as often as its
    // rate says, shuffled with the engine's random generator; that mix lives here until the next call.
    std::vector<Engine::TemplateRef>& GetGroupList();

    PlacementOrder m_PlacementOrder = PlacementOrder::Random;
    Engine::Vec2 m_SpaceAfter{0, 0};
    Engine::Vec2 m_SpaceBefore{0, 0};
    int32_t m_EasyGroupRate = 0;
    int32_t m_MediumGroupRate = 0;
    int32_t m_HardGroupRate = 0;
    std::vector<Engine::TemplateRef> m_OrderedGroup;
    std::vector<Engine::TemplateRef> m_EasyGroups;
    std::vector<Engine::TemplateRef> m_MediumGroups;
    std::vector<Engine::TemplateRef> m_HardGroups;

private:
    std::vector<Engine::TemplateRef> m_Mix;
};

}  // namespace Corvane::RunnerGenerator

VR_ENUM(Corvane::RunnerGenerator::RunnerDifficultyData::PlacementOrder, VR_ENUM_VALUE(Random), VR_ENUM_VALUE(Ordered));
