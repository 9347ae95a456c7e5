/*
 * Finds the window point for a scripted target. A non-empty text takes precedence and is looked up
 * among the labels of the shown canvases; the object found by path is used only when there is no
 * text.
 */
#include "engine/ui/ElementLocator.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include <algorithm>

namespace Engine {

namespace {
Text* FindLabel(const std::string& text) {
    auto canvases = Canvas::RootsInDrawOrder();
    // Draw order runs from bottom to top, so it is reversed to search the top canvas first.
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) {
        if (!CanvasShown(*canvas)) continue;
        Text* found = nullptr;
        WalkCanvas(*canvas, [&](const CanvasNode& node) {
            // The walk cannot be stopped from a visit, so the remaining visits return at once and
            // the first match stands.
            if (found) return;
            for (Text* t : node.object->GetComponents<Text>())
                if (!found && t->enabled() && t->text() == text) found = t;
        });
        if (found) return found;
    }
    return nullptr;
}
}  // namespace

std::optional<Vec2> LocateInterfaceElement(const ScriptTarget& target, GameObject* byPath) {
    if (!target.text.empty()) {
        Text* label = FindLabel(target.text);
        if (!label) return std::nullopt;
        // The button's centre is preferred because the label may fill only part of it.
        Button* button = label->gameObject()->GetComponentInParent<Button>();
        GameObject* element = button ? button->gameObject() : label->gameObject();
        RectTransform* rt = element->GetComponent<RectTransform>();
        if (!rt) return std::nullopt;
        return rt->screenCenter();
    }
    if (!byPath) return std::nullopt;
    RectTransform* rt = byPath->GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    return rt->screenCenter();
}

}  // namespace Engine
