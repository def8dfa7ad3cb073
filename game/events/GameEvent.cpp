#include "game/events/GameEvent.h"

#include <algorithm>

void GameEvent::registerMethods(ot::ClassInfo& cls) { cls.method("Raise", &GameEvent::Raise); }

void GameEvent::Raise() {
    ++timesRaised_;
    // Held for the whole raise, thrown out of or not, so freed listeners are dropped again afterwards.
    struct RaiseScope {
        int& depth;
        explicit RaiseScope(int& d) : depth(d) { ++depth; }
        ~RaiseScope() { --depth; }
    } scope(raiseDepth_);
    const std::size_t count = listeners.size();
    for (std::size_t step = count; step > 0; --step) {
        const std::size_t position = step - 1;
        // Listeners removed during the raise can put the next position past the end: the raise stops.
        if (position >= listeners.size()) break;
        if (IGameEventListener* listener = listeners[position]->listener) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(IGameEventListener& listener) {
    dropFreedListeners();
    listeners.push_back(listener.handle());
}

void GameEvent::UnregisterListener(IGameEventListener& listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener.handle());
    if (it != listeners.end()) listeners.erase(it);
}

bool GameEvent::contains(const IGameEventListener& listener) const {
    return std::find(listeners.begin(), listeners.end(), listener.handle()) != listeners.end();
}

IGameEventListener* GameEvent::listenerAt(std::size_t index) const {
    return index < listeners.size() ? listeners[index]->listener : nullptr;
}

void GameEvent::dropFreedListeners() {
    // Never while raising: it would shift the positions the raise is walking.
    if (raiseDepth_ > 0) return;
    std::erase_if(listeners, [](const auto& handle) { return handle->listener == nullptr; });
}

void raiseIfSet(const ot::Ref<GameEvent>& event) {
    if (GameEvent* live = event.get()) live->Raise();
}
