/*
 * Joins a callback list to a channel: RegisterSelf appends a registration, UnRegisterSelf removes
 * one if present, a raise runs the list.
 */
#include "game/events/GameEventListener.h"

void GameEventListener::RegisterSelf() {
    if (GameEvent* channel = Event.get()) channel->RegisterListener(*this);
}

void GameEventListener::UnRegisterSelf() {
    GameEvent* channel = Event.get();
    if (channel && channel->contains(*this)) channel->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() { eventRaise.invoke(); }
