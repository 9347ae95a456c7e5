/*
 * Hands out the scenery templates in a new random order on each call, leaving the asset itself
 * unchanged.
 */
#include "game/level/RunnerEnvironmentData.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Utilities.h"

namespace Corvane::RunnerGenerator {

VR_REGISTER_ASSET(RunnerEnvironmentData);

void RunnerEnvironmentData::Reflect(Engine::Reflector& r) {
    r.Field("m_EnvironmentTemplates", m_EnvironmentTemplates);
    r.Field("m_PlacementOffsetX", m_PlacementOffsetX);
    r.Field("m_PlacementOffsetY", m_PlacementOffsetY);
    r.Field("m_ObjectSpace", m_ObjectSpace);
}

std::vector<Engine::TemplateRef> RunnerEnvironmentData::GetObjectList() const {
    // Shuffling works in place, so it is done on a copy; the caller owns the result and may alter
    // it.
    std::vector<Engine::TemplateRef> list = m_EnvironmentTemplates;
    Core::Utilities::Utilities::Shuffle(list);
    return list;
}

}  // namespace Corvane::RunnerGenerator
