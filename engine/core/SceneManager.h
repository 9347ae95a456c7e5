#pragma once
#include "engine/core/Listeners.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class GameObject;
struct RuntimeOptions;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload; done once the scene is built or gone.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    std::vector<std::function<void()>> completed;
};

// What turns scene files into objects. The content module registers it, so core never includes content.
struct SceneBuilder {
    std::function<void(const RuntimeOptions&)> runStarted;
    // The runtime ends: parsed files and loaded assets are forgotten.
    std::function<void()> runEnded;
    // Reads and caches the scene file; a missing or malformed file is a ContentError.
    std::function<void(const std::string& name)> parse;
    // Builds every object of the scene file into the scene, then wakes them in file order.
    std::function<void(Scene&, const std::string& name)> build;
};

// Scenes by name, from content/scenes/<name>.json. Loads and unloads are spread over at least two
// frames; positions (GetSceneAt) follow load order and close up after an unload.
class SceneManager {
public:
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneAt(int index);
    static int sceneCount();

    // Builds the scene at once; Single unloads every other scene first.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // An empty scene made by code.
    static Scene* CreateScene(const std::string& name);
    static void MoveGameObjectToScene(GameObject* object, Scene* scene);

    // Told after a scene is built and woken, and after a scene's objects are gone.
    static Listeners<Scene*, LoadSceneMode>& sceneLoaded();
    static Listeners<Scene*>& sceneUnloaded();

    static void SetSceneBuilder(SceneBuilder builder);
    static const SceneBuilder& sceneBuilder();

    // Engine side: one step of every pending load and unload, and the end of the run.
    static void Step();
    static void UnloadAllNow();
};

}  // namespace Engine
