/*
 * Supplies the list of object groups to place, either the hand-ordered one or a freshly shuffled
 * mix weighted by difficulty.
 */
#include "game/level/RunnerDifficultyData.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Utilities.h"

namespace Corvane::RunnerGenerator {

VR_REGISTER_ASSET(RunnerDifficultyData);

void RunnerDifficultyData::Reflect(Engine::Reflector& r) {
    r.Field("m_PlacementOrder", m_PlacementOrder);
    r.Field("m_SpaceAfter", m_SpaceAfter);
    r.Field("m_SpaceBefore", m_SpaceBefore);
    r.Field("m_EasyGroupRate", m_EasyGroupRate);
    r.Field("m_MediumGroupRate", m_MediumGroupRate);
    r.Field("m_HardGroupRate", m_HardGroupRate);
    r.Field("m_OrderedGroup", m_OrderedGroup);
    r.Field("m_EasyGroups", m_EasyGroups);
    r.Field("m_MediumGroups", m_MediumGroups);
    r.Field("m_HardGroups", m_HardGroups);
}

std::vector<Engine::TemplateRef>& RunnerDifficultyData::GetGroupList() {
    // This is the asset's own list, not a copy: a caller that changes it changes the stored order.
    if (m_PlacementOrder == PlacementOrder::Ordered) return m_OrderedGroup;
    // Reuses one buffer, so a mix returned earlier is overwritten by this call.
    m_Mix.clear();
    const auto append = [this](const std::vector<Engine::TemplateRef>& groups, int32_t rate) {
        // Rates 2, 1 and 0 with lists of 3, 4 and 5 groups give 6 + 4 + 0 = 10 entries; a rate of
        // zero or less adds none.
        for (int32_t i = 0; i < rate; ++i) m_Mix.insert(m_Mix.end(), groups.begin(), groups.end());
    };
    append(m_EasyGroups, m_EasyGroupRate);
    append(m_MediumGroups, m_MediumGroupRate);
    append(m_HardGroups, m_HardGroupRate);
    Core::Utilities::Utilities::Shuffle(m_Mix);
    return m_Mix;
}

}  // namespace Corvane::RunnerGenerator
