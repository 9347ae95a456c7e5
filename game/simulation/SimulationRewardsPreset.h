#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/simulation/SimulationRewardType.h"
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Corvane::Game {

// The look of a simulation area's reward panels: for each reward type its word, icon and the
// colours of its panel while closed and once open.
class SimulationRewardsPreset : public Engine::Asset {
    VR_ASSET(SimulationRewardsPreset)
public:
    struct RewardTypeParameters {
        void Reflect(Engine::Reflector& r);

        SimulationRewardType m_RewardType = SimulationRewardType::Capacity;
        std::string m_Title;
        Engine::Ref<Engine::Sprite> m_Sprite;
        Engine::Color m_ActiveColor{0, 1, 0, 1};
        Engine::Color m_DeactiveColor{0.5f, 0.5f, 0.5f, 1};
    };

    void Reflect(Engine::Reflector& r) override;

    // The first record of the type in list order, or null.
    const RewardTypeParameters* GetTypeParameters(SimulationRewardType type) const;

    std::vector<RewardTypeParameters> m_RewardTypeParameters;
};

}  // namespace Corvane::Game
