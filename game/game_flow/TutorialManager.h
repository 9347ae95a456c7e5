#pragma once
#include "game/core/SingletonComponent.h"
#include <string>

namespace Corvane::Managers {

// Turns tutorial requests into bus events that the tutorial hints listen to.
class TutorialManager : public Core::Utilities::SingletonComponent<TutorialManager> {
    VR_COMPONENT(TutorialManager)
public:
    // "OnTutorialShow" / "OnTutorialHide" with {"id": _id}.
    void ShowTutorial(const std::string& _id);
    void HideTutorial(const std::string& _id);
};

}  // namespace Corvane::Managers
