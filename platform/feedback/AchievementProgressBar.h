#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ot {

class Image;
class Text;

// The bar of a progress achievement: shows a value between a minimum and a maximum by the fill of
// its image. The optional text is the owner's to write.
class AchievementProgressBar : public Component {
    OT_CLASS(AchievementProgressBar, Component)

public:
    Ref<Image> fill;
    Ref<Text> percentageText;

    // A range that does not rise (maximum not above minimum) shows an empty bar.
    void setBar(float current, float minimum, float maximum);
    // How full the bar shows, 0 to 1.
    float barProgress() const { return progress_; }

private:
    float progress_ = 0.0f;
};

}  // namespace ot
