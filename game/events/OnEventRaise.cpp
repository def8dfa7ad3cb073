/*
 * Keeps owner-tagged callbacks in a copy-on-write list, changed through edit() and run from a
 * snapshot.
 */
#include "game/events/OnEventRaise.h"

#include <algorithm>

void OnEventRaise::add(Callback callback, const void* owner) {
    if (callback) callbacks_.edit().emplace_back(owner, std::move(callback));
}

void OnEventRaise::remove(const void* owner) {
    const auto& current = callbacks_.items();
    const auto latest =
        std::find_if(current.rbegin(), current.rend(), [owner](const auto& e) { return e.first == owner; });
    if (latest == current.rend()) return;
    // Turns the reverse position into a forward index: with three entries and a match in the
    // middle, 2 - 1 gives 1.
    const auto at = static_cast<std::ptrdiff_t>(current.rend() - latest) - 1;
    auto& callbacks = callbacks_.edit();
    callbacks.erase(callbacks.begin() + at);
}

void OnEventRaise::invoke() const {
    const auto snapshot = callbacks_.read();
    for (const auto& entry : *snapshot) entry.second();
}
