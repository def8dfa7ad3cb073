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
