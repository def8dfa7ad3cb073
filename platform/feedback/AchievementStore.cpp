/*
 * Holds the achievements of one engine and mirrors their state into its preferences. Loading the
 * list comes first and discards state in memory; applying the saved state comes second, because it
 * only visits achievements already listed. After that, unlock and progress calls look up an id,
 * change the entry and save it at once, so saveAchievements is not needed after them. Start
 * progress sits in a second vector that shares its indexes with the list.
 */
#include "platform/feedback/AchievementStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "platform/feedback/AchievementDefinitions.h"

namespace ot {

namespace {

const char* kLogPrefix = "AchievementStore: ";

// Works in long long so that callers can pass sums too large for int. Raising a negative target to
// 0 keeps the upper bound from falling below the lower one, which std::clamp requires. With target
// 10, 13 becomes 10 and -3 becomes 0.
int clampToTarget(long long value, int target) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::max(target, 0)));
}

}  // namespace

std::string AchievementStore::unlockedKey(const std::string& id) { return kKeyPrefix + id + "/Unlocked"; }
std::string AchievementStore::progressKey(const std::string& id) { return kKeyPrefix + id + "/Progress"; }

AchievementStore::AchievementStore(std::string name, Engine& engine) : Asset(std::move(name)), engine_(engine) {}

AchievementStore& AchievementStore::of(Engine& engine) {
    return engine.assets().getOrCreate<AchievementStore>("AchievementStore", engine);
}

void AchievementStore::loadAchievementList(const AchievementDefinitions& definitions) {
    // Both vectors are emptied together, and entries skipped below reach neither, so index i means
    // the same achievement in each. Pointers handed out earlier by find are invalid from here on.
    achievements_.clear();
    startProgress_.clear();
    std::unordered_set<std::string> seen;
    for (const AchievementDefinition& definition : definitions.achievements) {
        if (definition.id.empty()) {
            Log::warning(std::string(kLogPrefix) + "an achievement of " + definitions.name() +
                         " has no id; it is left out");
            continue;
        }
        // insert reports false for an id already seen, so the first entry keeps the id. Two
        // entries with one id would share the same saved keys.
        if (!seen.insert(definition.id).second) {
            Log::warning(std::string(kLogPrefix) + "achievement id \"" + definition.id + "\" repeats in " +
                         definitions.name() + "; the later one is left out");
            continue;
        }
        Achievement& added = achievements_.emplace_back(definition);
        if (added.isProgress() && added.progressTarget < 0) {
            Log::warning(std::string(kLogPrefix) + "achievement \"" + added.id + "\" has a negative target; 0 is used");
            added.progressTarget = 0;
        }
        // Runs after the target is corrected, so the clamp uses the final target. A simple
        // achievement gets 0 whatever its definition says.
        added.progressCurrentValue =
            added.isProgress() ? clampToTarget(added.progressCurrentValue, added.progressTarget) : 0;
        // Recorded after clamping, so a reset restores a value that is already in range.
        startProgress_.push_back(added.progressCurrentValue);
    }
}

void AchievementStore::loadSavedAchievements() {
    for (Achievement& achievement : achievements_) applySaved(achievement);
}

// A missing key changes nothing: on a freshly loaded list the achievement stays locked at its
// start progress, and on a list in use it keeps its current state. The two keys are read
// independently of each other.
void AchievementStore::applySaved(Achievement& achievement) {
    PreferenceStore& prefs = engine_.prefs();
    const std::string unlocked = unlockedKey(achievement.id);
    if (prefs.hasKey(unlocked)) {
        const int stored = prefs.getInt(unlocked, 0);
        if (stored != 0 && stored != 1) {
            Log::warning(fmt::format("{}{} holds {}; read as locked", kLogPrefix, unlocked, stored));
        }
        achievement.unlockedStatus = stored == 1;
    }
    const std::string progress = progressKey(achievement.id);
    if (!achievement.isProgress() || !prefs.hasKey(progress)) return;
    const int stored = prefs.getInt(progress, 0);
    // A saved value can exceed the target, for instance when the target has been lowered: 15 saved
    // against a target of 10 is read as 10.
    const int kept = clampToTarget(stored, achievement.progressTarget);
    if (kept != stored) {
        Log::warning(fmt::format("{}{} holds {}; read as {}", kLogPrefix, progress, stored, kept));
    }
    achievement.progressCurrentValue = kept;
}

void AchievementStore::save(const Achievement& achievement) {
    PreferenceStore& prefs = engine_.prefs();
    prefs.setInt(unlockedKey(achievement.id), achievement.unlockedStatus ? 1 : 0);
    if (achievement.isProgress()) prefs.setInt(progressKey(achievement.id), achievement.progressCurrentValue);
}

void AchievementStore::saveAchievements() {
    for (const Achievement& achievement : achievements_) save(achievement);
}

void AchievementStore::resetAchievements() {
    PreferenceStore& prefs = engine_.prefs();
    for (std::size_t i = 0; i < achievements_.size(); ++i) {
        Achievement& achievement = achievements_[i];
        // The keys are deleted rather than written as 0, so a later load finds none and keeps the
        // authored start progress. The progress key goes for simple achievements too, which
        // removes one left under the same id.
        prefs.deleteKey(unlockedKey(achievement.id));
        prefs.deleteKey(progressKey(achievement.id));
        achievement.unlockedStatus = false;
        achievement.progressCurrentValue = startProgress_[i];
    }
}

// Unlike find, it logs a miss, with the operation named in the line. The pointer refers into the
// list and lasts until the list is loaded again.
Achievement* AchievementStore::findForChange(const std::string& id, const char* operation) {
    auto it =
        std::find_if(achievements_.begin(), achievements_.end(), [&](const Achievement& a) { return a.id == id; });
    if (it != achievements_.end()) return &*it;
    Log::warning(std::string(kLogPrefix) + operation + ": no achievement with id \"" + id + "\"");
    return nullptr;
}

const Achievement* AchievementStore::find(const std::string& id) const {
    auto it =
        std::find_if(achievements_.begin(), achievements_.end(), [&](const Achievement& a) { return a.id == id; });
    return it == achievements_.end() ? nullptr : &*it;
}

int AchievementStore::unlockedCount() const {
    return static_cast<int>(std::count_if(achievements_.begin(), achievements_.end(),
                                          [](const Achievement& a) { return a.unlockedStatus; }));
}

bool AchievementStore::unlockAchievement(const std::string& id) {
    Achievement* achievement = findForChange(id, "unlock");
    // A repeated unlock returns false without another write or log line.
    if (!achievement || achievement->unlockedStatus) return false;
    achievement->unlockedStatus = true;
    // A direct unlock also fills the counter, so an unlocked progress achievement does not read as
    // partly done.
    if (achievement->isProgress()) achievement->progressCurrentValue = achievement->progressTarget;
    save(*achievement);
    Log::info(std::string(kLogPrefix) + "unlocked \"" + achievement->id + "\"");
    return true;
}

bool AchievementStore::addProgress(const std::string& id, int amount) {
    Achievement* achievement = findForChange(id, "add progress");
    if (!achievement) return false;
    // Widened before adding, so a huge amount cannot overflow int; the clamp then brings the sum
    // back into range. A negative amount lowers the progress.
    return moveProgress(*achievement, static_cast<long long>(achievement->progressCurrentValue) + amount);
}

bool AchievementStore::setProgress(const std::string& id, int value) {
    Achievement* achievement = findForChange(id, "set progress");
    if (!achievement) return false;
    return moveProgress(*achievement, value);
}

// Common path of addProgress and setProgress. At 8 of 10, adding 5 asks for 13, is clamped to 10,
// unlocks the achievement and saves it. True means that the progress changed, not that the
// achievement was unlocked.
bool AchievementStore::moveProgress(Achievement& achievement, long long value) {
    if (!achievement.isProgress()) {
        Log::warning(std::string(kLogPrefix) + "achievement \"" + achievement.id + "\" has no progress to change");
        return false;
    }
    // Once unlocked, progress is frozen, so a later lower value cannot take it below the target.
    if (achievement.unlockedStatus) return false;
    const int next = clampToTarget(value, achievement.progressTarget);
    // Compared after clamping, so lowering a counter already at 0 counts as no change and writes
    // nothing.
    if (next == achievement.progressCurrentValue) return false;
    achievement.progressCurrentValue = next;
    // A target of 0 is reached by no progress: such an achievement is unlocked only directly.
    if (achievement.progressTarget > 0 && next >= achievement.progressTarget) {
        achievement.unlockedStatus = true;
        Log::info(std::string(kLogPrefix) + "unlocked \"" + achievement.id + "\"");
    }
    // Comes after the unlock check, so one save stores the new progress and the unlocked flag
    // together.
    save(achievement);
    return true;
}

}  // namespace ot
