#include "scenes/templates/AdRewardLink.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"

GameEvent& rewardVideoCompletedChannel(ot::Engine& engine) {
    return engine.assets().getOrCreate<GameEvent>(kRewardVideoCompletedChannel);
}

GameEventListenerVornicEvent& addRewardGrantListener(ot::Engine& engine, ot::Object& handler, const std::string& method) {
    auto& listener = engine.createObject("RewardGrantListener").addComponent<GameEventListenerVornicEvent>();
    listener.listener.Event = &rewardVideoCompletedChannel(engine);
    listener.toInvokeOnRaise.wire(handler, method);
    return listener;
}
