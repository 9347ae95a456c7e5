#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonComponent.h"
#include <vector>

namespace Engine {
class TextLabel;
}

namespace Corvane::Feedbacks {

// The small numbers a hit sends up from where it landed ("+1" on a gate, "-2" on a target): copies of
// one world-space label, each rising `m_Rise` and fading out over `m_Life` seconds. The copies are
// made on the first pop and used in turn, the oldest giving way when all are in the air; a run that
// draws no frames makes none.
class NumberPops : public Core::Utilities::SingletonComponent<NumberPops> {
    VR_COMPONENT(NumberPops)
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;

    // `change` as the game writes values, signed, in the colour of its sign.
    void Pop(Engine::Vec3 at, float change);

    // The label every pop copies; it stays hidden itself.
    Engine::Ref<Engine::TextLabel> m_Label;
    int32_t m_PoolSize = 12;
    float m_Life = 0.6f;
    float m_Rise = 1.4f;
    // Drawn this far towards the camera, so the panel that was hit does not cover its own number.
    float m_Lift = 0.6f;
    Engine::Color m_RisingColor{0.45f, 1, 0.35f, 1};
    Engine::Color m_FallingColor{1, 0.9f, 0.45f, 1};

    struct Flight {
        Engine::Ref<Engine::TextLabel> label;
        Engine::Vec3 from{0};
        Engine::Color color;
        float age = 0;
    };
    const std::vector<Flight>& flights() const { return m_Flights; }

private:
    Flight& NextFlight();
    void Place(const Flight& f) const;

    std::vector<Flight> m_Flights;
    size_t m_Next = 0;
};

}  // namespace Corvane::Feedbacks
