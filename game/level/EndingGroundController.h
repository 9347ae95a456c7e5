#pragma once
#include "engine/core/Gradient.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/track/Interactable.h"
#include <cstdint>

namespace Engine {
class Renderer;
class TextLabel;
class Transform;
}  // namespace Engine

namespace Corvane::Game {

// One multiplier platform of the ending ground. Entering it flashes it, raises the furthest platform
// in the player's record and announces "TriggerFinishPlatform"; the last one holds the final object.
class EndingGroundController : public Interactable {
    VR_COMPONENT(EndingGroundController)
public:
    static constexpr const char* kTriggerFinishPlatform = "TriggerFinishPlatform";
    static constexpr const char* kIsLast = "_isLast";

    void Reflect(Engine::Reflector& r) override;
    void OnInteraction(Engine::Collider& other) override;

    void IsLastCheck();
    // The colour of the platform's material and the label "X<multiplier>".
    void ChangeColor(Engine::Color color, int32_t multiplier);
    // The platform's own colour, over whatever its material says.
    void SetColor();
    // The entry flash along `SelectionColorGradient`, one second long.
    void Select();

    Engine::Ref<Engine::Renderer> GraphicsRenderer;
    Engine::Ref<Engine::TextLabel> MultiplyText;
    Engine::Color RuntimeColor{1, 1, 1, 1};
    Engine::Gradient SelectionColorGradient;
    Engine::TemplateRef m_RefEndingObject;
    Engine::Ref<Engine::Transform> m_EndingObjectContainer;
    int32_t m_ChildIndex = 0;
    bool m_isLast = false;

private:
    Engine::Routine IE_Select();
    void Paint(Engine::Color color) const;
};

}  // namespace Corvane::Game
