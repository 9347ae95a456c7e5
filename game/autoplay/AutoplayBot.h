#pragma once
#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "game/autoplay/BotFinger.h"
#include "game/autoplay/ScreenTapper.h"
#include "game/autoplay/TrackAhead.h"
#include <cstdint>
#include <random>

namespace Corvane::Game {

class Runner;
class HorizontalMovementSystem;

// The --autoplay player. It reads the game's public state (the screens' buttons, the runner on its
// path, the track objects ahead) and acts only through the input a person uses: taps on the screens'
// buttons and sideways drags while the level is played. Its choices come from the run's seed.
class AutoplayBot final : public Engine::Module {
public:
    static constexpr int kOrder = 300;
    // Seconds between looks down the track, about a person's reaction time; the drag holds between.
    static constexpr double kLookEvery = 0.1;

    AutoplayBot();
    explicit AutoplayBot(bool active);
    void PollInput() override;

private:
    void Play(Runner& runner, HorizontalMovementSystem& steering);

    bool m_Active;
    bool m_Seeded = false;
    std::mt19937_64 m_Random;
    BotFinger m_Finger;
    ScreenTapper m_Tapper;
    TrackAhead m_Track;
    Engine::Ref<Runner> m_Runner;
    float m_Aim = 0;
    double m_NextLook = 0;
    int m_IdleFrames = 0;
};

}  // namespace Corvane::Game
