#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace ot {

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

// A C++20 coroutine owned by a component: co_await gameSeconds(s), realSeconds(s),
// nextFrame() or until(condition). Created suspended; Component::startRoutine runs it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool finished = false;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled, frozen at time scale 0).
RoutineAwaiter gameSeconds(double seconds);
// Waits this many seconds of real time (passes while the game is paused).
RoutineAwaiter realSeconds(double seconds);
// Resumes in the next frame.
RoutineAwaiter nextFrame();
// Resumes in the first later frame in which the condition holds.
RoutineAwaiter until(std::function<bool()> condition);

// A routine that waits this many seconds of real time, then runs the action if there is one.
Routine afterRealSeconds(double seconds, std::function<void()> action);

}  // namespace ot
