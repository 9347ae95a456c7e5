/*
 * Lets debug buttons tune the shot data of the runner in the loaded level, and shows or hides
 * their container by the remote debug flag. The registered methods all go through Change, which
 * looks the shot data up anew for each press, so nothing has to be refreshed when a level or
 * runner is replaced. Without a level, a runner or a shooter, a press does nothing.
 */
#include "game/debug/Debugger.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/RemoteVariables.h"
#include "game/game_flow/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"

namespace Corvane::Debug {

VR_REGISTER_COMPONENT(Debugger);
VR_REGISTER_METHOD(Debugger, IncreaseDamage);
VR_REGISTER_METHOD(Debugger, DecreaseDamage);
VR_REGISTER_METHOD(Debugger, IncreaseFireRate);
VR_REGISTER_METHOD(Debugger, DecreaseFireRate);
VR_REGISTER_METHOD(Debugger, IncreaseRange);
VR_REGISTER_METHOD(Debugger, DecreaseRange);
VR_REGISTER_METHOD(Debugger, IncreaseSpread);
VR_REGISTER_METHOD(Debugger, DecreaseSpread);

namespace {
// The runner's shot data while a level with a runner is loaded.
Game::ShootData* RunnersShootData() {
    // Each link may be missing, so each is tested before the next is read. The result points into
    // the shooter itself: use it at once and don't keep it.
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    Game::Runner* runner = level ? level->m_Runner.Get() : nullptr;
    Game::RunnerShooterController* shooter = runner ? runner->m_RunnerShooterController.Get() : nullptr;
    return shooter ? &shooter->m_ShootData : nullptr;
}

template <class T>
void Change(void (Game::ShootData::*operation)(T), T value) {
    if (Game::ShootData* data = RunnersShootData()) (data->*operation)(value);
}
}  // namespace

void Debugger::Reflect(Engine::Reflector& r) { r.Field("m_Container", m_Container); }

void Debugger::Update() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    const bool debug = remote && remote->m_Parameters.m_IsDebug;
    Engine::GameObject* container = m_Container.Get();
    // SetActive is called only on a change of state, not each frame. Without remote variables the
    // flag counts as off.
    if (container && container->activeSelf() != debug) container->SetActive(debug);
}

void Debugger::IncreaseDamage(float value) { Change(&Game::ShootData::IncreaseDamage, value); }
void Debugger::DecreaseDamage(float value) { Change(&Game::ShootData::DecreaseDamage, value); }
void Debugger::IncreaseFireRate(float value) { Change(&Game::ShootData::IncreaseFireRate, value); }
void Debugger::DecreaseFireRate(float value) { Change(&Game::ShootData::DecreaseFireRate, value); }
void Debugger::IncreaseRange(float value) { Change(&Game::ShootData::IncreaseRange, value); }
void Debugger::DecreaseRange(float value) { Change(&Game::ShootData::DecreaseRange, value); }
// T is named here because deduction would need the operation's parameter and the value to have
// exactly the same type.
void Debugger::IncreaseSpread(int value) { Change<int32_t>(&Game::ShootData::IncreaseSpread, value); }
void Debugger::DecreaseSpread(int value) { Change<int32_t>(&Game::ShootData::DecreaseSpread, value); }

}  // namespace Corvane::Debug
