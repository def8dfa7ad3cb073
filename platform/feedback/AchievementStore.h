#pragma once

#include <string>
#include <vector>

#include "engine/Asset.h"
#include "platform/feedback/Achievement.h"

namespace ot {

class AchievementDefinitions;
class Engine;

// The player's achievements: the list loaded from a definitions asset, with unlock and progress
// state that the store itself keeps in the engine's preference store. One store per engine.
//
// Keys, one pair per achievement id and nothing else (other keys are never touched):
//   "AchievementStore/<id>/Unlocked"   int: 1 unlocked, 0 locked
//   "AchievementStore/<id>/Progress"   int: progress so far (progress achievements only)
// A stored value that makes no sense is reported and read as the nearest sensible state, but the key
// is left as it is until the store's own operations write that achievement again.
class AchievementStore : public Asset {
    OT_CLASS(AchievementStore, Asset)

public:
    static inline const std::string kKeyPrefix = "AchievementStore/";
    static std::string unlockedKey(const std::string& id);
    static std::string progressKey(const std::string& id);

    AchievementStore(std::string name, Engine& engine);
    static AchievementStore& of(Engine& engine);

    // Replaces the list with fresh achievements from `definitions`, every one locked at its start
    // progress. Entries without an id, or repeating an id, are reported and left out.
    void loadAchievementList(const AchievementDefinitions& definitions);
    // Applies the saved state to every achievement of the list.
    void loadSavedAchievements();
    void saveAchievements();
    // Deletes the saved state of every listed achievement and puts each back at its start.
    void resetAchievements();

    // False (with a line for an unknown id) when nothing changed.
    bool unlockAchievement(const std::string& id);
    // Kept inside 0 to the target; reaching the target unlocks. Only progress achievements that are
    // still locked move.
    bool addProgress(const std::string& id, int amount);
    bool setProgress(const std::string& id, int value);

    const std::vector<Achievement>& achievements() const { return achievements_; }
    const Achievement* find(const std::string& id) const;
    int unlockedCount() const;

private:
    Achievement* findForChange(const std::string& id, const char* operation);
    bool moveProgress(Achievement& achievement, long long value);
    void applySaved(Achievement& achievement);
    void save(const Achievement& achievement);

    Engine& engine_;
    std::vector<Achievement> achievements_;
    std::vector<int> startProgress_;
};

}  // namespace ot
