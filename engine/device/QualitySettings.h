#pragma once

#include <string>
#include <vector>

namespace ot {

// The device's named quality levels and the one in use. Starts at the highest level.
class QualitySettings {
public:
    QualitySettings();

    const std::vector<std::string>& names() const { return names_; }
    // An empty list is logged and ignored; the level in use is kept inside the new list.
    void setNames(std::vector<std::string> names);
    int levelCount() const { return static_cast<int>(names_.size()); }

    int qualityLevel() const { return level_; }
    const std::string& levelName() const { return names_[static_cast<std::size_t>(level_)]; }
    // An index outside the levels is clamped to the nearest one, with one log line.
    void setQualityLevel(int level, bool applyExpensiveChanges = true);
    // Whether the last change asked for the expensive changes (anti-aliasing and the like).
    bool expensiveChangesApplied() const { return expensiveChanges_; }
    // How many times a level was set, including to the level already in use.
    int setCount() const { return setCount_; }

private:
    std::vector<std::string> names_;
    int level_ = 0;
    bool expensiveChanges_ = false;
    int setCount_ = 0;
};

}  // namespace ot
