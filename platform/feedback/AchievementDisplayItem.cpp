/*
 * Reports a list row by what is visible rather than by achievement data, so the text follows
 * whichever backgrounds the owner switched on.
 */
#include "platform/feedback/AchievementDisplayItem.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace ot {

namespace {

bool shows(const Ref<Image>& part) { return part && part->gameObject().activeInHierarchy(); }

}  // namespace

void AchievementDisplayItem::registerMethods(ClassInfo& cls) {
    cls.method("deleteMe", &AchievementDisplayItem::deleteMe);
}

void AchievementDisplayItem::deleteMe() { engine().destroy(&gameObject()); }

void AchievementDisplayItem::describeScreen(std::vector<std::string>& lines) const {
    // The unlocked background is tested first, so it wins when both are showing.
    std::string state = shows(unlockedBackground) ? "unlocked" : (shows(lockedBackground) ? "locked" : "no state");
    if (icon && !icon->sprite.empty()) state += ", icon " + icon->sprite;
    lines.push_back(state);
}

}  // namespace ot
