/*
 * Opens and closes the settings panel and flips the haptic and sound flags kept in the shared
 * PlayerData. The switch handlers touch only the flags; FixedUpdate reads them back and sets the
 * two icons, so an icon also follows a flag changed elsewhere. Each press sends an analytics event
 * with the current level number.
 */
#include "game/ui/SettingsBar.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/data/PlayerData.h"

namespace Corvane::Core::UI {

using ::Corvane::Data::PlayerData;

VR_REGISTER_COMPONENT(SettingsBar);
VR_REGISTER_METHOD(SettingsBar, OnClickBtn);
VR_REGISTER_METHOD(SettingsBar, OnClickBtnHaptic);
VR_REGISTER_METHOD(SettingsBar, OnClickBtnSound);

namespace {
void Play(const Engine::Ref<Engine::FeedbackSequence>& feedback) {
    if (Engine::FeedbackSequence* sequence = feedback.Get()) sequence->PlayFeedbacks();
}

// The icon marks the switched-off state, hence the inverted flag.
void ShowWhenOff(const Engine::Ref<Engine::GameObject>& icon, bool on) {
    if (Engine::GameObject* object = icon.Get()) object->SetActive(!on);
}
}  // namespace

void SettingsBar::Reflect(Engine::Reflector& r) {
    r.Field("m_ShowFeedback", m_ShowFeedback);
    r.Field("m_HideFeedback", m_HideFeedback);
    r.Field("m_HapticDisableIcon", m_HapticDisableIcon);
    r.Field("m_SoundDisableIcon", m_SoundDisableIcon);
    r.Field("Shown", Shown);
}

void SettingsBar::FixedUpdate() {
    const auto& settings = PlayerData::Instance()->m_Data->m_Settings;
    ShowWhenOff(m_HapticDisableIcon, settings.m_IsHapticOn);
    ShowWhenOff(m_SoundDisableIcon, settings.m_IsSoundOn);
}

void SettingsBar::OnClickBtn() {
    // Shown still holds the state from before the press; it flips only after the event and the
    // feedback are chosen.
    if (Shown) {
        SendEvent("btn_settingsoff_tapped");
        Play(m_HideFeedback);
    } else {
        SendEvent("btn_settingson_tapped");
        Play(m_ShowFeedback);
    }
    Shown = !Shown;
}

void SettingsBar::OnClickBtnHaptic() {
    // A reference, so the flip writes the player's setting itself. The event is named after the
    // new value: turning haptics off sends "btn_hapticoff_tapped".
    bool& on = PlayerData::Instance()->m_Data->m_Settings.m_IsHapticOn;
    on = !on;
    SendEvent(on ? "btn_hapticon_tapped" : "btn_hapticoff_tapped");
}

void SettingsBar::OnClickBtnSound() {
    bool& on = PlayerData::Instance()->m_Data->m_Settings.m_IsSoundOn;
    on = !on;
    SendEvent(on ? "btn_soundon_tapped" : "btn_soundoff_tapped");
}

void SettingsBar::SendEvent(const std::string& name) {
    Engine::AnalyticsService::Event(name, PlayerData::Instance()->LevelNumber());
}

}  // namespace Corvane::Core::UI
