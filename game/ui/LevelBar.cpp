/*
 * Writes the player's level number into a label on enabling, and prepares a feedback in Awake that
 * is reset on disabling.
 */
#include "game/ui/LevelBar.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/PlayerData.h"
#include <string>

namespace Corvane::Core::UI {

VR_REGISTER_COMPONENT(LevelBar);

void LevelBar::Reflect(Engine::Reflector& r) {
    r.Field("m_LevelText", m_LevelText);
    r.Field("m_ShowFeedback", m_ShowFeedback);
}

void LevelBar::Awake() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialization();
}

void LevelBar::OnEnable() {
    Engine::Text* text = m_LevelText.Get();
    if (!text) return;
    // Read once per enabling: a level gained while the bar stays enabled is not picked up here.
    text->SetText("Level " + std::to_string(::Corvane::Data::PlayerData::Instance()->LevelNumber()));
}

void LevelBar::OnDisable() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->ResetFeedbacks();
}

}  // namespace Corvane::Core::UI
