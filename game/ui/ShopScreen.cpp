/*
 * Shows one shop group at a time through the ShopSelection helpers, which read and update
 * m_LastActiveGroup.
 */
#include "game/ui/ShopScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/ShopSelection.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(ShopScreen);
VR_REGISTER_METHOD(ShopScreen, OnClickOpen);
VR_REGISTER_METHOD(ShopScreen, OnClickClose);
VR_REGISTER_METHOD(ShopScreen, OnClickGroup);

void ShopScreen::Reflect(Engine::Reflector& r) {
    Screen::Reflect(r);
    r.Field("m_Groups", m_Groups);
    r.Field("m_LastActiveGroup", m_LastActiveGroup);
}

void ShopScreen::Show() {
    Screen::Show();
    // Runs even when the base returned early because the shop was already shown; the remembered
    // group is then hidden and shown again.
    ShopSelection::ShowRemembered(m_Groups, m_LastActiveGroup);
}

void ShopScreen::ShowGroup(ShopGroup* _group) { ShopSelection::Switch(_group, m_LastActiveGroup); }

void ShopScreen::HideGroup(ShopGroup* _group) {
    if (_group) _group->Hide();
}

ShopGroup* ShopScreen::GetActiveGroup() const { return ShopSelection::FirstActive(m_Groups); }

// An index out of range gives null, which hides the current group and shows no other.
void ShopScreen::OnClickGroup(int _index) { ShowGroup(ShopSelection::At(m_Groups, _index)); }

}  // namespace Corvane::UI
