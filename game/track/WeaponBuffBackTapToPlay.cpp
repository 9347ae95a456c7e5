#include "game/track/WeaponBuffBackTapToPlay.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/TextLabel.h"
#include "game/core/GeneralFormat.h"
#include "game/game_flow/GameManager.h"
#include "game/shooting/BaseShooter.h"
#include "game/shooting/RunnerShooterController.h"
#include "game/shooting/ShooterLookup.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(WeaponBuffBackTapToPlay);

void WeaponBuffBackTapToPlay::Reflect(Engine::Reflector& r) {
    r.Field("m_ValueText", m_ValueText);
    r.Field("m_DamageFeedbacks", m_DamageFeedbacks);
    r.Field("m_ShootFeedbacks", m_ShootFeedbacks);
    r.Field("m_KlikFeedbacks", m_KlikFeedbacks);
    r.Field("runnerStarted", runnerStarted);
}

void WeaponBuffBackTapToPlay::UpdateText() {
    RunnerShooterController* controller = FindRunnerShooterController();
    if (!controller) return;
    const auto* manager = Managers::GameManager::Instance();
    const bool playing = manager && manager->m_State == Managers::GameManager::State::Playing;
    if (BaseShooter* shooter = controller->GetCurrentShooter(); shooter && !playing)
        shooter->Shoot(controller->m_ShootData);
    if (m_ShootFeedbacks) m_ShootFeedbacks->PlayFeedbacks();
    if (m_ValueText) m_ValueText->SetText("+" + Core::Data::GeneralFormat::Apply(controller->m_ShootData.m_Buff, 4));
}

void WeaponBuffBackTapToPlay::PlayKlikFeedback() {
    if (m_KlikFeedbacks) m_KlikFeedbacks->PlayFeedbacks();
}

}  // namespace Corvane::Game
