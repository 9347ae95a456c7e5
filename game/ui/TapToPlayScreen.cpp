/*
 * Keeps the screen up between "WaitTapToPlayStart" and "WaitTapToPlayEnd", and turns a press of
 * the button into a flag on the waiting action. The click does not hide the screen itself; that
 * happens when the end event arrives.
 */
#include "game/ui/TapToPlayScreen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/EventManager.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/ActionWaitTapToPlay.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(TapToPlayScreen);
VR_REGISTER_METHOD(TapToPlayScreen, OnClickPlayBtn);

using Managers::EventManager;

void TapToPlayScreen::OnEnable() {
    Screen::OnEnable();
    EventManager::StartListening("WaitTapToPlayStart", {this, &TapToPlayScreen::OnWaitTapToPlayStart});
    EventManager::StartListening("WaitTapToPlayEnd", {this, &TapToPlayScreen::OnWaitTapToPlayEnd});
}

void TapToPlayScreen::OnDisable() {
    EventManager::StopListening("WaitTapToPlayStart", {this, &TapToPlayScreen::OnWaitTapToPlayStart});
    EventManager::StopListening("WaitTapToPlayEnd", {this, &TapToPlayScreen::OnWaitTapToPlayEnd});
}

void TapToPlayScreen::OnClickPlayBtn() {
    // The event carries the level number, so without player data nothing is reported, yet the tap
    // below still counts.
    if (const Data::PlayerData* player = Data::PlayerData::Instance())
        Engine::AnalyticsService::Event("btn_taptoplay_tapped", player->LevelNumber());
    const LevelLoop::LevelLoopStateDB* states = LevelLoop::LevelLoopStateDB::Instance();
    const Core::LevelLoop::State* state = states ? states->GetItem("WaitTapToPlay") : nullptr;
    // The tap has no effect on the loop if the database, the state or an action of exactly this
    // kind is absent.
    if (auto* action = state ? dynamic_cast<LevelLoop::ActionWaitTapToPlay*>(state->m_Action.Get()) : nullptr)
        action->m_IsTapToPlayPassed = true;
}

void TapToPlayScreen::OnWaitTapToPlayStart(const Managers::EventPayload*) { Show(); }
void TapToPlayScreen::OnWaitTapToPlayEnd(const Managers::EventPayload*) { Hide(); }

}  // namespace Corvane::UI
