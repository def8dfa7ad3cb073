/*
 * Both functions reach the event through SceneChannels by the same key, so whoever raises the
 * reward and whoever listens for it meet on one channel.
 */
#include "scenes/templates/AdRewardLink.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "scenes/SceneChannels.h"

GameEvent& rewardVideoCompletedChannel(ot::Engine& engine) {
    return SceneChannels::channel(engine, kRewardVideoCompletedChannel);
}

GameEventListenerVornicEvent& addRewardGrantListener(ot::Engine& engine, ot::Object& handler,
                                                     const std::string& method) {
    GameEvent& channel = rewardVideoCompletedChannel(engine);
    auto& listener = SceneChannels::listen(engine.createObject("RewardGrantListener"), channel);
    // The handler is called by method name, so renaming that method means changing the caller's
    // string too.
    listener.toInvokeOnRaise.wire(handler, method);
    return listener;
}
