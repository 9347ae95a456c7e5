#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <cstdint>
#include <vector>

namespace Corvane::Game {

// One kind of obstacle row on the ending ground.
struct BaseEndingObject {
    void Reflect(Engine::Reflector& r);

    Engine::TemplateRef ObjectTemplate;
    // Compared as a number: 2.5 gives three obstacles.
    float ObjectPerRow = 1;
    float DistanceBetweenObjects = 0;
    Engine::Vec3 PositionOffset{0};
    // Rows whose index is a multiple of it take this kind; 0 matches none.
    int32_t Frequency = 0;
    float RowDistance = 0;
};

// How a level's ending ground is laid out: its platforms, their colours and the obstacle rows on them.
class GeneratorPreset : public Engine::Asset {
    VR_ASSET(GeneratorPreset)
public:
    void Reflect(Engine::Reflector& r) override;

    std::vector<BaseEndingObject> EndingObjects;
    Engine::TemplateRef HighScoreObject;
    Engine::TemplateRef PlatformObject;
    Engine::Gradient ColorGradient;
    Engine::Vec3 EndingStartingPoint{0};
    int32_t ObjectRowCount = 0;
    float DistanceBetweenPlatforms = 0;
    float m_StartHealth = 100;
    float m_AddHealthPerRow = 100;
    bool m_ApplyRandomHealthInARow = false;
    float m_MinHealthRange = 0;
    float m_MaxHealthRange = 0;
};

}  // namespace Corvane::Game
