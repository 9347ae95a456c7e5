/*
 * Follows the play phase through events, showing on PlayStart and hiding on PlayEnd, and answers
 * collected money with a particle burst. The debug buttons skip the events and act directly on the
 * player data or the game manager, doing nothing while that instance is missing.
 */
#include "game/ui/GameScreen.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(GameScreen);
VR_REGISTER_METHOD(GameScreen, OnClickIncreaseCoin);
VR_REGISTER_METHOD(GameScreen, OnClickDecreaseCoin);
VR_REGISTER_METHOD(GameScreen, OnClickFinishLevel);
VR_REGISTER_METHOD(GameScreen, OnClickCompleteLevel);
VR_REGISTER_METHOD(GameScreen, OnClickFailLevel);

using Managers::EventManager;
using Managers::GameManager;

namespace {
constexpr int32_t kDebugCoins = 10;
constexpr const char* kDebugSource = "debug_console";
}  // namespace

void GameScreen::Reflect(Engine::Reflector& r) {
    Screen::Reflect(r);
    r.Field("m_MoneyParticle", m_MoneyParticle);
}

void GameScreen::OnEnable() {
    Screen::OnEnable();
    EventManager::StartListening("PlayStart", {this, &GameScreen::OnPlayStart});
    EventManager::StartListening("PlayEnd", {this, &GameScreen::OnPlayEnd});
    EventManager::StartListening("OnCollectMoney", {this, &GameScreen::OnCollectMoney});
}

void GameScreen::OnDisable() {
    // Each call names the same event, object and method as its partner in OnEnable, so the two
    // lists have to change together.
    EventManager::StopListening("PlayStart", {this, &GameScreen::OnPlayStart});
    EventManager::StopListening("PlayEnd", {this, &GameScreen::OnPlayEnd});
    EventManager::StopListening("OnCollectMoney", {this, &GameScreen::OnCollectMoney});
}

void GameScreen::OnPlayStart(const Managers::EventPayload*) { Show(); }
void GameScreen::OnPlayEnd(const Managers::EventPayload*) { Hide(); }

void GameScreen::OnCollectMoney(const Managers::EventPayload* _params) {
    // A missing payload or flag counts as no effect. That also makes the payload safe to read
    // below, because effect can be true only when it exists.
    const bool effect = _params && _params->Get<bool>("_isUIEffectActive").value_or(false);
    Engine::UiParticleEmitter* burst = m_MoneyParticle.Get();
    if (!effect || !burst) return;
    // The source is set before Play, so the burst starts at the coin just collected and not at the
    // previous one.
    burst->constraint = _params->Get<Engine::Transform*>("_uiEffectStartTransform");
    burst->followConstraint = true;
    burst->Play();
}

void GameScreen::OnClickIncreaseCoin() {
    if (Data::PlayerData* player = Data::PlayerData::Instance())
        player->IncreaseInGameCoin(kDebugCoins, kDebugSource, false, nullptr);
}

void GameScreen::OnClickDecreaseCoin() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->DecreaseInGameCoin(kDebugCoins, kDebugSource);
}

void GameScreen::OnClickFinishLevel() {
    if (GameManager* game = GameManager::Instance()) game->FinishLevel();
}

void GameScreen::OnClickCompleteLevel() {
    if (GameManager* game = GameManager::Instance()) {
        // The level is finished before its outcome is set, in the same order as in
        // OnClickFailLevel; OnClickFinishLevel stops after this first step and leaves the outcome
        // open.
        game->FinishLevel();
        game->CompleteLevel();
    }
}

void GameScreen::OnClickFailLevel() {
    if (GameManager* game = GameManager::Instance()) {
        game->FinishLevel();
        game->FailLevel();
    }
}

}  // namespace Corvane::UI
