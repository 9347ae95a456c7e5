/*
 * Runs coroutines on behalf of components, spread over many frames. Starting one wraps its
 * coroutine frame in a task and runs it to its first wait; each wait then records on the task what
 * it waits for and which nested coroutine to resume. ResumeRoutines is called at set points of the
 * engine frame and resumes the tasks whose wait has ended. Finished tasks stay in m_Tasks as empty
 * entries until the NextFrame pass sweeps them, so a pass can walk the list by index while
 * routines start and end.
 */
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include <algorithm>

namespace Engine {

namespace {

WaitAwaiter Make(WaitKind kind, double until = 0, std::function<bool()> predicate = {}) {
    WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.until = until;
    a.wait.predicate = std::move(predicate);
    return a;
}
}  // namespace

bool WaitAwaiter::await_ready() const {
    // A condition already met returns true here, so the routine goes on without suspending or
    // losing a frame.
    if (wait.kind == WaitKind::Until) return wait.predicate();
    if (wait.kind == WaitKind::While) return !wait.predicate();
    return false;
}

// The suspending coroutine may be a nested one, which got its task pointer from the routine
// awaiting it; the pointer must be set by now. Storing it as the leaf makes the next resume
// continue the innermost routine, whose end hands control back to its awaiter.
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineTask* task = h.promise().task;
    task->wait = wait;
    task->wait.frame = Time::frameCount();
    task->leaf = h;
    task->sequence = Runtime::Get().NextWaitSequence();
}

namespace Wait {
WaitAwaiter NextFrame() { return Make(WaitKind::NextFrame); }
// The deadline is absolute: at time 12.5, Seconds(2) stores 14.5.
WaitAwaiter Seconds(double seconds) { return Make(WaitKind::Seconds, Time::timeAsDouble() + seconds); }
WaitAwaiter SecondsRealtime(double seconds) {
    return Make(WaitKind::SecondsRealtime, Time::unscaledTimeAsDouble() + seconds);
}
WaitAwaiter EndOfFrame() { return Make(WaitKind::EndOfFrame); }
WaitAwaiter FixedStep() { return Make(WaitKind::FixedStep); }
WaitAwaiter Until(std::function<bool()> condition) { return Make(WaitKind::Until, 0, std::move(condition)); }
WaitAwaiter While(std::function<bool()> condition) { return Make(WaitKind::While, 0, std::move(condition)); }
}  // namespace Wait

RoutineHandle Runtime::StartRoutine(Component& host, Routine routine) {
    if (!routine) return {};
    if (!host.gameObject()->activeInHierarchy() || host.IsPendingDestroy()) {
        Log::Error("Routine couldn't be started because the game object '" + host.gameObject()->name() +
                   "' is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = m_NextTaskId++;
    task->host = &host;
    // From here the task owns the coroutine, and FinishTask destroys it. The body starts
    // suspended, so the task pointer is in place before its first wait.
    task->top = routine.Release();
    task->top.promise().task = task.get();
    task->leaf = task->top;
    RoutineTask* raw = task.get();
    m_Tasks.push_back(std::move(task));
    m_TaskById[raw->id] = raw;
    ++host.m_EngineLifecycle.routines;
    // Taken before the first run, which may already end the routine; StopRoutine then finds no
    // such id and does nothing.
    RoutineHandle handle{raw->id};
    Resume(*raw);
    return handle;
}

void Runtime::Resume(RoutineTask& task) {
    task.wait.kind = WaitKind::None;
    task.running = true;
    // A routine can start another from its body, so the outer task is put back afterwards.
    RoutineTask* outer = m_CurrentTask;
    m_CurrentTask = &task;
    task.leaf.resume();
    m_CurrentTask = outer;
    task.running = false;
    // A stop requested while the body ran takes effect here, once it has suspended.
    if (task.top.done() || task.stopped) FinishTask(task);
}

void Runtime::FinishTask(RoutineTask& task) {
    if (!task.top) return;
    // The error lives inside the coroutine frame, so it must be read before destroy. A nested
    // routine's error arrives here too, if no awaiter caught it.
    std::exception_ptr error = task.top.done() ? task.top.promise().error : nullptr;
    task.top.destroy();
    task.top = {};
    task.leaf = {};
    task.wait.kind = WaitKind::None;
    m_TaskById.erase(task.id);
    ++m_FinishedTasks;
    --task.host->m_EngineLifecycle.routines;
    // The task is fully unregistered by now, so a content error can leave through Resume with the
    // counts right.
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        ReportHookException(*task.host, "Routine", e);
    }
}

void Runtime::StopRoutine(RoutineHandle handle) {
    auto it = m_TaskById.find(handle.id);
    if (it == m_TaskById.end()) return;
    RoutineTask& task = *it->second;
    task.stopped = true;
    // A coroutine must not be destroyed while it executes; a running one is only flagged, and
    // Resume finishes it.
    if (!task.running) FinishTask(task);
}

void Runtime::StopRoutinesOf(Component& host) {
    for (auto& task : m_Tasks) {
        if (task->top && task->host == &host) {
            task->stopped = true;
            if (!task->running) FinishTask(*task);
        }
    }
}

// Whether a task's wait is over, a condition aside, which ConditionHolds tests (it runs game code).
static bool MayBeDue(const RoutineTask& t, WaitKind phase, uint64_t limit) {
    if (t.sequence > limit || t.running || !t.top) return false;
    const WaitState& w = t.wait;
    switch (phase) {
        case WaitKind::FixedStep:
            return w.kind == WaitKind::FixedStep;
        case WaitKind::EndOfFrame:
            return w.kind == WaitKind::EndOfFrame;
        default:
            break;
    }
    // A wait made in this frame holds until a later one, so even Seconds(0) lasts a frame.
    if (w.frame >= Time::frameCount()) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::timeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::SecondsRealtime:
            return Time::unscaledTimeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::Until:
        case WaitKind::While:
            return true;
        default:
            return false;
    }
}

static bool ConditionHolds(const WaitState& w) {
    if (w.kind == WaitKind::Until) return w.predicate();
    if (w.kind == WaitKind::While) return !w.predicate();
    return true;
}

void Runtime::ResumeRoutines(WaitKind phase) {
    // With the limit at 7, a routine that waits again during this pass gets 8 or more and is left
    // for a later pass.
    const uint64_t limit = m_WaitSequence;
    const size_t count = m_Tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *m_Tasks[i];
        if (!MayBeDue(t, phase, limit)) continue;
        // A host marked for destruction stops updating, its routines with it.
        if (!t.host->IsPendingDestroy() && ConditionHolds(t.wait)) Resume(t);
    }
    if (phase == WaitKind::NextFrame && m_FinishedTasks > 0) {
        m_Tasks.erase(std::remove_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& t) { return !t->top; }),
                      m_Tasks.end());
        m_FinishedTasks = 0;
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Runtime::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Runtime::Get().StopRoutinesOf(*this); }

}  // namespace Engine
