/*
 * Gives each achievement id in the definitions asset a link that can later be tied to an event
 * channel. SetAchievementsSet walks the definitions, asks hasLinkFor whether the id is taken, and
 * fills a new link with the id and the text from describe.
 */
#include "game/achievements/AchievementList.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"

void AchievementList::registerMethods(ot::ClassInfo& cls) {
    cls.method("SetAchievementsSet", &AchievementList::SetAchievementsSet);
}

bool AchievementList::hasLinkFor(const std::string& id) const {
    return std::any_of(achievementEventLinkers.begin(), achievementEventLinkers.end(),
                       [&](const AchievementEventLinker& link) { return link.achievementID == id; });
}

std::string AchievementList::describe(const ot::AchievementDefinition& achievement) {
    return fmt::format("{}\n{}\n{}\nAchievement Progress: {}/{}\n", achievement.title, achievement.description,
                       ot::achievementTypeName(achievement.type), achievement.progressCurrentValue,
                       achievement.progressTarget);
}

void AchievementList::SetAchievementsSet() {
    const ot::AchievementDefinitions* definitions = achievementList.get();
    if (!definitions) {
        ot::Log::warning("AchievementList " + name() + ": no achievement definitions to link");
        return;
    }
    for (const ot::AchievementDefinition& achievement : definitions->achievements) {
        // Links added earlier in this loop count too, so two definitions with the same id get one
        // link, which carries the notes of the first.
        if (hasLinkFor(achievement.id)) continue;
        AchievementEventLinker& link = achievementEventLinkers.emplace_back();
        link.achievementID = achievement.id;
        link.achivementDesctiption = describe(achievement);
    }
}
