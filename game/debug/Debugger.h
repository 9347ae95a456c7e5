#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include <cstdint>

namespace Corvane::Debug {

// Tuning buttons over a run, shown only while the remote debug flag is on: each changes the runner's
// shot data within the bounds of the matching shot-data operation.
class Debugger : public Engine::Component {
    VR_COMPONENT(Debugger)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;

    void IncreaseDamage(float value);
    void DecreaseDamage(float value);
    void IncreaseFireRate(float value);
    void DecreaseFireRate(float value);
    void IncreaseRange(float value);
    void DecreaseRange(float value);
    void IncreaseSpread(int value);
    void DecreaseSpread(int value);

    Engine::Ref<Engine::GameObject> m_Container;
};

}  // namespace Corvane::Debug
