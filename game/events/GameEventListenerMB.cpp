/*
 * Enabling registers the embedded listener and adds a callback tagged with this component;
 * disabling uses the same tag to take that callback out.
 */
#include "game/events/GameEventListenerMB.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void GameEventListenerMB::onEnable() {
    listener.RegisterSelf();
    // Through the virtual call, so a subclass's reaction runs.
    listener.eventRaise.add([this] { OnEventRaised(); }, this);
}

void GameEventListenerMB::onDisable() {
    listener.eventRaise.remove(this);
    listener.UnRegisterSelf();
}

void GameEventListenerMB::OnEventRaised() {
    if (!debug) return;
    // Without a channel the name stays empty and the line begins "Event__Raised_on_".
    const std::string channel = listener.Event ? listener.Event->name() : std::string();
    ot::Log::info("Event_" + channel + "_Raised_on_" + gameObject().name());
}
