/*
 * Runs the boot sequence as a routine, then hands control to the level-loop runner with this
 * object as its host. The save is loaded first, then the remote tuning, then the level list is
 * built from both the remote order and the loop start, and the UI scene comes up last before the
 * loop starts. Outside that chain, Update drives periodic saving and the economy chart from timers
 * of its own. Level names are looked up by index, with a repeating tail after the first pass
 * through the order.
 */
#include "game/game_flow/GameManager.h"
#include "engine/content/Json.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelLoopRunner.h"
#include "game/core/Logger.h"
#include "game/game_flow/PerformanceManager.h"
#include "game/game_flow/SceneOperation.h"
#include "game/upgrades/IncrementalManager.h"
#include <algorithm>
#include <set>

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(GameManager);
VR_REGISTER_METHOD(GameManager, FinishLevel);
VR_REGISTER_METHOD(GameManager, CompleteLevel);
VR_REGISTER_METHOD(GameManager, FailLevel);
VR_REGISTER_METHOD(GameManager, NextLevel);
VR_REGISTER_METHOD(GameManager, RestartLevel);

using Engine::SceneManager;
namespace Wait = Engine::Wait;

namespace {
constexpr const char* kTag = "GameManager";
constexpr const char* kUIScene = "UIScene";

// Callers get a reference they may write to. With no remote record it is one shared set of
// defaults, so a value written then lasts for later calls but does not reach a record that appears
// afterwards.
Data::Remote::Parameters& Tuning() {
    static Data::Remote::Parameters defaults;
    Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote ? remote->m_Parameters : defaults;
}

// The level order as the remote variables asset ships it, read from its file.
std::vector<std::string> BuiltInLevelOrder(const Data::RemoteVariables& remote) {
    const nlohmann::json& file = Engine::Content::ReadContentFile("assets/" + remote.path() + ".json");
    Data::Remote::LevelOrderData order;
    if (auto it = file.find("m_LevelOrderData"); it != file.end()) Engine::Content::FromJson(*it, order);
    return order.m_LevelList;
}

// A name the build has no scene for would end the program when its level comes: it is left out, and
// reported once however often the order repeats it.
std::vector<std::string> WithScenesOnly(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    std::set<std::string> reported;
    for (const std::string& name : names) {
        if (Engine::Content::SceneExists(name)) kept.push_back(name);
        else if (reported.insert(name).second)
            Core::Logger::LogWarning(kTag, "The level order names \"" + name + "\", which is not a scene; it is left out");
    }
    return kept;
}
}  // namespace

void GameManager::Reflect(Engine::Reflector& r) {
    r.Field("m_LevelLoopStates", m_LevelLoopStates);
    r.Field("LocalVariables", LocalVariables);
    r.Field("m_RemoteVariables", m_RemoteVariables);
    r.Field("m_PlayerData", m_PlayerData);
    r.Field("m_MainCam", m_MainCam);
    r.Field("m_UICamera", m_UICamera);
    r.Field("m_State", m_State);
    r.Field("m_IsPlayerAct", m_IsPlayerAct);
    r.Field("m_LastLevelIndex", m_LastLevelIndex);
    r.Field("m_LevelLoadProgression", m_LevelLoadProgression);
    r.Field("m_DebugSceneName", m_DebugSceneName);
    r.Field("m_Levels", m_Levels);
    r.Field("m_IsGameReady", m_IsGameReady);
}

int32_t GameManager::m_CurrentLevelIndex() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    // Without a player record the game counts as being on index 0, and the setter drops its value.
    return player ? player->m_Data->m_CurrentLevelIndex : 0;
}

void GameManager::m_CurrentLevelIndex(int32_t value) {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->m_Data->m_CurrentLevelIndex = value;
}

bool GameManager::m_IsDebug() { return Tuning().m_IsDebug; }

bool GameManager::m_IsRemoteReady() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote && remote->m_IsReady;
}

// The reference is mutable so that OriginLevelsOrBuiltIn can replace the list in place; other
// readers then see the replaced list too.
std::vector<std::string>& GameManager::m_OriginLevels() {
    static std::vector<std::string> none;
    Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote ? remote->m_LevelOrderData.m_LevelList : none;
}

float GameManager::m_SavePeriod() { return Tuning().m_SavePeriod; }
void GameManager::m_SavePeriod(float value) { Tuning().m_SavePeriod = value; }

void GameManager::Initialization() {
    StartRoutine(DoInitialize());
    if (Data::LocalVariables* local = Data::LocalVariables::Instance()) local->InitEconomyChart();
}

// The order matters: ResetBootStates runs before the loop can enter a state, RegisterLevels needs
// the order and loop start that DoLoadRemote waits for, and Setup starts the loop only when the
// level list and the UI scene are in place.
Engine::Routine GameManager::DoInitialize() {
    m_State = State::Initializing;
    while (!Data::PlayerData::Instance()) co_await Wait::NextFrame();
    Data::PlayerData::Instance()->LoadData();
    ResetBootStates();
    co_await DoLoadRemote();
    RegisterLevels();
    co_await Wait::NextFrame();
    co_await DoLoadUI();
    Setup();
}

// Links "LevelSetup" to "WaitTapToPlay", clears the tap flag and unlinks "Finish".
void GameManager::ResetBootStates() const {
    const LevelLoop::LevelLoopStateDB* states = LevelLoop::LevelLoopStateDB::Instance();
    if (!states) return;
    for (const char* name : {"WaitTapToPlay", "Finish"})
        if (Core::LevelLoop::State* state = states->GetItem(name)) state->Reset();
}

Engine::Routine GameManager::DoLoadRemote() {
    if (Data::RemoteVariables* remote = Data::RemoteVariables::Instance()) remote->Initialize();
    // Boot goes no further until the remote record exists and reports ready. PerformanceManager
    // reads its debug switch from that record, so its Setup comes after the wait.
    co_await Wait::Until([] { return m_IsRemoteReady(); });
    if (PerformanceManager* performance = PerformanceManager::Instance()) performance->Setup();
}

Engine::Routine GameManager::DoLoadUI() {
    const int loaded = SceneManager::sceneCount();
    // Scene 2 is the third one open. With scenes 0, 1 and 2 loaded, the name of scene 2 is
    // remembered and scenes 1 and 2 are unloaded below; with two loaded, the name becomes empty.
    m_DebugSceneName = loaded >= 3 ? SceneManager::GetSceneAt(2)->name() : std::string();
    if (loaded >= 2) {
        std::vector<std::string> names;
        // The names are copied before the first unload because each unload can shift the scene
        // indexes. Index 0 is skipped further down, so the first scene stays open.
        for (int i = 0; i < loaded; ++i) names.push_back(SceneManager::GetSceneAt(i)->name());
        for (size_t i = 1; i < names.size(); ++i) co_await WaitUntilDone(SceneManager::UnloadSceneAsync(names[i]));
    }
    co_await Wait::EndOfFrame();
    // Tested after the unloads, so a UI scene that was among them is loaded afresh, and one that
    // is still open is not loaded twice.
    if (!SceneManager::GetSceneByName(kUIScene))
        co_await WaitUntilDone(SceneManager::LoadSceneAsync(kUIScene, Engine::LoadSceneMode::Additive));
    co_await Wait::NextFrame();
}

void GameManager::Setup() {
    if (IncrementalIdle::IncrementalManager* upgrades = IncrementalIdle::IncrementalManager::Instance()) upgrades->Init();
    m_CurrentLevelIndex(m_CurrentLevelIndex());
    const LevelLoop::LevelLoopStateDB* states = LevelLoop::LevelLoopStateDB::Instance();
    // The first item of the database is the loop's entry state, so the order of its items matters.
    m_CurrentLevelState = states && !states->m_Items.empty() ? states->m_Items.front().Get() : nullptr;
    if (!m_CurrentLevelState) Core::Logger::LogError(kTag, "The level-loop database has no first state");
    StartRoutine(DoLevelLoop());
}

Engine::Routine GameManager::DoLevelLoop() { co_await Core::LevelLoop::LevelLoopRunner::Run(*this); }

const std::vector<std::string>& GameManager::OriginLevelsOrBuiltIn() {
    std::vector<std::string>& origin = m_OriginLevels();
    // The filtered list is written back through the reference, so LoopStartLevel, which counts
    // m_OriginLevels, sees the same levels that RegisterLevels copies. If nothing is left, the
    // order from the asset file passes through the same filter.
    origin = WithScenesOnly(origin);
    if (!origin.empty()) return origin;
    if (const Data::RemoteVariables* remote = Data::RemoteVariables::Instance())
        origin = WithScenesOnly(BuiltInLevelOrder(*remote));
    if (origin.empty()) Core::Logger::LogError(kTag, "The level order is empty and the game has no level to play");
    else Core::Logger::LogWarning(kTag, "The level order has no playable level; the built-in order is played");
    return origin;
}

int32_t GameManager::LoopStartLevel() const {
    const auto count = static_cast<int32_t>(m_OriginLevels().size());
    // The inner max keeps the upper bound from falling below 1, as clamp needs for an empty order.
    // With 10 levels, a setting of 15 gives 10 and a setting of 0 gives 1.
    return std::clamp(Tuning().m_StartLoopLevel, 1, std::max(count, 1));
}

void GameManager::RegisterLevels() {
    // Must come before LoopStartLevel, which clamps against the length of the list as filtered
    // here.
    const std::vector<std::string>& origin = OriginLevelsOrBuiltIn();
    m_OriginCount = static_cast<int32_t>(origin.size());
    const int32_t start = LoopStartLevel();
    if (start != Tuning().m_StartLoopLevel && m_OriginCount > 0)
        Core::Logger::LogWarning(kTag, "m_StartLoopLevel " + std::to_string(Tuning().m_StartLoopLevel) +
                                           " is outside the level order; the loop starts at level " +
                                           std::to_string(start));
    // From one-based to zero-based. With 10 levels and a loop start of 4 this is 3, so each pass
    // appends the 7 levels at 3 to 9, and 100 passes make a list of 710 names.
    m_LoopFirst = start - 1;
    m_Levels = origin;
    for (int pass = 0; pass < kLoopPasses && m_OriginCount > 0; ++pass)
        m_Levels.insert(m_Levels.end(), origin.begin() + m_LoopFirst, origin.end());
}

std::string GameManager::GetLevel(int32_t _index) const {
    if (_index < 0 || m_Levels.empty()) return {};
    if (_index < static_cast<int32_t>(m_Levels.size())) return m_Levels[static_cast<size_t>(_index)];
    const int32_t loopLength = m_OriginCount - m_LoopFirst;
    // Both counts are 0 until RegisterLevels has run, while the reflected m_Levels may already
    // hold names; this test keeps the modulo below from dividing by zero.
    if (loopLength <= 0) return {};
    // The list opens with the origin levels, so m_LoopFirst is valid as an index into it. With 10
    // levels and m_LoopFirst 3, index 712 gives 3 + 702 % 7 = 5, which continues the pattern of
    // the stored passes.
    return m_Levels[static_cast<size_t>(m_LoopFirst + (_index - m_OriginCount) % loopLength)];
}

void GameManager::Update() {
    const float step = Engine::Time::deltaTime();
    m_SaveTime += step;
    m_CurrentTime += step;
    m_EconomyChartUpdateTime += step;
    if (m_SaveTime >= m_SavePeriod()) {
        // The timer restarts from zero, so time past the period is not carried over. It also
        // restarts when there is no player record to save.
        m_SaveTime = 0;
        if (Data::PlayerData* player = Data::PlayerData::Instance()) player->SaveData();
    }
    Data::LocalVariables* local = Data::LocalVariables::Instance();
    if (local && m_EconomyChartUpdateTime >= local->m_EconomyChartUpdateFrequency) {
        // m_CurrentTime is a running total that is not reset here, whereas
        // m_EconomyChartUpdateTime measures only the gap since the last chart update.
        local->UpdateEconomyChart(m_CurrentTime);
        m_EconomyChartUpdateTime = 0;
    }
}

void GameManager::OnApplicationQuit() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->SaveData();
}

}  // namespace Corvane::Managers
