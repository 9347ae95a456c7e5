#pragma once
#include "engine/ui/UiParticleEmitter.h"
#include "game/core/EventPayload.h"
#include "game/ui/Screen.h"

namespace Corvane::UI {

// The in-game screen during play: the coin counter, the money burst of collected coins and the
// debug buttons.
class GameScreen : public Core::UI::Screen<GameScreen> {
    VR_COMPONENT(GameScreen)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickIncreaseCoin();
    void OnClickDecreaseCoin();
    void OnClickFinishLevel();
    void OnClickCompleteLevel();
    void OnClickFailLevel();

    Engine::Ref<Engine::UiParticleEmitter> m_MoneyParticle;

private:
    void OnPlayStart(const Managers::EventPayload* _params);
    void OnPlayEnd(const Managers::EventPayload* _params);
    // Bursts from the collected coins' start transform when the interface effect is asked for.
    void OnCollectMoney(const Managers::EventPayload* _params);
};

}  // namespace Corvane::UI
