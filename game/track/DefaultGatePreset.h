#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/track/GateType.h"
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Corvane::Game {

// The look of a level's gates: for each gate type its title, picture, multipliers and colours.
class DefaultGatePreset : public Engine::Asset {
    VR_ASSET(DefaultGatePreset)
public:
    struct TypeParameters {
        void Reflect(Engine::Reflector& r);

        GateType m_GateType = GateType::FireRate;
        std::string m_Title;
        Engine::Ref<Engine::Sprite> m_Image;
        // From a plain gate's value to the number it shows.
        float m_IndicatorMultiplier = 1;
        // From a gate's value to the change it makes to fire rate or range.
        float m_CollectMultiplier = 0.1f;
        Engine::Color m_PositiveColor{0, 1, 0, 1};
        Engine::Color m_NotrColor{0.5f, 0.5f, 0.5f, 1};
        Engine::Color m_NegativeColor{1, 0, 0, 1};
        Engine::Color m_QuestionColor{0, 0, 0, 0};
    };

    struct TypeAdditionalBullet {
        void Reflect(Engine::Reflector& r);

        DoubleOrTriple m_GateType = DoubleOrTriple::Double;
        std::string m_Title;
        Engine::Ref<Engine::Sprite> m_Sprite;
        Engine::Ref<Engine::Sprite> m_TitleSprite;
        Engine::Color m_Color;
        Engine::Color m_QuestionColor;
    };

    void Reflect(Engine::Reflector& r) override;

    // The first record of the type in list order, or null.
    const TypeParameters* GetTypeParameters(GateType type) const;
    const TypeAdditionalBullet* GetTypeAdditionalBullet(DoubleOrTriple type) const;

    std::vector<TypeParameters> m_TypeParameters;
    std::vector<TypeAdditionalBullet> m_TypeAdditionalBullet;
};

}  // namespace Corvane::Game
