#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Ref.h"
#include "game/events/IGameEventListener.h"

// A named game event without payload, shared by whoever raises it and whoever listens.
// The listener list is run-time state only; it starts empty with the asset.
class GameEvent : public ot::Asset {
    OT_CLASS(GameEvent, ot::Asset)

public:
    static void registerMethods(ot::ClassInfo& cls);

    explicit GameEvent(std::string name) : ot::Asset(std::move(name)) {}

    // Newest listener first. Walks positions from the end of the list as it stood at the start,
    // re-reading the list at each step, so a listener may unregister itself or one that already ran.
    virtual void Raise();
    // Appends; the same listener may be registered more than once.
    void RegisterListener(IGameEventListener& listener);
    // Removes the oldest registration of that listener; nothing when absent.
    void UnregisterListener(IGameEventListener& listener);

    bool contains(const IGameEventListener& listener) const;
    std::size_t listenerCount() const { return listeners.size(); }
    // Null for a listener that has been freed while registered.
    IGameEventListener* listenerAt(std::size_t index) const;

    int timesRaised() const { return timesRaised_; }

private:
    void dropFreedListeners();

    // Known by their handles, which read as empty once their listener is freed.
    std::vector<std::shared_ptr<IGameEventListener::Handle>> listeners;
    int timesRaised_ = 0;
    int raiseDepth_ = 0;
};

// For an optional channel out of the scene data: nothing when it is empty or its asset is gone.
void raiseIfSet(const ot::Ref<GameEvent>& event);
