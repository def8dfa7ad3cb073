/*
 * Ties a stored response to a channel: a raise runs the response if there is one. UnRegisterSelf
 * removes one registration and clears the response, but without a channel it leaves the response
 * stored.
 */
#include "game/events/CodedGameEventListener.h"

void CodedGameEventListener::RegisterSelf(std::function<void()> response) {
    GameEvent* channel = event.get();
    if (!channel) return;
    channel->RegisterListener(*this);
    m_onResponse = std::move(response);
}

void CodedGameEventListener::RegisterSelf() {
    if (GameEvent* channel = event.get()) channel->RegisterListener(*this);
}

void CodedGameEventListener::UnRegisterSelf() {
    GameEvent* channel = event.get();
    if (!channel) return;
    channel->UnregisterListener(*this);
    m_onResponse = nullptr;
}

void CodedGameEventListener::OnEventRaised() {
    if (m_onResponse) m_onResponse();
}
