/*
 * Reacts to the event a finish platform triggers: when its payload marks the last platform, Show
 * hands the view to this object's camera, halts the runner, resets the record and starts the
 * feedbacks. Completing the level is left to a delayed call. Listening lasts only while the
 * component is enabled, but Show is public and can also run without the event.
 */
#include "game/level/EndingObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/EventManager.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/LevelManager.h"
#include "game/level/EndingGroundController.h"
#include "game/runner/Runner.h"
#include "game/track/LevelRunner.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(EndingObject);
VR_REGISTER_METHOD(EndingObject, Show);

using Managers::EventManager;

void EndingObject::Reflect(Engine::Reflector& r) {
    r.Field("m_SpawnContainer", m_SpawnContainer);
    r.Field("m_Vcam", m_Vcam);
    r.Field("m_ShowFeedbacks", m_ShowFeedbacks);
}

void EndingObject::OnEnable() {
    EventManager::StartListening(EndingGroundController::kTriggerFinishPlatform, {this, &EndingObject::OnTriggerFinishPlatform});
}

void EndingObject::OnDisable() {
    EventManager::StopListening(EndingGroundController::kTriggerFinishPlatform, {this, &EndingObject::OnTriggerFinishPlatform});
}

void EndingObject::OnTriggerFinishPlatform(const Managers::EventPayload* _params) {
    // A null payload, or one without the flag, counts as "not last", so ordinary platforms pass
    // without effect.
    if (_params && _params->Get<bool>(EndingGroundController::kIsLast).value_or(false)) Show();
}

void EndingObject::Show() {
    if (Managers::LevelManager* level = Managers::LevelManager::Instance()) level->SelectCamera(m_Vcam.Get(), 0);
    if (Runner* runner = LevelRunner())
        if (BaseMovementSystem* movement = runner->m_MovementSystem.Get()) movement->StopMove();
    // HighScoreController reads -1 as "no record" and hides its marker.
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->m_Data->m_FinishHighScore = -1;
    // The lambda captures nothing and looks the manager up when it runs, so it does not depend on
    // this object still existing after the delay.
    Core::Utilities::Utilities::DelayedCall(kCompleteDelay, [] {
        if (Managers::GameManager* game = Managers::GameManager::Instance()) game->CompleteLevel();
    });
    if (Engine::FeedbackSequence* feedbacks = m_ShowFeedbacks.Get()) feedbacks->PlayFeedbacks();
}

}  // namespace Corvane::Game
