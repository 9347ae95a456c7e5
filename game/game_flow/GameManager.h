#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/core/LevelLoopHost.h"
#include "game/core/LevelLoopStateDB.h"
#include "game/core/SingletonComponent.h"
#include "game/data/LocalVariables.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Managers {

// Boots the game and then drives the level loop for as long as it runs: loads the save, waits for the
// remote tuning, builds the level list, brings up "UIScene" and walks the ring of level-loop states.
// It saves the player record periodically and on quit, feeds the economy chart, and holds the play
// state that gameplay consults and screens change.
class GameManager : public Core::Utilities::SingletonComponent<GameManager>, public Core::LevelLoop::LevelLoopHost {
    VR_COMPONENT(GameManager)
public:
    enum class State {
        Initializing = 0,
        Awaiting = 1,
        ClearingLevel = 2,
        LevelSetingUp = 3,
        WaitingTapToPlay = 4,
        WaitingPlayerAct = 5,
        Playing = 6,
        Finishing = 7,
        Completed = 8,
        Failed = 9,
        NextLevel = 10,
        RestartLevel = 11,
    };
    // Passes of the repeating part of the level order that the level list holds.
    static constexpr int kLoopPasses = 100;

    void Reflect(Engine::Reflector& r) override;
    void Start() override { Initialization(); }
    void Update() override;
    void OnApplicationQuit() override;

    void Initialization();
    void RegisterLevels();

    void FinishLevel() { m_State = State::Finishing; }
    void CompleteLevel() { m_State = State::Completed; }
    void FailLevel() { m_State = State::Failed; }
    void NextLevel() { m_State = State::NextLevel; }
    void RestartLevel() { m_State = State::RestartLevel; }

    // Past the list the loop part keeps repeating, so every index has a scene.
    std::string GetLevel(int32_t _index) const;
    std::string GetCurrentLevel() const { return GetLevel(m_CurrentLevelIndex()); }
    // The one-based first level of the repeating part, kept within the level order.
    int32_t LoopStartLevel() const;

    // Read and written through to the player record and the remote records.
    static int32_t m_CurrentLevelIndex();
    static void m_CurrentLevelIndex(int32_t value);
    static bool m_IsDebug();
    static bool m_IsRemoteReady();
    static std::vector<std::string>& m_OriginLevels();
    static float m_SavePeriod();
    static void m_SavePeriod(float value);

    bool IsLoopReady() const override { return m_IsGameReady; }
    int32_t LevelIndex() const override { return m_CurrentLevelIndex(); }
    Core::LevelLoop::State* CurrentLevelState() const override { return m_CurrentLevelState.Get(); }
    void SetCurrentLevelState(Core::LevelLoop::State* state) override { m_CurrentLevelState = state; }

    Engine::Ref<LevelLoop::LevelLoopStateDB> m_LevelLoopStates;
    Engine::Ref<Data::LocalVariables> LocalVariables;
    Engine::Ref<Data::RemoteVariables> m_RemoteVariables;
    Engine::Ref<Data::PlayerData> m_PlayerData;
    Engine::Ref<Engine::Camera> m_MainCam;
    Engine::Ref<Engine::Camera> m_UICamera;
    State m_State = State::Initializing;
    // Set by the wait-for-player screen, consumed by its action.
    bool m_IsPlayerAct = false;
    Engine::Ref<Core::LevelLoop::State> m_CurrentLevelState;
    int32_t m_LastLevelIndex = 0;
    float m_LevelLoadProgression = 0;
    // A level scene already open at start-up, remembered for debug runs.
    std::string m_DebugSceneName = "TestLevelScene";
    std::vector<std::string> m_Levels;
    bool m_IsGameReady = true;

private:
    Engine::Routine DoInitialize();
    Engine::Routine DoLoadRemote();
    Engine::Routine DoLoadUI();
    void Setup();
    Engine::Routine DoLevelLoop();
    void ResetBootStates() const;
    static const std::vector<std::string>& OriginLevelsOrBuiltIn();

    float m_SaveTime = 0;
    float m_CurrentTime = 0;
    float m_EconomyChartUpdateTime = 0;
    // The level list's shape: how many origin levels, and where the repeating part starts (zero-based).
    int32_t m_OriginCount = 0;
    int32_t m_LoopFirst = 0;
};

}  // namespace Corvane::Managers

VR_ENUM(Corvane::Managers::GameManager::State, VR_ENUM_VALUE(Initializing), VR_ENUM_VALUE(Awaiting),
        VR_ENUM_VALUE(ClearingLevel), VR_ENUM_VALUE(LevelSetingUp), VR_ENUM_VALUE(WaitingTapToPlay),
        VR_ENUM_VALUE(WaitingPlayerAct), VR_ENUM_VALUE(Playing), VR_ENUM_VALUE(Finishing), VR_ENUM_VALUE(Completed),
        VR_ENUM_VALUE(Failed), VR_ENUM_VALUE(NextLevel), VR_ENUM_VALUE(RestartLevel));
