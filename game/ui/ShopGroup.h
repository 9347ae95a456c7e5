#pragma once
#include "game/ui/ShopTab.h"
#include <vector>

namespace Corvane::UI {

// A group of tabs, shown and hidden like a tab; it reopens on the tab shown last.
class ShopGroup : public ShopTab {
    VR_COMPONENT(ShopGroup)
public:
    void Reflect(Engine::Reflector& r) override;

    void Show() override;
    // Showing the tab already shown hides and shows it again.
    void ShowTab(ShopTab* _tab);
    // Leaves the remembered tab as it was.
    void HideTab(ShopTab* _tab);
    // The first tab whose content is active; null when none.
    ShopTab* GetActiveTab() const;
    // Wiring for a tab's button, by position in the list.
    void OnClickTab(int _index);

    std::vector<Engine::Ref<ShopTab>> m_Tabs;
    Engine::Ref<ShopTab> m_LastActiveTab;
};

}  // namespace Corvane::UI
