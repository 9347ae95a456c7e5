/*
 * Turns the game's state into finger input, once per poll. While a level is played and the runner
 * has horizontal steering and a path, Play chooses a sideways aim and drags towards it; otherwise
 * the tapper may name a place to tap. Both ways share one finger, so a held drag has to end before
 * a tap can start, and one random generator, so the order of draws is part of what a seed
 * reproduces.
 */
#include "game/autoplay/AutoplayBot.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/autoplay/SteeringAim.h"
#include "game/core/FindObjectOfType.h"
#include "game/game_flow/GameManager.h"
#include "game/runner/HorizontalMovementSystem.h"
#include "game/runner/Runner.h"
#include "game/shooting/RunnerShooterController.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Game {

VR_REGISTER_MODULE(AutoplayBot, AutoplayBot::kOrder);

namespace {
using Managers::GameManager;
constexpr int kLiftAfterIdleFrames = 30;
constexpr float kAimNoise = 0.2f;  // path units a player's aim wanders
}  // namespace

AutoplayBot::AutoplayBot() : AutoplayBot(Engine::CurrentOptions().autoplay) {}

AutoplayBot::AutoplayBot(bool active) : m_Active(active) {}

void AutoplayBot::PollInput() {
    if (!m_Active) return;
    // Seeded once, on the first active poll; seeding again each frame would repeat the same draws.
    if (!m_Seeded) {
        m_Random.seed(Engine::Runtime::Get().options().seed);
        m_Seeded = true;
    }
    // Runs ahead of the returns below, so a tap from the last frame is released even when there is
    // no game manager.
    m_Finger.BeginFrame();
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (game->m_State == GameManager::State::Playing) {
        if (!m_Runner) m_Runner = Core::Utilities::FindObjectOfType<Runner>();
        auto* steering = m_Runner ? dynamic_cast<HorizontalMovementSystem*>(m_Runner->m_MovementSystem.Get()) : nullptr;
        if (steering && m_Runner->m_SplineController && m_Runner->m_SplineController->path()) {
            Play(*m_Runner, *steering);
            return;
        }
    }
    // A drag left over from the level would block tapping, since a finger that is down returns
    // just below.
    if (m_Finger.down() && game->m_State != GameManager::State::Playing) m_Finger.Lift();
    if (m_Finger.down()) return;
    if (auto at = m_Tapper.Next(Engine::Time::timeAsDouble(), m_Random)) m_Finger.Tap(*at);
}

void AutoplayBot::Play(Runner& runner, HorizontalMovementSystem& steering) {
    // Aim and noise are renewed only at a look; the frames between keep dragging towards the same
    // m_Aim.
    if (const double now = Engine::Time::timeAsDouble(); now >= m_NextLook) {
        m_NextLook = now + kLookEvery;
        const Engine::SplineFollower& follower = *runner.m_SplineController;
        const RunnerShooterController* shooter = runner.m_RunnerShooterController.Get();
        const ShootData shot = shooter ? shooter->m_ShootData : ShootData{};
        const auto ahead = m_Track.Look(*follower.path(), follower.distance(), shot, now);
        const float noise = std::uniform_real_distribution<float>(-kAimNoise, kAimNoise)(m_Random);
        const Engine::Vec2 limits = HorizontalMovementSystem::m_HorizontalLimits();
        // The noise is added before clamping, so the aim stays within the limits: with an upper
        // limit of 2, a choice of 1.9 and noise of 0.2 give 2.
        m_Aim = std::clamp(ChooseLateral(ahead, m_Aim, limits) + noise, limits.x, limits.y);
    }
    // Converts the remaining sideways distance to pixels: a move speed of 2 gives 0.02 units per
    // pixel, so 0.5 units to go is 25 pixels. A speed of zero asks for no drag instead of dividing
    // by zero.
    const float unitsPerPixel = HorizontalMovementSystem::m_HorizontalMoveSpeed() * 0.01f;
    const float pixels = unitsPerPixel > 0 ? (m_Aim - steering.HorizontalPos) / unitsPerPixel : 0;
    if (std::abs(pixels) >= 1 && m_Finger.DragBy(pixels) != 0) {
        m_IdleFrames = 0;
        return;
    }
    if (++m_IdleFrames > kLiftAfterIdleFrames) m_Finger.Lift();
}

}  // namespace Corvane::Game
