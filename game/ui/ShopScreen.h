#pragma once
#include "game/ui/Screen.h"
#include "game/ui/ShopGroup.h"
#include <vector>

namespace Corvane::UI {

// The shop: groups of tabs, one group and one of its tabs at a time; reopening returns to the group
// and tab last viewed. Opened and closed by its buttons, not by the level loop.
class ShopScreen : public Core::UI::Screen<ShopScreen> {
    VR_COMPONENT(ShopScreen)
public:
    void Reflect(Engine::Reflector& r) override;

    void Show() override;
    void ShowGroup(ShopGroup* _group);
    void HideGroup(ShopGroup* _group);
    ShopGroup* GetActiveGroup() const;

    // Scene wiring for the buttons that open and close the shop.
    void OnClickOpen() { Show(); }
    void OnClickClose() { Hide(); }
    // Wiring for a group's tab button, by position in the list.
    void OnClickGroup(int _index);

    std::vector<Engine::Ref<ShopGroup>> m_Groups;
    Engine::Ref<ShopGroup> m_LastActiveGroup;
};

}  // namespace Corvane::UI
