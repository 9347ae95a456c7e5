#pragma once
#include "game/core/EventPayload.h"
#include "game/ui/Tutorial.h"

namespace Corvane::UI {

// A tutorial hint driven by the bus: "OnTutorialShow" and "OnTutorialHide" with its id.
class TutorialObject : public Core::UI::Tutorial {
    VR_COMPONENT(TutorialObject)
public:
    void Setup() override;
    void OnDestroy() override;

private:
    void OnTutorialShow(const Managers::EventPayload* _params);
    void OnTutorialHide(const Managers::EventPayload* _params);
    bool IsMine(const Managers::EventPayload* _params) const;

    // Every enable registers the pair again and disabling keeps them; destroying removes them all.
    int m_Registrations = 0;
};

}  // namespace Corvane::UI
