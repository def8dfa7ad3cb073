#pragma once

#include <functional>

#include "engine/Ref.h"
#include "game/events/GameEvent.h"
#include "game/events/IGameEventListener.h"

// A listener object that code registers with a response; it stays registered until UnRegisterSelf.
class CodedGameEventListener final : public IGameEventListener {
public:
    ot::Ref<GameEvent> Value() const { return event; }
    // Replaces the channel; the registration is left as it is.
    void Value(GameEvent* channel) { event = channel; }
    ot::Ref<GameEvent> GetGameEvent() const { return event; }

    // Registers and stores the response; without a channel nothing happens, the response included.
    void RegisterSelf(std::function<void()> response);
    void RegisterSelf() override;
    void UnRegisterSelf() override;
    void OnEventRaised() override;

    bool hasResponse() const { return static_cast<bool>(m_onResponse); }

private:
    ot::Ref<GameEvent> event;
    std::function<void()> m_onResponse;
};
