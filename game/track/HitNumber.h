#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <optional>

namespace Engine {
class TextLabel;
}

namespace Corvane::Game {

class Interactable;

// Sends up the change a hit made to what its track object shows (through `NumberPops`), at the hit:
// the number on `m_Label` (a gate's value, the hits left on a cover), else the damage module's
// health. Changes that came without a hit pop nothing; the hits of one frame pop as one.
class HitNumber : public Engine::Component {
    VR_COMPONENT(HitNumber)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::TextLabel> m_Label;

private:
    std::optional<float> Shown() const;

    Engine::Ref<Interactable> m_Owner;
    std::optional<float> m_Seen;
    bool m_Hit = false;
};

}  // namespace Corvane::Game
