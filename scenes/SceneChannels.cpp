/*
 * Connects scene objects through GameEvent assets looked up by name, so builders that ask for the
 * same name share one channel.
 */
#include "scenes/SceneChannels.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"

GameEvent& SceneChannels::channel(ot::Engine& engine, const std::string& name) {
    return engine.assets().getOrCreate<GameEvent>(name);
}

GameEventListenerVornicEvent& SceneChannels::listen(ot::GameObject& object, GameEvent& channel) {
    auto& listener = object.addComponent<GameEventListenerVornicEvent>();
    listener.listener.Event = &channel;
    return listener;
}

void SceneChannels::showHide(ot::GameObject& listeners, ot::GameObject& shown, GameEvent& show, GameEvent& hide) {
    // Each listener hears a single channel, so showing and hiding take one each, both on the same
    // object.
    listen(listeners, show).toInvokeOnRaise.wire(shown, "setActive", true);
    listen(listeners, hide).toInvokeOnRaise.wire(shown, "setActive", false);
}
