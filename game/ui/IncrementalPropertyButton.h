#pragma once
#include "game/ui/PropertyBtn.h"

namespace Corvane::UI {

// The upgrade button as the interface places it; it behaves exactly as PropertyBtn.
class IncrementalPropertyButton : public PropertyBtn {
    VR_COMPONENT(IncrementalPropertyButton)
};

}  // namespace Corvane::UI
