#pragma once
#include "engine/core/ContentError.h"
#include "engine/core/Handle.h"
#include "engine/core/Module.h"
#include "engine/core/Routine.h"
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class Scene;

struct RoutineTask {
    uint64_t id = 0;
    Component* host = nullptr;
    Routine::Handle top;
    Routine::Handle leaf;
    WaitState wait;
    uint64_t sequence = 0;  // order of suspension, so a pass never resumes what it suspended itself
    bool running = false;
    bool stopped = false;
};

struct RuntimeOptions {
    uint64_t seed = 1;
    std::string contentDir;
    std::string dataDir;
    bool headless = true;
    // Without a window, whether frames are still built for the null backend, whose record tests
    // read; the program's headless runs build none.
    bool recordHeadlessFrames = true;
};

// One engine instance: the frame loop, the lifecycle of every object, routines and modules.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();

    const RuntimeOptions& options() const { return m_Options; }

    // One frame of the written-down order; `unscaledDelta` is the real time since the last frame.
    void Frame(float unscaledDelta);
    // OnApplicationQuit on every component, then modules; the caller ends the loop.
    void Quit();
    void RequestQuit() { m_QuitRequested = true; }
    // While paused, game time stands still whatever the time scale; real time goes on.
    void SetPaused(bool paused) { m_Paused = paused; }
    bool paused() const { return m_Paused; }
    // Frames still run every module but draw nothing while off (a picture taken later skips the rest).
    void SetDrawing(bool drawing) { m_Drawing = drawing; }
    bool drawing() const { return m_Drawing; }
    bool quitRequested() const { return m_QuitRequested; }

    template <class T>
    T* GetModule() const {
        // Components ask every frame; the answer holds until a runtime's set of modules changes.
        static struct {
            const Runtime* owner = nullptr;
            uint64_t moduleSet = 0;
            T* module = nullptr;
        } found;
        if (found.owner == this && found.moduleSet == s_ModuleSet) return found.module;
        found = {this, s_ModuleSet, nullptr};
        for (const auto& m : m_Modules)
            if ((found.module = dynamic_cast<T*>(m.get()))) break;
        return found.module;
    }
    void AddModule(std::unique_ptr<Module> module);
    const std::vector<std::unique_ptr<Module>>& modules() const { return m_Modules; }

    // Lifecycle, called by GameObject and the content builder.
    void ComponentActivated(Component& c);
    void ComponentDeactivated(Component& c, bool hostDeactivated);
    void Destroy(Object* target, float delay);
    // Runs the destroy hooks of `go` and its children now (scene unloads).
    void DestroyImmediate(GameObject& go);

    // Routines.
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(Component& host);
    RoutineTask* CurrentTask() const { return m_CurrentTask; }
    uint64_t NextWaitSequence() { return ++m_WaitSequence; }

    // Every scene object, roots first in scene order, for hashing and quitting.
    std::vector<GameObject*> AllObjects() const;

    // Catches what a hook throws and reports it at exception severity; content errors pass on.
    template <class F>
    void Guard(Component& c, const char* hook, F&& fn);

private:
    void RunFixedSteps();
    void StartNewcomers();
    void RunList(int list);
    void ResumeRoutines(WaitKind phase);
    void Resume(RoutineTask& task);
    void FinishTask(RoutineTask& task);
    void FlushDestroys();
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void CompactLists();

    RuntimeOptions m_Options;
    std::vector<std::unique_ptr<Module>> m_Modules;
    // Grows whenever any runtime's modules are made, added or dropped.
    static inline uint64_t s_ModuleSet = 0;
    std::vector<Component*> m_Lists[3];
    std::vector<Component*> m_StartQueue;
    // By handle: an object queued here may be freed first, with its parent or its scene.
    std::vector<Handle> m_DestroyQueue;
    struct Delayed {
        Handle target;
        double time;
    };
    std::vector<Delayed> m_Delayed;
    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
    std::unordered_map<uint64_t, RoutineTask*> m_TaskById;
    RoutineTask* m_CurrentTask = nullptr;
    uint64_t m_NextTaskId = 1;
    size_t m_FinishedTasks = 0;  // ended since the task list was last swept
    bool m_ListsHaveGaps = false;  // removals left null slots in the update lists
    uint64_t m_WaitSequence = 0;
    bool m_QuitRequested = false;
    bool m_Paused = false;
    bool m_Drawing = true;
    bool m_Quitted = false;
};

void ReportHookException(Component& c, const char* hook, const std::exception& e);

template <class F>
void Runtime::Guard(Component& c, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        ReportHookException(c, hook, e);
    }
}

}  // namespace Engine
