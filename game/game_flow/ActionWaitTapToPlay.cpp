/*
 * Waits for the tap, then decides whether later levels wait too by relinking the "LevelSetup"
 * state. The link lives in the shared state database, so it outlasts this routine.
 */
#include "game/game_flow/ActionWaitTapToPlay.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::LevelLoop {

VR_REGISTER_ASSET(ActionWaitTapToPlay);

using Managers::GameManager;

namespace {
void LinkLevelSetupTo(const char* next) {
    const LevelLoopStateDB* states = LevelLoopStateDB::Instance();
    // Does nothing without the database or a "LevelSetup" state.
    if (Core::LevelLoop::State* setup = states ? states->GetItem("LevelSetup") : nullptr)
        setup->m_NextState = states->GetItem(next);
}
}  // namespace

void ActionWaitTapToPlay::Reflect(Engine::Reflector& r) { r.Field("m_IsActiveEveryLoop", m_IsActiveEveryLoop); }

Engine::Routine ActionWaitTapToPlay::Action() {
    GameManager::Instance()->m_State = GameManager::State::WaitingTapToPlay;
    co_await Engine::Wait::Until([this] { return m_IsTapToPlayPassed; });
    // Reset clears the tap for the next level; the other branch leaves it set, as this state is
    // then bypassed.
    if (m_IsActiveEveryLoop) Reset();
    else LinkLevelSetupTo("WaitPlayerAct");
}

void ActionWaitTapToPlay::Reset() {
    m_IsTapToPlayPassed = false;
    LinkLevelSetupTo("WaitTapToPlay");
}

}  // namespace Corvane::LevelLoop
