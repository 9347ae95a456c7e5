#pragma once
#include "engine/core/Math.h"
#include "game/core/EventPayload.h"
#include "game/ui/Screen.h"

namespace Corvane::UI {

// The steering overlay shown during play.
class JoystickScreen : public Core::UI::Screen<JoystickScreen> {
    VR_COMPONENT(JoystickScreen)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Writes the joystick's position to the log.
    void OnJoystickMove(Engine::Vec2 pos);

private:
    void OnPlayStart(const Managers::EventPayload* _params);
    void OnPlayEnd(const Managers::EventPayload* _params);
};

}  // namespace Corvane::UI
