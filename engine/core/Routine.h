#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

struct RoutineTask;

// A time-spread routine: a C++20 coroutine started on a host component and resumed by the engine.
// Started routines run at once up to their first wait.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(m_Handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_Handle); }

    // Awaiting a routine runs it nested, to its end; its failure passes to the awaiter.
    bool await_ready() const noexcept { return !m_Handle || m_Handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        m_Handle.promise().task = parent.promise().task;
        m_Handle.promise().continuation = parent;
        return m_Handle;
    }
    void await_resume() {
        if (m_Handle && m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
    }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedStep, Until, While };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    uint64_t frame = 0;  // the frame in which the routine suspended
};

// Records the wait on the routine's task and suspends; the scheduler resumes the innermost frame.
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter NextFrame();
WaitAwaiter Seconds(double seconds);
WaitAwaiter SecondsRealtime(double seconds);
WaitAwaiter EndOfFrame();
WaitAwaiter FixedStep();
// The condition is tested at once, then once per frame. With g++ 12, name a condition whose lambda
// captures anything with a destructor before the co_await: a temporary one is destroyed twice.
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter While(std::function<bool()> condition);
}  // namespace Wait

}  // namespace Engine
