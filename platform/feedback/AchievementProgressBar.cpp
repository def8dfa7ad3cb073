/*
 * Turns a value and its range into a fill amount: 3 between 0 and 12 fills 0.25.
 */
#include "platform/feedback/AchievementProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace ot {

void AchievementProgressBar::setBar(float current, float minimum, float maximum) {
    // Also rejects ranges whose difference overflows to infinity or is NaN.
    const bool rises = maximum > minimum && std::isfinite(maximum - minimum);
    progress_ = rises ? std::clamp((current - minimum) / (maximum - minimum), 0.0f, 1.0f) : 0.0f;
    // A NaN current passes through clamp unchanged.
    if (std::isnan(progress_)) progress_ = 0.0f;
    if (Image* image = fill.get()) image->setFillAmount(progress_);
}

}  // namespace ot
