/*
 * Stores the panel look for each reward type and finds it by a linear search through the list.
 */
#include "game/simulation/SimulationRewardsPreset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_ASSET(SimulationRewardsPreset);

void SimulationRewardsPreset::RewardTypeParameters::Reflect(Engine::Reflector& r) {
    r.Field("m_RewardType", m_RewardType);
    r.Field("m_Title", m_Title);
    r.Field("m_Sprite", m_Sprite);
    r.Field("m_ActiveColor", m_ActiveColor);
    r.Field("m_DeactiveColor", m_DeactiveColor);
}

void SimulationRewardsPreset::Reflect(Engine::Reflector& r) { r.Field("m_RewardTypeParameters", m_RewardTypeParameters); }

const SimulationRewardsPreset::RewardTypeParameters* SimulationRewardsPreset::GetTypeParameters(SimulationRewardType type) const {
    const auto it = std::find_if(m_RewardTypeParameters.begin(), m_RewardTypeParameters.end(),
                                 [type](const RewardTypeParameters& p) { return p.m_RewardType == type; });
    // Points into the vector, so the result holds only until the list is changed. Callers must
    // handle null for a type with no record, and a second record of the same type is never
    // returned.
    return it == m_RewardTypeParameters.end() ? nullptr : &*it;
}

}  // namespace Corvane::Game
