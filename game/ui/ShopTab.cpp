/*
 * Shows and hides shop tabs by switching a container's active flag, and lets a group, itself a
 * tab, pass clicks on to its inner tabs. A click arrives as an index, becomes a tab through
 * ShopSelection, and goes to Switch together with m_LastActiveTab, the same field that Show later
 * hands to ShowRemembered. Each reference is tested before it is followed, so a tab without a
 * container or feedback still does the rest.
 */
#include "game/ui/ShopTab.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/ShopGroup.h"
#include "game/ui/ShopSelection.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(ShopTab);
VR_REGISTER_COMPONENT(ShopGroup);
VR_REGISTER_METHOD(ShopGroup, OnClickTab);

void ShopTab::Reflect(Engine::Reflector& r) {
    r.Field("m_Container", m_Container);
    r.Field("m_Button", m_Button);
    r.Field("m_BtnShowFeedback", m_BtnShowFeedback);
    r.Field("m_BtnHideFeedback", m_BtnHideFeedback);
}

void ShopTab::Show() {
    if (Engine::GameObject* container = m_Container.Get()) container->SetActive(true);
    if (Engine::FeedbackSequence* feedback = m_BtnShowFeedback.Get()) feedback->PlayFeedbacks();
}

void ShopTab::Hide() {
    if (Engine::GameObject* container = m_Container.Get()) container->SetActive(false);
    if (Engine::FeedbackSequence* feedback = m_BtnHideFeedback.Get()) feedback->PlayFeedbacks();
}

// A tab whose container is unset or gone counts as inactive.
bool ShopTab::m_IsActive() const {
    const Engine::GameObject* container = m_Container.Get();
    return container && container->activeSelf();
}

void ShopGroup::Reflect(Engine::Reflector& r) {
    ShopTab::Reflect(r);
    r.Field("m_Tabs", m_Tabs);
    r.Field("m_LastActiveTab", m_LastActiveTab);
}

void ShopGroup::Show() {
    ShopTab::Show();
    ShopSelection::ShowRemembered(m_Tabs, m_LastActiveTab);
}

void ShopGroup::ShowTab(ShopTab* _tab) { ShopSelection::Switch(_tab, m_LastActiveTab); }

void ShopGroup::HideTab(ShopTab* _tab) {
    if (_tab) _tab->Hide();
}

ShopTab* ShopGroup::GetActiveTab() const { return ShopSelection::FirstActive(m_Tabs); }

void ShopGroup::OnClickTab(int _index) { ShowTab(ShopSelection::At(m_Tabs, _index)); }

}  // namespace Corvane::UI
