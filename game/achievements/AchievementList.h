#pragma once

#include <deque>
#include <string>

#include "engine/Asset.h"
#include "engine/Ref.h"
#include "game/achievements/AchievementEventLinker.h"
#include "platform/feedback/AchievementDefinitions.h"

// The authored links between achievements and event channels, one per achievement id.
class AchievementList : public ot::Asset {
    OT_CLASS(AchievementList, ot::Asset)

public:
    static void registerMethods(ot::ClassInfo& cls);

    explicit AchievementList(std::string name) : ot::Asset(std::move(name)) {}

    // In the order they were added. A deque, so that adding links never moves the ones already
    // registered with a channel (a moved link would be a new listener, and the registration lost).
    std::deque<AchievementEventLinker> achievementEventLinkers;
    ot::Ref<ot::AchievementDefinitions> achievementList;

    // Adds a link, without a channel, for every achievement whose id has none yet. Existing links are
    // left exactly as they are, including those whose achievement has gone.
    void SetAchievementsSet();

    // The author's notes of a new link.
    static std::string describe(const ot::AchievementDefinition& achievement);

private:
    bool hasLinkFor(const std::string& id) const;
};
