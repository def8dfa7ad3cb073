/*
 * Holds the quality level as an index that stays inside a never-empty name list, so it can index
 * that list without a check.
 */
#include "engine/device/QualitySettings.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Mathf.h"

namespace ot {

// names_ is declared before level_, so levelCount() already counts three names here and the start
// level is 2.
QualitySettings::QualitySettings() : names_{"Low", "Medium", "High"}, level_(levelCount() - 1) {}

void QualitySettings::setNames(std::vector<std::string> names) {
    if (names.empty()) {
        Log::warning("Quality levels need at least one name; kept the current levels");
        return;
    }
    names_ = std::move(names);
    // Level 2 with a new list of two names becomes level 1.
    level_ = Mathf::clamp(level_, 0, levelCount() - 1);
}

void QualitySettings::setQualityLevel(int level, bool applyExpensiveChanges) {
    const int last = levelCount() - 1;
    const int clamped = Mathf::clamp(level, 0, last);
    if (clamped != level) {
        Log::warning(fmt::format("Quality level {} is outside 0..{}; using {}", level, last, clamped));
    }
    level_ = clamped;
    expensiveChanges_ = applyExpensiveChanges;
    ++setCount_;
}

}  // namespace ot
