#pragma once
#include "game/core/EventPayload.h"
#include "game/ui/Screen.h"

namespace Corvane::UI {

// "TAP TO PLAY" over the level while the loop waits for the first tap.
class TapToPlayScreen : public Core::UI::Screen<TapToPlayScreen> {
    VR_COMPONENT(TapToPlayScreen)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Reports the tap and lets the tap-to-play state move on.
    void OnClickPlayBtn();

private:
    void OnWaitTapToPlayStart(const Managers::EventPayload* _params);
    void OnWaitTapToPlayEnd(const Managers::EventPayload* _params);
};

}  // namespace Corvane::UI
