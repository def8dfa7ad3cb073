/*
 * Implements the ownership of a coroutine frame and the functions that make awaiters. Each awaiter
 * carries a description of its wait, which co_await moves into the promise, where RoutineRunner
 * reads it to decide when to resume.
 */
#include "engine/Routine.h"

#include "engine/Log.h"

namespace ot {

// Returning normally from here takes the coroutine on to final_suspend, so a routine that threw
// counts as finished.
void Routine::promise_type::unhandled_exception() { Log::caught("Routine ended by an exception"); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A Routine owns at most one frame, so the old one goes before the new one is taken over.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineAwaiter gameSeconds(double seconds) { return {RoutineWait{RoutineWait::Kind::GameSeconds, seconds, {}}}; }
RoutineAwaiter realSeconds(double seconds) { return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}}; }
RoutineAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}}; }
RoutineAwaiter until(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}

Routine afterRealSeconds(double seconds, std::function<void()> action) {
    co_await realSeconds(seconds);
    if (action) action();
}

}  // namespace ot
