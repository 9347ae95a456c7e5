#pragma once
#include "game/core/EventPayload.h"
#include "game/ui/Screen.h"

namespace Corvane::UI {

// Shown while the loop waits for the player to act before play.
class WaitPlayerActScreen : public Core::UI::Screen<WaitPlayerActScreen> {
    VR_COMPONENT(WaitPlayerActScreen)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Tells the game manager the player has acted.
    void OnClickPlayBtn();

private:
    void OnWaitPlayerActStart(const Managers::EventPayload* _params);
    void OnWaitPlayerActEnd(const Managers::EventPayload* _params);
};

}  // namespace Corvane::UI
