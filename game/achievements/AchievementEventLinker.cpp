/*
 * Subscribes a linker to its event channel and, when the channel is raised, passes the achievement
 * id to the stored response.
 */
#include "game/achievements/AchievementEventLinker.h"

void AchievementEventLinker::RegisterSelf(std::function<void(const std::string&)> response) {
    GameEvent* channel = event.get();
    if (!channel) return;
    channel->RegisterListener(*this);
    m_onResponse = std::move(response);
}

void AchievementEventLinker::RegisterSelf() {
    if (GameEvent* channel = event.get()) channel->RegisterListener(*this);
}

void AchievementEventLinker::UnRegisterSelf() {
    GameEvent* channel = event.get();
    if (!channel) return;
    channel->UnregisterListener(*this);
    m_onResponse = nullptr;
}

void AchievementEventLinker::OnEventRaised() {
    // A linker registered through the overload without arguments may hold no response; the raise
    // is then ignored.
    if (m_onResponse) m_onResponse(achievementID);
}
