#pragma once
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/game_flow/GameManager.h"
#include "tests/game/data/DataFolder.h"
#include "tests/harness/Harness.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace FlowTest {

namespace fs = std::filesystem;

using DataTest::ReadFile;
using DataTest::TempFolder;

inline int SavedLevelIndex(const fs::path& dataDir) {
    return nlohmann::json::parse(ReadFile(dataDir / "data.json")).at("m_CurrentLevelIndex").get<int>();
}

// The names the level loop's states announce themselves with.
inline const std::vector<std::string>& StateEventNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const char* state : {"LevelClear", "LevelSetup", "WaitTapToPlay", "WaitPlayerAct", "Play", "Finish",
                                  "LevelComplete", "LevelFail", "NextLevel"})
            for (const char* suffix : {"Start", "End"}) out.push_back(std::string(state) + suffix);
        return out;
    }();
    return names;
}

// The real game booted headless from the content folder's "Boot" scene, with a data folder of its own,
// building no frames as the program's headless runs do. Every state event is recorded as
// "<name> <payload JSON>", also across restarts of the game.
struct BootRun {
    using GameManager = Corvane::Managers::GameManager;

    // `scenes` are loaded in this order before the first frame; the first is loaded alone.
    explicit BootRun(std::vector<std::string> scenes = {"Boot"}) : h(VR_CONTENT_DIR, 1, data.path.string(), ::Test::Harness::Frames::Skipped) {
        for (size_t i = 0; i < scenes.size(); ++i)
            Engine::SceneManager::LoadScene(scenes[i], i == 0 ? Engine::LoadSceneMode::Single
                                                              : Engine::LoadSceneMode::Additive);
    }

    GameManager& game() { return *GameManager::Instance(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Listen();
            h.Step();
        }
    }
    // False when `event` was not heard within `maxFrames` frames.
    bool StepUntilHeard(const std::string& event, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (Heard(event)) return true;
            Step();
        }
        return Heard(event);
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Step();
        return condition();
    }
    bool Heard(const std::string& event) const {
        for (const std::string& e : events)
            if (e.rfind(event + " ", 0) == 0) return true;
        return false;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const std::string& e : events) out.push_back(e.substr(0, e.find(' ')));
        return out;
    }
    std::vector<std::string> LoadedScenes() const {
        std::vector<std::string> out;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            out.push_back(Engine::SceneManager::GetSceneAt(i)->name());
        return out;
    }

    // When each event came: the frame and the play state at that moment.
    struct Moment {
        uint64_t frame;
        GameManager::State state;
    };
    const Moment& MomentOf(const std::string& event) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].rfind(event + " ", 0) == 0) return heardAt[i];
        throw std::out_of_range("not heard: " + event);
    }
    void ClearEvents() {
        events.clear();
        heardAt.clear();
    }

    TempFolder data;
    ::Test::Harness h;
    std::vector<std::string> events;
    std::vector<Moment> heardAt;

private:
    struct Recorder {
        BootRun* run;
        std::string name;
        void OnEvent(const Corvane::Managers::EventPayload* p) {
            run->events.push_back(name + " " + (p ? p->ToJson().dump() : std::string("null")));
            run->heardAt.push_back({Engine::Time::frameCount(), GameManager::Instance()->m_State});
        }
    };

    // A new bus (the game restarted) gets the recorders again.
    void Listen() {
        auto* bus = Corvane::Managers::EventManager::Instance();
        if (!bus || bus == m_Bus.Get()) return;
        m_Bus = bus;
        m_Recorders.clear();
        for (const std::string& name : StateEventNames()) {
            m_Recorders.push_back(std::make_unique<Recorder>(Recorder{this, name}));
            Corvane::Managers::EventManager::StartListening(
                name, Corvane::Managers::EventListener(m_Recorders.back().get(), &Recorder::OnEvent));
        }
    }

    Engine::Ref<Corvane::Managers::EventManager> m_Bus;
    std::vector<std::unique_ptr<Recorder>> m_Recorders;
};

}  // namespace FlowTest
