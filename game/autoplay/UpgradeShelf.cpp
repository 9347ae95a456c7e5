/*
 * Walks the active PropertyBtn components of the loaded scenes and gathers the screen centres of
 * those whose button can be pressed now.
 */
#include "game/autoplay/UpgradeShelf.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FindObjectsOfType.h"
#include "game/ui/PropertyBtn.h"

namespace Corvane::Game {

std::vector<Engine::Vec2> AffordableUpgrades() {
    std::vector<Engine::Vec2> shown;
    for (UI::PropertyBtn* upgrade : Core::Utilities::FindObjectsOfType<UI::PropertyBtn>()) {
        Core::UI::CoreButton* button = upgrade->m_Btn.Get();
        if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        // A button without a RectTransform has no centre to report, so it is left out.
        if (auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>()) shown.push_back(rect->screenCenter());
    }
    return shown;
}

}  // namespace Corvane::Game
