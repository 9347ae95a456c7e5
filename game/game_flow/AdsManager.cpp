/*
 * Measures the time spent in the Playing state and lets a rate-us request through only when enough
 * of it has gathered. LateUpdate feeds the timer and ShowRateUs tests and clears it, while the
 * cooldown stays in the remote parameters.
 */
#include "game/game_flow/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/RemoteVariables.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(AdsManager);
VR_REGISTER_METHOD(AdsManager, ShowRateUs);

void AdsManager::Reflect(Engine::Reflector& r) { r.Field("m_IsAdsActive", m_IsAdsActive); }

void AdsManager::LateUpdate() {
    const GameManager* game = GameManager::Instance();
    if (game && game->m_State == GameManager::State::Playing) m_RateUsTimer += Engine::Time::deltaTime();
}

void AdsManager::ShowRateUs() {
    // The test is strict: with a cooldown of 60, a timer of exactly 60 still returns. A refused
    // request keeps the time gathered so far.
    if (m_RateUsTimer <= m_RateUsCooldown()) return;
    m_RateUsTimer = 0;
    Engine::Log::Info("Rate Us Show");
}

float AdsManager::m_RateUsCooldown() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    // Without a remote record the default cooldown is read, and the setter drops its value.
    return remote ? remote->m_Parameters.m_RateUsCooldown : Data::Remote::Parameters{}.m_RateUsCooldown;
}

void AdsManager::m_RateUsCooldown(float value) {
    if (Data::RemoteVariables* remote = Data::RemoteVariables::Instance()) remote->m_Parameters.m_RateUsCooldown = value;
}

}  // namespace Corvane::Managers
