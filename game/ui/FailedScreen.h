#pragma once
#include "game/core/EventPayload.h"
#include "game/ui/Screen.h"

namespace Corvane::UI {

// Shown after a failed run; its button replays the level.
class FailedScreen : public Core::UI::Screen<FailedScreen> {
    VR_COMPONENT(FailedScreen)
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnClickRestartBtn();

private:
    void OnLevelFailStart(const Managers::EventPayload* _params);
    void OnLevelFailEnd(const Managers::EventPayload* _params);
};

}  // namespace Corvane::UI
