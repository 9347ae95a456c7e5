/*
 * Holds the game's tunable numbers and switches with their defaults. A default is what a new
 * record starts with, and it also fills in for a member that a remote text leaves out.
 */
#pragma once
#include "engine/core/Math.h"
#include "game/data/RemoteData.h"
#include <cstdint>

namespace Corvane::Data::Remote {

// The remotely tunable parameters of the game.
class Parameters : public Core::Data::RemoteData {
public:
    void Reflect(Engine::Reflector& r) override;

    bool m_IsDebug = false;
    bool m_DebugConsole = false;
    int32_t m_TargetFrame = 60;
    // In seconds. RemoteVariables falls back to this default when a remote period is unusable, so
    // it must stay above zero.
    float m_SavePeriod = 60;
    int32_t m_LevelEndAddHealth = 2;
    int32_t m_GateIncreaseMultiplierAdd = 1;
    int32_t m_SimulationCollectibleLayerHealthAdd = 1;
    // One-based: the first level of the part of the level order that repeats.
    int32_t m_StartLoopLevel = 3;
    bool m_ShopActive = false;
    bool m_PrizesActive = false;
    float m_BtnCollectShowDelay = 3;
    float m_ChanceMeterIndicatorSpeed = 3;
    float m_InterstitialCooldown = 20;
    int32_t m_InterstitialStartLevel = 2;
    bool m_InterAutoShow = false;
    bool m_IsRewardResetInter = false;
    float m_RateUsCooldown = 2;
    float m_RunnerSpeed = 7.5f;
    float m_RunnerHorizontalMoveSpeed = 3;
    float m_RunnerHorizontalSmoothing = 0.5f;
    Engine::Vec2 m_RunnerHorizontalLimits{-4, 4};
    bool m_RunnerRotateActive = true;
    float m_RunnerRotateSpeed = 7;
    float m_RunnerRotateAngle = 20;
};

}  // namespace Corvane::Data::Remote
