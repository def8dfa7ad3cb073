/*
 * Checks how the achievement store combines a list of definitions with the state saved in
 * preferences. Loading the list sets up entries from the definitions, loading the saved state then
 * lays stored values over them, and unlocks or progress changes are written back under keys built
 * from the achievement's id. The tests look both at the entries in memory and at the raw
 * preference keys, since bad stored values must be corrected in the first but left as they are in
 * the second.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "platform/feedback/AchievementDefinitions.h"
#include "platform/feedback/AchievementStore.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class AchievementStoreTest : public EngineFixture {
protected:
    // These members are set up in this order once the base fixture exists, so the engine is ready
    // for all three.
    AchievementDefinitions& definitions = engine.assets().getOrCreate<AchievementDefinitions>("Defs");
    AchievementStore& store = AchievementStore::of(engine);
    PreferenceStore& prefs = engine.prefs();

    // The definitions are filled here but not loaded, so a test can still add or change some
    // before it calls load.
    AchievementStoreTest() {
        definitions.addSimple("simple", "Simple one", "Once", "l", "u");
        definitions.addProgress("count", "Counter", "Ten times", "l", "u", 10);
    }
    // The list must come first, because loading it puts the entries back to their definitions and
    // would wipe saved state read earlier.
    void load() {
        store.loadAchievementList(definitions);
        store.loadSavedAchievements();
    }
    // The result of find is dereferenced unchecked, so the id must be one that the list holds.
    const Achievement& get(const std::string& id) { return *store.find(id); }
};

TEST_F(AchievementStoreTest, OneStorePerEngine) {
    EXPECT_EQ(&AchievementStore::of(engine), &store);
    Engine other;
    EXPECT_NE(&AchievementStore::of(other), &store);
}

TEST_F(AchievementStoreTest, LoadingTakesTheListInOrderAndLeavesOutBadIds) {
    definitions.addSimple("", "No id", "", "l", "u");
    definitions.addSimple("simple", "Again", "", "l", "u");
    definitions.addProgress("negative", "Negative", "", "l", "u", -3);
    load();
    // Five definitions went in. The empty id and the repeated "simple" are dropped, which leaves
    // three, and the first "simple" wins over the later one. A target of -3 does not drop its
    // entry but becomes 0.
    ASSERT_EQ(store.achievements().size(), 3u);
    EXPECT_EQ(store.achievements()[0].id, "simple");
    EXPECT_EQ(store.achievements()[0].title, "Simple one");
    EXPECT_EQ(store.achievements()[1].id, "count");
    EXPECT_EQ(get("negative").progressTarget, 0);
    EXPECT_TRUE(Log::contains("has no id"));
    EXPECT_TRUE(Log::contains("\"simple\" repeats"));
    EXPECT_TRUE(Log::contains("negative target"));
}

TEST_F(AchievementStoreTest, ReloadingTheListStartsFromTheDefinitionsAgain) {
    load();
    store.unlockAchievement("simple");
    store.loadAchievementList(definitions);
    // The unlock is gone from memory but not from the preferences, so the second step brings it
    // back.
    EXPECT_FALSE(get("simple").unlockedStatus);
    store.loadSavedAchievements();
    EXPECT_TRUE(get("simple").unlockedStatus);
}

struct SavedCase {
    const char* name;
    int unlocked;  // -1: key missing
    int progress;  // INT_MIN: key missing
    bool readUnlocked;
    int readProgress;
    bool logs;
};
// Prints the case by name (the default would print the struct's raw bytes, padding included).
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

class AchievementStoreSavedState : public AchievementStoreTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(AchievementStoreSavedState, ReadsSensiblyAndKeepsTheStoredValue) {
    const SavedCase& c = GetParam();
    // A marker value means the key is never written, which tests a missing key and not a stored 0.
    if (c.unlocked != -1) prefs.setInt(AchievementStore::unlockedKey("count"), c.unlocked);
    if (c.progress != INT_MIN) prefs.setInt(AchievementStore::progressKey("count"), c.progress);
    load();
    EXPECT_EQ(get("count").unlockedStatus, c.readUnlocked);
    EXPECT_EQ(get("count").progressCurrentValue, c.readProgress);
    // A line is expected just when the stored value had to be corrected: an unlock of 7 reads as
    // locked, progress of -5 reads as 0, and 12 against a target of 10 reads as 10.
    EXPECT_EQ(Log::contains("AchievementStore"), c.logs);
    // Reading never rewrites what the file holds.
    if (c.unlocked != -1) {
        EXPECT_EQ(prefs.getInt(AchievementStore::unlockedKey("count")), c.unlocked);
    }
    if (c.progress != INT_MIN) {
        EXPECT_EQ(prefs.getInt(AchievementStore::progressKey("count")), c.progress);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, AchievementStoreSavedState,
                         ::testing::Values(SavedCase{"nothing", -1, INT_MIN, false, 0, false},
                                           SavedCase{"locked", 0, 4, false, 4, false},
                                           SavedCase{"unlocked", 1, 10, true, 10, false},
                                           SavedCase{"oddUnlock", 7, 2, false, 2, true},
                                           SavedCase{"negativeProgress", 0, -5, false, 0, true},
                                           SavedCase{"pastTarget", 0, 12, false, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementStoreTest, AStoredTextWhereANumberBelongsReadsAsTheStart) {
    prefs.setString(AchievementStore::unlockedKey("simple"), "yes");
    load();
    EXPECT_FALSE(get("simple").unlockedStatus);
    // The text is read as locked but not overwritten, so loading does not destroy an entry it
    // cannot use.
    EXPECT_EQ(prefs.getString(AchievementStore::unlockedKey("simple")), "yes");
}

TEST_F(AchievementStoreTest, UnlockingSavesUnderItsOwnKeysOnly) {
    prefs.setInt("CurrentRank", 3);
    prefs.setString("Other", "kept");
    load();
    EXPECT_TRUE(store.unlockAchievement("simple"));
    // The second unlock changes nothing and so returns false.
    EXPECT_FALSE(store.unlockAchievement("simple"));
    EXPECT_TRUE(store.unlockAchievement("count"));
    // Unlocking directly also fills the progress up to the target, so the two never disagree.
    EXPECT_EQ(get("count").progressCurrentValue, 10);
    EXPECT_EQ(store.unlockedCount(), 2);
    EXPECT_EQ(prefs.getInt("AchievementStore/simple/Unlocked"), 1);
    EXPECT_EQ(prefs.getInt("AchievementStore/count/Unlocked"), 1);
    EXPECT_EQ(prefs.getInt("AchievementStore/count/Progress"), 10);
    EXPECT_FALSE(prefs.hasKey("AchievementStore/simple/Progress"));
    EXPECT_EQ(prefs.getInt("CurrentRank"), 3);
    EXPECT_EQ(prefs.getString("Other"), "kept");
    // The two foreign keys plus simple/Unlocked, count/Unlocked and count/Progress make five. A
    // simple achievement gets no progress key.
    EXPECT_EQ(prefs.keys().size(), 5u);
}

TEST_F(AchievementStoreTest, ProgressStaysInsideItsRangeAndUnlocksAtTheTarget) {
    load();
    EXPECT_TRUE(store.addProgress("count", 4));
    // 4 - 10 is held at 0. That still counts as a change, so the call returns true, while the next
    // -1 starts from 0, changes nothing and returns false.
    EXPECT_TRUE(store.addProgress("count", -10));
    EXPECT_EQ(get("count").progressCurrentValue, 0);
    EXPECT_FALSE(store.addProgress("count", -1));
    EXPECT_TRUE(store.setProgress("count", 9));
    EXPECT_FALSE(get("count").unlockedStatus);
    // 9 + INT_MAX does not fit in an int, so the sum must be limited without overflowing. The
    // result is the target, 10, which also unlocks.
    EXPECT_TRUE(store.addProgress("count", INT_MAX));
    EXPECT_EQ(get("count").progressCurrentValue, 10);
    EXPECT_TRUE(get("count").unlockedStatus);
    EXPECT_FALSE(store.addProgress("count", -3));  // an unlocked achievement keeps its progress
    EXPECT_EQ(prefs.getInt(AchievementStore::progressKey("count")), 10);
    EXPECT_EQ(prefs.getInt(AchievementStore::unlockedKey("count")), 1);
}

TEST_F(AchievementStoreTest, ChangesToUnknownOrSimpleAchievementsAreRefusedWithALine) {
    load();
    EXPECT_FALSE(store.unlockAchievement("nope"));
    EXPECT_FALSE(store.addProgress("nope", 1));
    EXPECT_FALSE(store.setProgress("simple", 1));
    // The refused unlock and the refused addProgress log this line once each.
    EXPECT_EQ(Log::count("no achievement with id \"nope\""), 2u);
    EXPECT_TRUE(Log::contains("\"simple\" has no progress"));
    // A refused change must leave no key behind.
    EXPECT_TRUE(prefs.keys().empty());
}

TEST_F(AchievementStoreTest, SavedStateComesBackInALaterLoad) {
    load();
    store.setProgress("count", 6);
    store.unlockAchievement("simple");
    store.loadAchievementList(definitions);
    store.loadSavedAchievements();
    EXPECT_TRUE(get("simple").unlockedStatus);
    EXPECT_EQ(get("count").progressCurrentValue, 6);
}

TEST_F(AchievementStoreTest, ResetForgetsOnlyTheStoresOwnKeys) {
    // Index 1 is "count", the second definition added by the fixture. Its starting progress must
    // be set before load copies it into the store.
    definitions.achievements[1].progressCurrentValue = 2;
    prefs.setInt("Cash", 50);
    load();
    store.setProgress("count", 7);
    store.unlockAchievement("simple");
    store.resetAchievements();
    EXPECT_FALSE(get("simple").unlockedStatus);
    // Reset goes back to the definition's starting progress of 2, not to 0.
    EXPECT_EQ(get("count").progressCurrentValue, 2);
    EXPECT_EQ(prefs.keys().size(), 1u);
    EXPECT_EQ(prefs.getInt("Cash"), 50);
}

}  // namespace
}  // namespace ot::test
