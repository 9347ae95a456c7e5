#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <optional>
#include <string>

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
    // What the object shows now; the label's text is kept as it is, read as a number only on a change.
    std::optional<float> Health() const;
    void PopChange(std::optional<float> before, std::optional<float> after) const;

    Engine::Ref<Interactable> m_Owner;
    std::string m_SeenText;
    std::optional<float> m_SeenHealth;
    bool m_Hit = false;
};

}  // namespace Corvane::Game
