#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {

class AchievementProgressBar;
class Image;
class Text;

// One row of an achievements list. Its owner fills the parts; the row reads back on screen as the
// state those parts show.
class AchievementDisplayItem : public Component, public Inspectable {
    OT_CLASS(AchievementDisplayItem, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> icon;
    Ref<Image> lockedBackground;
    Ref<Image> unlockedBackground;
    Ref<AchievementProgressBar> progressBar;

    // Removes the row's own object.
    void deleteMe();

    void describeScreen(std::vector<std::string>& lines) const override;
};

}  // namespace ot
