#pragma once
#include "engine/core/Ref.h"
#include <vector>

namespace Corvane::UI::ShopSelection {

// One of a list shown at a time, the last one shown remembered: a group's tabs and the screen's groups.

// Hides every item, then shows the remembered one, or the first when none was shown yet.
template <class T>
void ShowRemembered(const std::vector<Engine::Ref<T>>& items, Engine::Ref<T>& last) {
    for (const auto& item : items)
        if (T* i = item.Get()) i->Hide();
    T* shown = last.Get();
    if (!shown && !items.empty()) shown = items.front().Get();
    if (!shown) return;
    shown->Show();
    // Remembered, so that switching hides this one even on the first opening.
    last = shown;
}

// Showing the one already shown hides and shows it again.
template <class T>
void Switch(T* item, Engine::Ref<T>& last) {
    if (T* previous = last.Get()) previous->Hide();
    if (!item) return;
    item->Show();
    last = item;
}

template <class T>
T* FirstActive(const std::vector<Engine::Ref<T>>& items) {
    for (const auto& item : items)
        if (T* i = item.Get(); i && i->m_IsActive()) return i;
    return nullptr;
}

template <class T>
T* At(const std::vector<Engine::Ref<T>>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace Corvane::UI::ShopSelection
