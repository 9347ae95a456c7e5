/*
 * Drives one engine instance: Frame advances the clock, runs the fixed steps, starts newcomers,
 * then runs updates, routines, modules and scene changes in a fixed order, and destroys objects
 * near the end. An activated component gets Awake and OnEnable at once, waits in the start queue
 * for Start, and only then enters the update lists. Removal leaves a null slot in those lists
 * until the frame ends, so a pass can go on by index while hooks add and remove components.
 * Exceptions from component hooks are caught by Guard and logged, apart from content errors, which
 * go on to the caller.
 */
#include "engine/core/Runtime.h"
#include "engine/core/FrameRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include <algorithm>

namespace Engine {

namespace {
Runtime* g_Runtime = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options) : m_Options(std::move(options)) {
    // Set first, so that code called from this constructor can already reach the instance through
    // Get.
    g_Runtime = this;
    Time::s = {};
    FrameRate::SetTarget(FrameRate::kDefaultTarget);
    if (const auto& started = SceneManager::sceneBuilder().runStarted) started(m_Options);
    Random::InitState(m_Options.seed);
    auto registrations = ModuleRegistry();
    // Stable, so modules with equal order keep the order in which they were registered.
    std::stable_sort(registrations.begin(), registrations.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& r : registrations) m_Modules.push_back(r.create());
    // Drops any GetModule answer cached while the modules were still being created.
    ++s_ModuleSet;
}

Runtime::~Runtime() {
    // Objects go while modules and g_Runtime still exist: unloading calls Get, and destroy hooks
    // may ask for modules.
    SceneManager::UnloadAllNow();
    FlushDestroys();
    for (auto& task : m_Tasks)
        if (task->top) task->top.destroy();
    m_Tasks.clear();
    if (const auto& ended = SceneManager::sceneBuilder().runEnded) ended();
    // A later runtime could sit at this same address, so the owner pointer alone would not tell
    // GetModule that its cached module is gone.
    ++s_ModuleSet;
    m_Modules.clear();
    g_Runtime = nullptr;
}

Runtime& Runtime::Get() { return *g_Runtime; }
bool Runtime::Exists() { return g_Runtime != nullptr; }

void Runtime::AddModule(std::unique_ptr<Module> module) {
    m_Modules.push_back(std::move(module));
    ++s_ModuleSet;
}

void Runtime::Frame(float unscaledDelta) {
    auto& t = Time::s;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    // The cap applies before the scale: a 1 s frame with a maximum of 0.25 and a time scale of 2
    // advances game time by 0.5 s.
    t.deltaTime = m_Paused ? 0.0f : std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;

    RunFixedSteps();
    for (auto& m : m_Modules) m->PollInput();
    StartNewcomers();
    for (auto& m : m_Modules) m->BeforeUpdate();
    RunList(0);
    ResumeRoutines(WaitKind::NextFrame);
    for (auto& m : m_Modules) m->BeforeLateUpdate();
    RunList(1);
    for (auto& m : m_Modules) m->AfterLateUpdate();
    SceneManager::Step();
    for (auto& m : m_Modules) m->Render();
    ResumeRoutines(WaitKind::EndOfFrame);
    for (auto& m : m_Modules) m->EndFrame();
    FlushDestroys();
    // Comes after the destroys, which leave gaps of their own.
    CompactLists();
}

void Runtime::RunFixedSteps() {
    auto& t = Time::s;
    // Code of the fixed step reads deltaTime as the step it is in, not the frame around it.
    const float frameDelta = t.deltaTime;
    // Steps catch up with game time and the rest carries over: with a step of 0.02, fixed time 0
    // and game time 0.05, two steps run and 0.01 is left for the next frame.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon) {
        t.fixedTime += t.fixedDeltaTime;
        t.deltaTime = t.fixedDeltaTime;
        t.inFixedStep = true;
        RunList(2);
        for (auto& m : m_Modules) m->AfterFixedUpdate(t.fixedDeltaTime);
        t.inFixedStep = false;
        ResumeRoutines(WaitKind::FixedStep);
    }
    t.deltaTime = frameDelta;
}

void Runtime::StartNewcomers() {
    std::vector<Component*> batch;
    // Components queued by a Start hook land in the emptied queue and wait for the next frame.
    batch.swap(m_StartQueue);
    for (Component* c : batch) {
        c->m_EngineLifecycle.inStartQueue = false;
        // A component disabled since it was queued is skipped; its cleared flag lets a later
        // enabling queue it again.
        if (!c->m_EngineLifecycle.live || c->m_EngineLifecycle.started || c->IsPendingDestroy()) continue;
        c->m_EngineLifecycle.started = true;
        Guard(*c, "Start", [c] { c->Start(); });
        // Start may have disabled the component, which must then stay out of the lists.
        if (c->m_EngineLifecycle.live) AddToLists(*c);
    }
}

void Runtime::RunList(int list) {
    static constexpr const char* kNames[3] = {"Update", "LateUpdate", "FixedUpdate"};
    auto& items = m_Lists[list];
    // Components added during the pass sit beyond this count and first run in the next pass.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (!c || c->IsPendingDestroy()) continue;
        Guard(*c, kNames[list], [c, list] {
            if (list == 0) c->Update();
            else if (list == 1) c->LateUpdate();
            else c->FixedUpdate();
        });
    }
}

void Runtime::AddToLists(Component& c) {
    const uint32_t hooks = c.Hooks();
    for (int list = 0; list < 3; ++list) {
        // Bit n of the hooks stands for list n, so a value of 5 enters Update and FixedUpdate. A
        // slot of 0 or more means the component is already listed.
        if (!(hooks & (1u << list)) || c.m_EngineLifecycle.slot[list] >= 0) continue;
        c.m_EngineLifecycle.slot[list] = static_cast<int32_t>(m_Lists[list].size());
        m_Lists[list].push_back(&c);
    }
}

void Runtime::RemoveFromLists(Component& c) {
    for (int list = 0; list < 3; ++list) {
        int32_t& slot = c.m_EngineLifecycle.slot[list];
        if (slot >= 0) {
            m_Lists[list][slot] = nullptr;
            m_ListsHaveGaps = true;
        }
        slot = -1;
    }
}

void Runtime::CompactLists() {
    if (!m_ListsHaveGaps) return;
    m_ListsHaveGaps = false;
    for (int list = 0; list < 3; ++list) {
        auto& items = m_Lists[list];
        size_t out = 0;
        for (Component* c : items) {
            if (!c) continue;
            // Slots must follow the move, or RemoveFromLists would clear another component's
            // entry. From A, null, B, the last gets slot 1; the order is kept.
            c->m_EngineLifecycle.slot[list] = static_cast<int32_t>(out);
            items[out++] = c;
        }
        items.resize(out);
    }
}

void Runtime::ComponentActivated(Component& c) {
    if (c.IsPendingDestroy()) return;
    if (!c.m_EngineLifecycle.awoken) {
        c.m_EngineLifecycle.awoken = true;
        Guard(c, "Awake", [&c] { c.Awake(); });
    }
    // Tested after Awake, which may itself disable the component or deactivate its object.
    if (!c.enabled() || c.m_EngineLifecycle.live || !c.gameObject()->activeInHierarchy()) return;
    c.m_EngineLifecycle.live = true;
    Guard(c, "OnEnable", [&c] { c.OnEnable(); });
    // OnEnable may have disabled the component again.
    if (!c.m_EngineLifecycle.live) return;
    if (!c.m_EngineLifecycle.started) {
        // Disabling leaves the queue entry in place, so enabling again before Start must not add a
        // second.
        if (!c.m_EngineLifecycle.inStartQueue) {
            c.m_EngineLifecycle.inStartQueue = true;
            m_StartQueue.push_back(&c);
        }
    } else {
        AddToLists(c);
    }
}

void Runtime::ComponentDeactivated(Component& c, bool hostDeactivated) {
    // Disabling only the component leaves its routines running; they stop when its object is
    // deactivated or destroyed.
    if (hostDeactivated && c.m_EngineLifecycle.routines > 0) StopRoutinesOf(c);
    if (!c.m_EngineLifecycle.live) return;
    // Cleared before OnDisable, so a nested call for the same component returns early.
    c.m_EngineLifecycle.live = false;
    RemoveFromLists(c);
    Guard(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Runtime::Destroy(Object* target, float delay) {
    if (!target || target->IsPendingDestroy()) return;
    if (delay > 0) {
        // The delay counts in game time, so it stands still while paused. The object is not marked
        // yet and keeps updating until the delay is over.
        m_Delayed.push_back({target->GetHandle(), Time::s.time + delay});
        return;
    }
    target->m_PendingDestroy = true;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // The whole tree is marked so that its updates stop at once, but only the target is
        // queued, as DestroyNow takes the children along.
        go->ForEachInTree([](GameObject& g) {
            g.m_PendingDestroy = true;
            for (auto& c : g.m_Components) c->m_PendingDestroy = true;
        });
    }
    m_DestroyQueue.push_back(target->GetHandle());
}

void Runtime::FlushDestroys() {
    for (size_t i = 0; i < m_Delayed.size();) {
        if (m_Delayed[i].time <= Time::s.time + kTimeEpsilon) {
            Object* o = HandleTable::Resolve(m_Delayed[i].target);
            // Removed before Destroy runs; the index stays, since the next entry has moved into
            // its place.
            m_Delayed.erase(m_Delayed.begin() + static_cast<long>(i));
            if (o) Destroy(o, 0);
        } else {
            ++i;
        }
    }
    // Destroy hooks may queue further objects; those go in this same flush.
    while (!m_DestroyQueue.empty()) {
        std::vector<Handle> batch;
        batch.swap(m_DestroyQueue);
        for (Handle h : batch) {
            Object* o = HandleTable::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
        }
    }
}

void Runtime::DestroyImmediate(GameObject& go) {
    Destroy(&go, 0);
    // Destroy has marked the tree and queued it; the entry is dropped because the object goes
    // right now.
    m_DestroyQueue.erase(std::remove(m_DestroyQueue.begin(), m_DestroyQueue.end(), go.GetHandle()), m_DestroyQueue.end());
    DestroyNow(go);
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.Is<Transform>()) return;
    // Fetched now, because erasing from the list below frees the component.
    GameObject* go = c.gameObject();
    ComponentDeactivated(c, true);
    if (c.m_EngineLifecycle.awoken) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    if (c.m_EngineLifecycle.routines > 0) StopRoutinesOf(c);
    auto& list = go->m_Components;
    m_StartQueue.erase(std::remove(m_StartQueue.begin(), m_StartQueue.end(), &c), m_StartQueue.end());
    list.erase(std::remove_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; }), list.end());
    go->RefreshHooks();
}

void Runtime::DestroyNow(GameObject& go) {
    Handle self = go.GetHandle();
    // Children go first, each with its own hooks.
    while (!go.m_Transform->m_Children.empty()) {
        Transform* child = go.m_Transform->m_Children.back();
        DestroyNow(*child->gameObject());
        // A child's hook may have destroyed this object as well; its members must not be touched
        // then.
        if (!HandleTable::Resolve(self)) return;
    }
    // Every component is disabled before the first OnDestroy runs.
    for (auto& c : go.m_Components) ComponentDeactivated(*c, true);
    for (auto& c : go.m_Components)
        if (c->m_EngineLifecycle.awoken) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
    for (auto& c : go.m_Components)
        if (c->m_EngineLifecycle.routines > 0) StopRoutinesOf(*c);
    for (auto& c : go.m_Components)
        m_StartQueue.erase(std::remove(m_StartQueue.begin(), m_StartQueue.end(), c.get()), m_StartQueue.end());
    go.m_Transform->Detach();
    delete &go;
}

std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i)->rootObjects())
            root->ForEachInTree([&out](GameObject& g) { out.push_back(&g); });
    }
    return out;
}

void Runtime::Quit() {
    if (m_Quitted) return;
    // Set before the hooks, so a hook that calls Quit again does not start a second round.
    m_Quitted = true;
    for (GameObject* go : AllObjects()) {
        for (auto& c : go->m_Components)
            if (c->m_EngineLifecycle.awoken) Guard(*c, "OnApplicationQuit", [&c] { c->OnApplicationQuit(); });
    }
    for (auto& m : m_Modules) m->Quit();
}

// Builds a one-line trace of type, hook and object path, such as "Door.Start () (at " followed by
// the path, with "?" for a component without an object.
void ReportHookException(Component& c, const char* hook, const std::exception& e) {
    std::string trace = std::string(c.TypeName()) + "." + hook + " () (at " +
                        (c.gameObject() ? c.gameObject()->Path() : std::string("?")) + ")\n";
    Log::Exception(e.what(), trace);
}

}  // namespace Engine
