#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "game/events/GameEvent.h"
#include "game/events/IGameEventListener.h"

// Ties an achievement id to an event channel: once registered with a response, every raise of the
// channel hands the id to that response. Authoring data; the response is never stored with it.
class AchievementEventLinker final : public IGameEventListener {
public:
    std::string achievementID;
    ot::Ref<GameEvent> event;
    // Notes for the author: title, description, type and progress of the linked achievement.
    std::string achivementDesctiption;

    // Registers and keeps the response; without a channel nothing happens, the response included.
    void RegisterSelf(std::function<void(const std::string&)> response);
    // Registers again and keeps whatever response is set.
    void RegisterSelf() override;
    // Removes the oldest registration and drops the response.
    void UnRegisterSelf() override;
    void OnEventRaised() override;

    bool hasResponse() const { return static_cast<bool>(m_onResponse); }

private:
    std::function<void(const std::string&)> m_onResponse;
};
