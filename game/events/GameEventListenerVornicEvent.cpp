/*
 * Runs the wired reaction during the raise or schedules DelayedAction by name, so the registered
 * name and the invoked one must stay identical.
 */
#include "game/events/GameEventListenerVornicEvent.h"

void GameEventListenerVornicEvent::registerMethods(ot::ClassInfo& cls) {
    cls.method("DelayedAction", &GameEventListenerVornicEvent::DelayedAction);
}

void GameEventListenerVornicEvent::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (delay) {
        invoke("DelayedAction", delayTime);
        return;
    }
    toInvokeOnRaise.invoke();
}

void GameEventListenerVornicEvent::DelayedAction() { toInvokeOnRaise.invoke(); }
