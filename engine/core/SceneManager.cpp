/*
 * Keeps the list of scenes, the active one and the queue of asynchronous loads and unloads. Direct
 * loads build at once, while asynchronous requests wait in the queue until Step, called once per
 * frame by the runtime, takes each through two stages. Both ways end in BuildNow or UnloadNow,
 * which update the list and then tell the listeners. Reading and building the content is left to
 * the registered SceneBuilder, and destroying objects to the Runtime, which must therefore exist
 * when a scene with objects is unloaded.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include <algorithm>

namespace Engine {

// Scene grants friendship to this struct, and the free functions below reach private members
// through it.
struct SceneAccess {
    static void SetLoaded(Scene& s, bool v) { s.m_Loaded = v; }
    static std::vector<GameObject*>& Roots(Scene& s) { return s.m_Roots; }
    static void SetScene(GameObject& g, Scene* s) { g.m_Scene = s; }
    static void Detach(Transform& t) { t.Detach(); }
};

namespace {
// Stage 0 has not been seen by Step yet; stage 1 is carried out at the next Step. The mode matters
// only for loads.
struct PendingOp {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Additive;
    std::shared_ptr<AsyncOperation> op;
    int stage = 0;
};

struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::vector<PendingOp> pending;
    Listeners<Scene*, LoadSceneMode> loaded;
    Listeners<Scene*> unloaded;
};

SceneState& S() {
    static SceneState s;
    return s;
}

// Held apart from SceneState, so the reset in UnloadAllNow keeps the registered builder.
SceneBuilder& Builder() {
    static SceneBuilder builder;
    return builder;
}

void ParseSceneFile(const std::string& name) {
    if (!Builder().parse) throw ContentError("scenes/" + name + ".json", "", "", "no scene builder is registered");
    Builder().parse(name);
}

void Complete(AsyncOperation& op) {
    op.progress = 1;
    op.isDone = true;
    // Copied, because a callback may add to the operation's own list while the loop runs.
    auto callbacks = op.completed;
    for (auto& fn : callbacks) fn();
}

// A null or unlisted scene matches nothing and is ignored, which Step relies on when a name is not
// found.
void UnloadNow(Scene* scene) {
    auto& s = S();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [scene](const auto& p) { return p.get() == scene; });
    if (it == s.scenes.end()) return;
    // A copy, since destroying roots can change the scene's own list.
    auto roots = scene->rootObjects();
    for (GameObject* root : roots) {
        if (HandleTable::Resolve(root->GetHandle())) Runtime::Get().DestroyImmediate(*root);
    }
    // Keeps the scene alive until the unloaded listeners have had its pointer; it is freed on
    // return.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(std::find(s.scenes.begin(), s.scenes.end(), nullptr));
    // With A, B and C loaded and B active, unloading B makes A active.
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    SceneAccess::SetLoaded(*owned, false);
    Log::Info("scene unloaded " + owned->name());
    s.unloaded.Invoke(owned.get());
}

void UnloadAll() {
    // Pointers are gathered first because UnloadNow erases from the list.
    std::vector<Scene*> all;
    for (auto& sc : S().scenes) all.push_back(sc.get());
    for (Scene* sc : all) UnloadNow(sc);
}

Scene* BuildNow(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    if (mode == LoadSceneMode::Single) UnloadAll();
    ParseSceneFile(name);
    s.scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = s.scenes.back().get();
    // An additive load becomes active only when no scene is. This is settled before the build, so
    // code run by the builder already sees it.
    if (!s.active || mode == LoadSceneMode::Single) s.active = scene;
    Builder().build(*scene, name);
    SceneAccess::SetLoaded(*scene, true);
    Log::Info("scene loaded " + name);
    s.loaded.Invoke(scene, mode);
    return scene;
}
}  // namespace

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    // A scene still being built is not loaded yet and is refused.
    if (!scene || !scene->isLoaded()) return false;
    S().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& sc : S().scenes)
        if (sc->name() == name) return sc.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = S().scenes;
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)].get() : nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return BuildNow(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({true, name, mode, op, 0});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({false, name, LoadSceneMode::Additive, op, 0});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene) {
        // With nothing to unload, the operation is already done when the caller gets it.
        auto op = std::make_shared<AsyncOperation>();
        Complete(*op);
        return op;
    }
    return UnloadSceneAsync(scene->name());
}

// Makes an empty scene that counts as loaded at once; neither the builder nor the loaded listeners
// are called.
Scene* SceneManager::CreateScene(const std::string& name) {
    auto& s = S();
    s.scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = s.scenes.back().get();
    SceneAccess::SetLoaded(*scene, true);
    if (!s.active) s.active = scene;
    return scene;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    // Only root objects can move; a child belongs to its parent's scene.
    if (!object || !scene || object->transform()->parent()) return;
    SceneAccess::Detach(*object->transform());
    object->ForEachInTree([scene](GameObject& g) { SceneAccess::SetScene(g, scene); });
    SceneAccess::Roots(*scene).push_back(object);
}

Listeners<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }

Listeners<Scene*>& SceneManager::sceneUnloaded() { return S().unloaded; }

void SceneManager::SetSceneBuilder(SceneBuilder builder) { Builder() = std::move(builder); }

const SceneBuilder& SceneManager::sceneBuilder() { return Builder(); }

void SceneManager::Step() {
    auto& s = S();
    // Requests made by callbacks or listeners during this step go to the emptied queue and begin
    // at the next one.
    auto batch = std::move(s.pending);
    s.pending.clear();
    std::vector<PendingOp> still;
    for (PendingOp& p : batch) {
        if (p.stage == 0) {
            // First frame: read the file; the build waits for the next frame.
            if (p.load) ParseSceneFile(p.name);
            // A load requested before this frame's Step is parsed now and built in the next frame.
            p.op->progress = 0.5f;
            p.stage = 1;
            still.push_back(std::move(p));
            continue;
        }
        if (p.load) BuildNow(p.name, p.mode);
        else UnloadNow(GetSceneByName(p.name));
        Complete(*p.op);
    }
    // Held-over operations stay ahead of new requests, so requests keep their order.
    for (auto& p : s.pending) still.push_back(std::move(p));
    s.pending = std::move(still);
}

void SceneManager::UnloadAllNow() {
    UnloadAll();
    // Also drops the listeners and any queued operations, whose callbacks then do not run.
    S() = SceneState{};
}

}  // namespace Engine
