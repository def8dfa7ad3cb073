#include "game/events/OnEventRaise.h"

void OnEventRaise::add(Callback callback, const void* owner) {
    if (callback) callbacks_.emplace_back(owner, std::move(callback));
}

void OnEventRaise::remove(const void* owner) {
    for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
        if (it->first == owner) {
            callbacks_.erase(std::next(it).base());
            return;
        }
    }
}

void OnEventRaise::invoke() const {
    const auto snapshot = callbacks_;
    for (const auto& entry : snapshot) entry.second();
}
