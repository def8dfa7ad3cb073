/*
 * Checks PreferenceStore, a keyed store of ints, floats and text, through its public calls and
 * through the SQLite file it leaves behind. The usual pattern writes with one store, saves, lets
 * it go out of scope and opens a second on the same path; contents() turns both into lists that
 * compare exactly. Damaged or foreign files are built with FileBytes, runSql and noise(), and
 * LogSince picks out what the store logged about them. Later tests cover failed saves and
 * hand-overs to a background writer, and the last one kills a forked child while it is saving.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace ot {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::TempDir;
using Kind = PreferenceStore::Kind;
using Stored = std::variant<int, float, std::string>;

// The log lines written from the moment this is made.
class LogSince {
public:
    // Remembers only a position in the shared log. lines() asks the log again on each call, so one
    // object can be checked, more work done, and then checked again for the total since
    // construction.
    LogSince() : from_(Log::size()) {}
    std::vector<LogLine> lines() const { return Log::linesSince(from_); }

private:
    std::size_t from_;
};

// Fixed seed, so the same size gives the same bytes on every call. Tests rely on this: they write
// noise(3000) to a file and later compare the file with a fresh noise(3000) instead of keeping a
// copy.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence does not depend on
        // the platform. The byte is taken from the top of the state because the low bits of such a
        // generator repeat after short cycles.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Talks to the file directly, the way another program (or a hand with a SQLite shell) would.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    // When opening fails its code is carried into rc, so the single assertion below reports both
    // kinds of failure.
    const int rc = opened == SQLITE_OK ? sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) : opened;
    // The text is copied before the next two lines, since sqlite3_free releases the buffer behind
    // error and sqlite3_close releases the handle that owns the sqlite3_errmsg text.
    const std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    sqlite3_close(db);
    // ASSERT_EQ returns from the enclosing function, so it can only be used in a function
    // returning void, and it ends this helper, not the test that called it.
    ASSERT_EQ(rc, SQLITE_OK) << message << " in: " << sql;
}

// Gives the first column of the first row, or -1 when the file does not open, the statement does
// not compile or no row comes back. The callers ask for count(*), which is never negative, so -1
// cannot pass for a real answer.
std::int64_t queryInt(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::int64_t result = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            result = sqlite3_column_int64(stmt, 0);
        }
        // The statement has to be finalized before the close below, because sqlite3_close refuses
        // a connection that still has statements. Finalizing a null statement after a failed
        // prepare does nothing.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Comparing bits tells -0.0f from 0.0f, which == calls equal, and lets a NaN match itself, which
// == never does.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// A variant holds one alternative at a time, so exactly one of the three get_if calls gives a
// pointer and one setter runs.
void put(PreferenceStore& store, const std::string& key, const Stored& value) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// Everything a store shows, floats by their bits, so two stores compare exactly.
std::vector<std::tuple<std::string, Kind, std::string>> contents(const PreferenceStore& store) {
    std::vector<std::tuple<std::string, Kind, std::string>> result;
    for (const auto& [key, kind] : store.keys()) {
        std::string value;
        switch (kind) {
            case Kind::Int:
                value = std::to_string(store.getInt(key));
                break;
            case Kind::Float:
                // Decimal text would lose information: std::to_string prints six decimals, so the
                // smallest denormal would look like zero. As bits, 1.5f becomes "bits 1069547520".
                value = "bits " + std::to_string(bits(store.getFloat(key)));
                break;
            case Kind::Text:
                value = store.getString(key);
                break;
        }
        result.emplace_back(key, kind, value);
    }
    return result;
}

// Joins the lines into text for failure messages, so a wrong line count also shows which lines
// were there.
std::string levelsOf(const std::vector<LogLine>& lines) {
    std::string text;
    for (const auto& line : lines) text += std::string(Log::levelName(line.level)) + ": " + line.text + "\n";
    return text;
}

TEST(PreferenceStoreTest, ReadsGiveTheWrittenValueOnlyToTheMatchingKind) {
    // An empty optional means that a read as that kind must give the caller's fallback. At most
    // one of the three is set in a row of the table, because a key has one kind at a time.
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> write;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<std::string> asText;
    };
    const std::vector<Case> cases = {
        {"nothing written", [](PreferenceStore&) {}, {}, {}, {}},
        {"int", [](PreferenceStore& s) { s.setInt("k", 42); }, 42, {}, {}},
        {"int zero", [](PreferenceStore& s) { s.setInt("k", 0); }, 0, {}, {}},
        {"int minimum", [](PreferenceStore& s) { s.setInt("k", INT_MIN); }, INT_MIN, {}, {}},
        {"float", [](PreferenceStore& s) { s.setFloat("k", 1.5f); }, {}, 1.5f, {}},
        {"float negative zero", [](PreferenceStore& s) { s.setFloat("k", -0.0f); }, {}, -0.0f, {}},
        {"text", [](PreferenceStore& s) { s.setString("k", "hello"); }, {}, {}, "hello"},
        {"empty text", [](PreferenceStore& s) { s.setString("k", ""); }, {}, {}, ""},
        {"int replaced by text",
         [](PreferenceStore& s) {
             // The second write replaces the kind along with the value, so getInt must go back to
             // its fallback and not return the old 3.
             s.setInt("k", 3);
             s.setString("k", "three");
         },
         {},
         {},
         "three"},
        {"float replaced by int",
         [](PreferenceStore& s) {
             s.setFloat("k", 3.0f);
             s.setInt("k", 3);
         },
         3,
         {},
         {}},
        {"written then deleted",
         [](PreferenceStore& s) {
             s.setInt("k", 3);
             s.deleteKey("k");
         },
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore store;
        c.write(store);
        // The fallback 7 differs from the stored values in the table. For "int zero" the read must
        // give 0, which shows that a stored zero is not mistaken for a missing key; "nothing
        // written" must give 7.
        EXPECT_EQ(store.getInt("k", 7), c.asInt.value_or(7));
        EXPECT_EQ(store.getInt("k"), c.asInt.value_or(0));
        // Compared by bits because the negative zero case would pass against a plain zero with ==.
        EXPECT_EQ(bits(store.getFloat("k", 2.5f)), bits(c.asFloat.value_or(2.5f)));
        EXPECT_EQ(bits(store.getFloat("k")), bits(c.asFloat.value_or(0.0f)));
        EXPECT_EQ(store.getString("k", "fallback"), c.asText.value_or("fallback"));
        EXPECT_EQ(store.getString("k"), c.asText.value_or(""));
        // Tests whether the optionals are set, not what they contain, so a stored 0 or an empty
        // text still counts as a held key.
        const bool held = c.asInt || c.asFloat || c.asText;
        EXPECT_EQ(store.hasKey("k"), held);
        EXPECT_EQ(store.keys().size(), held ? 1u : 0u);
    }
}

TEST(PreferenceStoreTest, KeysAreCaseSensitive) {
    TempDir dir;
    {
        PreferenceStore store(dir / "prefs.db");
        store.setInt("Volume", 1);
        store.setInt("volume", 2);
        EXPECT_EQ(store.getInt("Volume"), 1);
        EXPECT_EQ(store.getInt("volume"), 2);
        EXPECT_FALSE(store.hasKey("VOLUME"));
        EXPECT_EQ(store.getInt("VOLUME", -1), -1);
        // Deleting a spelling that was never stored must leave both other spellings alone, hence
        // the count of 2 on the next line.
        store.deleteKey("VOLUME");
        EXPECT_EQ(store.keys().size(), 2u);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(dir / "prefs.db");
    EXPECT_EQ(reopened.getInt("Volume"), 1);
    EXPECT_EQ(reopened.getInt("volume"), 2);
    // Repeats the check on rows loaded from the file, where the two spellings must still be
    // separate keys.
    reopened.deleteKey("volume");
    EXPECT_EQ(reopened.getInt("Volume"), 1);
    EXPECT_FALSE(reopened.hasKey("volume"));
}

TEST(PreferenceStoreTest, HasKeyDeleteKeyDeleteAllAndSortedKeys) {
    PreferenceStore store;
    store.setInt("b", 2);
    store.setFloat("a", 1.0f);
    store.setString("c", "three");
    EXPECT_EQ(store.keys(),
              (std::vector<std::pair<std::string, Kind>>{{"a", Kind::Float}, {"b", Kind::Int}, {"c", Kind::Text}}));
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_TRUE(store.hasKey("b"));
    EXPECT_TRUE(store.hasKey("c"));

    store.deleteKey("b");
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getInt("b", 9), 9);
    // Deleting an absent key is allowed and changes nothing; the list below differs from the first
    // one only by "b".
    store.deleteKey("never there");
    EXPECT_EQ(store.keys(), (std::vector<std::pair<std::string, Kind>>{{"a", Kind::Float}, {"c", Kind::Text}}));

    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getString("c", "gone"), "gone");

    // The name comes back with another kind: "a" held a float before deleteAll and must now be
    // listed as an int, with nothing left of the old entry.
    store.setInt("a", 5);
    EXPECT_EQ(store.getInt("a"), 5);
    EXPECT_EQ(store.keys(), (std::vector<std::pair<std::string, Kind>>{{"a", Kind::Int}}));
}

TEST(PreferenceStoreTest, EveryKindOfValueSurvivesAReopenExactly) {
    // Values and keys chosen to break a careless round trip: range limits, signed zero,
    // infinities, NaN (which SQLite turns into NULL when it is bound as a double), quotes that
    // would end a spliced SQL string, an empty key and NUL bytes. The strings with an inner NUL
    // pass their length, 3 and 7, because a plain literal would be cut at the NUL.
    const std::vector<std::pair<std::string, Stored>> values = {
        {"int.max", INT_MAX},
        {"int.min", INT_MIN},
        {"int.zero", 0},
        {"int.minus-one", -1},
        {"float.tenth", 0.1f},
        {"float.pi", 3.14159274f},
        {"float.negative-zero", -0.0f},
        {"float.smallest-denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", FLT_MAX},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"float.minus-infinity", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"text.empty", std::string()},
        {"text.unicode", std::string("h\xC3\xA9llo \xE2\x9C\x93")},
        {"text.inner-nul", std::string("a\0b", 3)},
        {"text.quotes", std::string("'); DROP TABLE prefs; --")},
        {"text.long", std::string(100000, 'x')},
        {"", 5},
        {"key with spaces", std::string("spaced")},
        {"Robert'); DROP TABLE prefs;--", 1},
        {std::string("nul\0key", 7), 2.5f},
    };
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    std::vector<std::tuple<std::string, Kind, std::string>> written;
    {
        PreferenceStore store(file);
        for (const auto& [key, value] : values) put(store, key, value);
        // Taken before the save, so the comparison after reopening is against what memory showed
        // and not against something read back from the file.
        written = contents(store);
        // Makes sure no two entries fell together under one key and none was refused; otherwise a
        // value missing on both sides would go unnoticed in the comparison below.
        ASSERT_EQ(written.size(), values.size());
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.dirty());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(contents(reopened), written);
    EXPECT_FALSE(reopened.dirty());
    // Equal bits already cover these two; the extra checks prove that the bits before the save
    // really were a NaN and a negative zero.
    EXPECT_TRUE(std::isnan(reopened.getFloat("float.nan")));
    EXPECT_TRUE(std::signbit(reopened.getFloat("float.negative-zero")));
}

TEST(PreferenceStoreTest, DeletionsSurviveAReopen) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        PreferenceStore store(file);
        store.setInt("a", 1);
        store.setFloat("b", 2.0f);
        store.setString("c", "three");
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(file);
        // Removes a loaded row and adds a new one in the same save, so the next store must see "b"
        // gone, "d" present and the untouched rows kept.
        store.deleteKey("b");
        store.setInt("d", 4);
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.keys(),
                  (std::vector<std::pair<std::string, Kind>>{{"a", Kind::Int}, {"c", Kind::Text}, {"d", Kind::Int}}));
        store.deleteAll();
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.keys().empty());
        store.setInt("a", 1);
        ASSERT_TRUE(store.save());
        // Clearing and writing go into one save here. The row "a" already in the file has to go,
        // while "fresh", set after the clearing, has to stay.
        store.deleteAll();
        store.setString("fresh", "start");
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.keys(), (std::vector<std::pair<std::string, Kind>>{{"fresh", Kind::Text}}));
    EXPECT_EQ(reopened.getString("fresh"), "start");
}

TEST(PreferenceStoreTest, OnlyRealChangesMakeTheStoreDirty) {
    // NaN is not equal to itself, so the "same NaN" case would count as a change if values were
    // compared with ==.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        bool dirty;
    };
    const std::vector<Case> cases = {
        {"nothing", [](PreferenceStore&) {}, false},
        {"same int", [](PreferenceStore& s) { s.setInt("i", 5); }, false},
        {"same float", [](PreferenceStore& s) { s.setFloat("f", 1.5f); }, false},
        {"same NaN", [](PreferenceStore& s) { s.setFloat("nan", nan); }, false},
        {"same text", [](PreferenceStore& s) { s.setString("s", "x"); }, false},
        {"other int", [](PreferenceStore& s) { s.setInt("i", 6); }, true},
        {"same number as a float", [](PreferenceStore& s) { s.setFloat("i", 5.0f); }, true},
        {"text key written as int", [](PreferenceStore& s) { s.setInt("s", 0); }, true},
        {"negative zero over zero", [](PreferenceStore& s) { s.setFloat("zero", -0.0f); }, true},
        {"changed and changed back",
         [](PreferenceStore& s) {
             // Dirty means different from the saved state, not touched since the save: 5 to 6 and
             // back to 5 leaves nothing to write.
             s.setInt("i", 6);
             s.setInt("i", 5);
         },
         false},
        {"new key", [](PreferenceStore& s) { s.setInt("new", 1); }, true},
        {"new key then deleted",
         [](PreferenceStore& s) {
             // The key never reached the file, so dropping it again leaves no deletion to write
             // either.
             s.setInt("new", 1);
             s.deleteKey("new");
         },
         false},
        {"deleting a missing key", [](PreferenceStore& s) { s.deleteKey("missing"); }, false},
        {"deleting a saved key", [](PreferenceStore& s) { s.deleteKey("i"); }, true},
        {"deleted and written back",
         [](PreferenceStore& s) {
             s.deleteKey("i");
             s.setInt("i", 5);
         },
         false},
        {"deleteAll", [](PreferenceStore& s) { s.deleteAll(); }, true},
        {"deleteAll then everything written back",
         [](PreferenceStore& s) {
             // All five saved entries return with the same kind and bits, so even a deleteAll in
             // between must not leave the store dirty. Leaving one out would.
             s.deleteAll();
             s.setInt("i", 5);
             s.setFloat("f", 1.5f);
             s.setFloat("nan", nan);
             s.setFloat("zero", 0.0f);
             s.setString("s", "x");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        PreferenceStore store(dir / "prefs.db");
        // The saved state the cases start from. The keys and values here must match those in the
        // table above, or the "same" cases would become real changes.
        store.setInt("i", 5);
        store.setFloat("f", 1.5f);
        store.setFloat("nan", nan);
        store.setFloat("zero", 0.0f);
        store.setString("s", "x");
        ASSERT_TRUE(store.save());
        ASSERT_FALSE(store.dirty());

        c.change(store);
        EXPECT_EQ(store.dirty(), c.dirty);
        // Saving succeeds whether or not there is something to write.
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.dirty());
        // The save that set up the starting state counts as one, so a real change makes it 2 and a
        // change that came to nothing leaves it at 1.
        EXPECT_EQ(store.saveCount(), c.dirty ? 2u : 1u);
        PreferenceStore reopened(dir / "prefs.db");
        EXPECT_EQ(contents(reopened), contents(store));
    }
}

TEST(PreferenceStoreTest, DeleteAllOnAnEmptyStoreIsNoChange) {
    PreferenceStore store;
    store.deleteAll();
    EXPECT_FALSE(store.dirty());
}

TEST(PreferenceStoreTest, EachSaveIsOneTransaction) {
    TempDir dir;
    PreferenceStore store(dir / "prefs.db");
    // Three hundred rows, yet the count after the save must be 1: it counts commits, not rows.
    for (int i = 0; i < 300; ++i) store.setInt("key" + std::to_string(i), i);
    EXPECT_EQ(store.saveCount(), 0u);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.saveCount(), 1u);

    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.saveCount(), 1u) << "a save with nothing to write commits nothing";

    // An update, a deletion and an insertion, which must share one commit and take the count from
    // 1 to 2.
    store.setInt("key1", -1);
    store.deleteKey("key2");
    store.setString("extra", "x");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.saveCount(), 2u);

    // The clearing and the 50 new rows must also be one commit. Were they two, a crash between
    // them could leave the file empty.
    store.deleteAll();
    for (int i = 0; i < 50; ++i) store.setFloat("after" + std::to_string(i), static_cast<float>(i));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.saveCount(), 3u);

    PreferenceStore reopened(dir / "prefs.db");
    EXPECT_EQ(contents(reopened), contents(store));
}

TEST(PreferenceStoreTest, TheDestructorDoesNotSave) {
    TempDir dir;
    {
        PreferenceStore store(dir / "prefs.db");
        store.setInt("kept", 1);
        ASSERT_TRUE(store.save());
        // These two changes are neither saved nor handed to the background writer, so they end
        // with the store. Changes already handed over are different: the destructor does write
        // those, as a later test checks.
        store.setInt("kept", 2);
        store.setInt("dropped", 3);
    }
    PreferenceStore reopened(dir / "prefs.db");
    EXPECT_EQ(reopened.getInt("kept"), 1);
    EXPECT_FALSE(reopened.hasKey("dropped"));
}

TEST(PreferenceStoreTest, AMemoryStoreHasNoFileAndSavesTrivially) {
    // A store made without a path lives in memory only.
    PreferenceStore store;
    EXPECT_TRUE(store.file().empty());
    store.setInt("a", 1);
    EXPECT_TRUE(store.dirty());
    // Succeeds and clears the dirty state, but with no file there is no transaction, so saveCount
    // stays at 0.
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.saveCount(), 0u);
    EXPECT_EQ(store.getInt("a"), 1);
}

TEST(PreferenceStoreTest, AMissingFileStartsEmptyAndIsCreatedByTheFirstSave) {
    TempDir dir;
    const fs::path file = dir / "nested" / "deeper" / "prefs.db";
    // Made before the store, so that the line logged while opening is counted.
    LogSince log;
    {
        PreferenceStore store(file);
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << levelsOf(lines);
        EXPECT_EQ(lines[0].level, LogLevel::Info);
        EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
        EXPECT_EQ(store.file(), file);
        EXPECT_TRUE(store.keys().empty());
        EXPECT_FALSE(store.dirty());
        // Opening creates the missing folders but not the database itself, which only appears with
        // the first save that has something to write.
        EXPECT_TRUE(fs::is_directory(file.parent_path()));

        EXPECT_TRUE(store.save());
        EXPECT_FALSE(fs::exists(file)) << "nothing to write yet";
        store.setString("name", "ada");
        ASSERT_TRUE(store.save());
        EXPECT_TRUE(fs::exists(file));
    }
    // A new starting point, so the Info line from the first opening is not counted. Opening a file
    // that is already there and in order must log nothing.
    LogSince reopening;
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getString("name"), "ada");
    EXPECT_TRUE(reopening.lines().empty()) << levelsOf(reopening.lines());
}

TEST(PreferenceStoreTest, AnEmptyFileIsTakenForAFreshStart) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    // SQLite accepts a file of zero bytes as an empty database, so this must not be handled like a
    // foreign file.
    FileBytes::write(file, "");
    LogSince log;
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.keys().empty());
        // Passes with no line at all; what it rules out is a warning or an error.
        for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
        EXPECT_TRUE(fs::exists(file));
        store.setInt("a", 1);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("a"), 1);
}

// Makes a file the store itself wrote, with a few hundred rows so it spans several pages.
void makeOurFile(const fs::path& file) {
    PreferenceStore store(file);
    for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(store.save());
}

TEST(PreferenceStoreTest, AFileThatIsNotOursIsMovedAsideUntouched) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Ranges from files SQLite cannot read to valid databases that lack one of the signs of being
    // ours. The noise case with a header has 16 header bytes and 4080 of noise, 4096 in total, so
    // the opening signature alone must not be enough.
    const std::vector<Case> cases = {
        {"plain text", [](const fs::path& f) { FileBytes::write(f, "volume=7\nname=ada\n"); }},
        {"binary noise", [](const fs::path& f) { FileBytes::write(f, noise(5000)); }},
        {"SQLite header then noise",
         [](const fs::path& f) { FileBytes::write(f, std::string("SQLite format 3\0", 16) + noise(4080)); }},
        {"another program's database",
         [](const fs::path& f) {
             runSql(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ada', 3);");
         }},
        {"our table without our marker",
         [](const fs::path& f) {
             makeOurFile(f);
             // Leaving write-ahead logging first puts the changes into the main file and leaves no
             // -wal file beside it, which the check before opening needs.
             runSql(f, "PRAGMA journal_mode=DELETE; PRAGMA application_id=0;");
         }},
        {"our marker without our table",
         [](const fs::path& f) {
             makeOurFile(f);
             // The new table has the right name but lacks the kind and value columns, so finding a
             // table called prefs must not be enough.
             runSql(f, "PRAGMA journal_mode=DELETE; DROP TABLE prefs; CREATE TABLE prefs(key TEXT, value);");
         }},
        {"our file cut short",
         [](const fs::path& f) {
             makeOurFile(f);
             // The header and the first page stay intact while the pages after them are gone, so
             // the damage does not show in the first bytes.
             fs::resize_file(f, 4096);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        const fs::path aside = dir / "prefs.db.corrupt-1";
        c.make(file);
        // With no write-ahead log beside it the main file holds the whole content, so comparing
        // its bytes before and after the move means something.
        ASSERT_FALSE(fs::exists(dir / "prefs.db-wal"));
        const std::string original = FileBytes::read(file);
        ASSERT_FALSE(original.empty());

        LogSince log;
        {
            PreferenceStore store(file);
            const auto lines = log.lines();
            ASSERT_EQ(lines.size(), 1u) << levelsOf(lines);
            EXPECT_EQ(lines[0].level, LogLevel::Warning);
            EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
            EXPECT_NE(lines[0].text.find(aside.string()), std::string::npos) << lines[0].text;
            EXPECT_TRUE(store.keys().empty());
            EXPECT_FALSE(store.dirty());
            // The old file has been moved, not copied, and no new one takes its place until the
            // save below.
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(FileBytes::read(aside), original);

            store.setInt("after", 1);
            ASSERT_TRUE(store.save());
        }
        PreferenceStore reopened(file);
        EXPECT_EQ(contents(reopened),
                  (std::vector<std::tuple<std::string, Kind, std::string>>{{"after", Kind::Int, "1"}}));
        // The same starting point covers the first opening, the save and the reopening, so a total
        // of 1 means that only the move was logged.
        EXPECT_EQ(log.lines().size(), 1u) << levelsOf(log.lines());
        EXPECT_EQ(FileBytes::read(aside), original);
    }
}

TEST(PreferenceStoreTest, MovingAsideNeverReusesANameAndTakesTheJournalAlong) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    // Number 1 is taken by a file and number 2 only by a journal. Using 2 would put the moved
    // database beside a journal belonging to another one, so the number has to be 3.
    FileBytes::write(dir / "prefs.db.corrupt-1", "older casualty");
    FileBytes::write(dir / "prefs.db.corrupt-2-journal", "journal of another casualty");
    FileBytes::write(file, noise(3000));
    FileBytes::write(dir / "prefs.db-journal", noise(512));
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.keys().empty());
    }
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-1"), "older casualty");
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-2-journal"), "journal of another casualty");
    EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-2"));
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-3"), noise(3000));
    // The journal must get the same number as its database, because SQLite finds a journal by the
    // database's name plus a suffix.
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-3-journal"), noise(512));
    EXPECT_FALSE(fs::exists(dir / "prefs.db-journal"));

    // Number 3 is now taken as well, so this file must become number 4 and the earlier ones must
    // stay as they were.
    FileBytes::write(file, "second casualty");
    { PreferenceStore store(file); }
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-4"), "second casualty");
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-3"), noise(3000));
}

TEST(PreferenceStoreTest, JournalFilesLeftWithoutTheirDatabaseAreMovedAside) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        // While a store is open its saved rows may sit only in the write-ahead log.
        PreferenceStore other(dir / "other.db");
        for (int i = 0; i < 50; ++i) other.setString("stale" + std::to_string(i), "from another database");
        ASSERT_TRUE(other.save());
        ASSERT_TRUE(fs::exists(dir / "other.db-wal"));
        // Copied while the other store is still open, because SQLite normally removes the log when
        // the last connection closes. There is no prefs.db to go with it.
        fs::copy_file(dir / "other.db-wal", dir / "prefs.db-wal");
    }
    const std::string stray = FileBytes::read(dir / "prefs.db-wal");
    ASSERT_FALSE(stray.empty());

    LogSince log;
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.keys().empty());
        const auto lines = log.lines();
        // Two lines are expected, and the second must be the warning that names where the log
        // went.
        ASSERT_EQ(lines.size(), 2u) << levelsOf(lines);
        EXPECT_EQ(lines[1].level, LogLevel::Warning);
        EXPECT_NE(lines[1].text.find((dir / "prefs.db.corrupt-1").string()), std::string::npos) << lines[1].text;
        // Were the stray log still in place under the new database's name, its rows could mix with
        // this one. The reopened store must show "fresh" and nothing else.
        store.setInt("fresh", 1);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(contents(reopened), (std::vector<std::tuple<std::string, Kind, std::string>>{{"fresh", Kind::Int, "1"}}));
    EXPECT_EQ(FileBytes::read(dir / "prefs.db.corrupt-1-wal"), stray);
}

// Puts a good file in place with one extra row made by `insertOdd`, a statement that may read the
// kinds of the good rows (so the test does not depend on how kinds are numbered).
void makeFileWithOddRow(const fs::path& file, const std::string& insertOdd) {
    {
        PreferenceStore store(file);
        store.setInt("good.int", 1);
        store.setFloat("good.float", 2.5f);
        store.setString("good.text", "yes");
        ASSERT_TRUE(store.save());
    }
    // Runs after the block above has closed the store, so the row is added behind the store's back
    // and first met when the next store loads the file.
    runSql(file, insertOdd);
}

// In key order, as contents() follows keys(): "good.float", then "good.int", then "good.text".
const std::vector<std::tuple<std::string, Kind, std::string>> kGoodRows = {
    {"good.float", Kind::Float, "bits " + std::to_string(std::bit_cast<std::uint32_t>(2.5f))},
    {"good.int", Kind::Int, "1"},
    {"good.text", Kind::Text, "yes"},
};

// Each statement adds one row under the key 'odd' that breaks one rule. 5000000000 fits SQLite's
// 64-bit integers but exceeds the int limit of 2147483647, and 1e300 fits a double but not a
// float, whose largest value is about 3.4e38. Columns that are not named stay NULL, which gives
// the rows without a value of their kind.
const std::vector<std::pair<const char*, std::string>> kOddRows = {
    {"unknown kind", "INSERT INTO prefs(key, kind, ivalue) SELECT 'odd', max(kind) + 100, 1 FROM prefs"},
    {"kind that is not a number", "INSERT INTO prefs(key, kind, ivalue) VALUES('odd', 'int', 1)"},
    {"int kind without an int",
     "INSERT INTO prefs(key, kind, svalue) SELECT 'odd', kind, 'one' FROM prefs WHERE key = 'good.int'"},
    {"int kind out of range",
     "INSERT INTO prefs(key, kind, ivalue) SELECT 'odd', kind, 5000000000 FROM prefs WHERE key = 'good.int'"},
    {"float kind holding text",
     "INSERT INTO prefs(key, kind, fvalue) SELECT 'odd', kind, 'abc' FROM prefs WHERE key = 'good.float'"},
    {"float kind beyond float range",
     "INSERT INTO prefs(key, kind, fvalue) SELECT 'odd', kind, 1e300 FROM prefs WHERE key = 'good.float'"},
    {"text kind without text", "INSERT INTO prefs(key, kind) SELECT 'odd', kind FROM prefs WHERE key = 'good.text'"},
};

TEST(PreferenceStoreTest, AnUnreadableRowIsSkippedAndTheRestKept) {
    for (const auto& [name, insert] : kOddRows) {
        SCOPED_TRACE(name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        makeFileWithOddRow(file, insert);
        // Three good rows and the odd one. Confirms that the insertion worked, since otherwise the
        // test would pass on a file with nothing odd in it.
        ASSERT_EQ(queryInt(file, "SELECT count(*) FROM prefs"), 4);

        LogSince log;
        PreferenceStore store(file);
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << levelsOf(lines);
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        EXPECT_NE(lines[0].text.find("'odd'"), std::string::npos) << lines[0].text;
        EXPECT_EQ(contents(store), kGoodRows);
        EXPECT_FALSE(store.hasKey("odd"));
        // Skipping a row is not a change, so just opening the file gives no reason to write to it.
        EXPECT_FALSE(store.dirty());
        // One bad row must not condemn the file: it stays in place and is not moved aside.
        EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));

        // Saving other changes leaves the row alone: a later version may know what it means.
        store.setInt("good.int", 2);
        ASSERT_TRUE(store.save());
        // Reads through a second connection while the store is open, which sees what the save has
        // committed.
        EXPECT_EQ(queryInt(file, "SELECT count(*) FROM prefs WHERE key = 'odd'"), 1);
    }
}

TEST(PreferenceStoreTest, AnUnreadableRowGoesOnlyWhenItsKeyIsDeletedOrWritten) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        bool dirty;
        // Counts rows with the key 'odd' whether readable or not. Overwriting therefore leaves 1,
        // and readableAfter tells that case from the untouched one.
        std::int64_t oddRowsLeft;
        bool readableAfter;
    };
    const std::vector<Case> cases = {
        {"untouched", [](PreferenceStore&) {}, false, 1, false},
        {"deleted", [](PreferenceStore& s) { s.deleteKey("odd"); }, true, 0, false},
        {"everything deleted", [](PreferenceStore& s) { s.deleteAll(); }, true, 0, false},
        {"overwritten", [](PreferenceStore& s) { s.setString("odd", "fixed"); }, true, 1, true},
        {"written then deleted",
         [](PreferenceStore& s) {
             // Unlike a new key that is set and deleted again, this stays a change: the unreadable
             // row is still in the file, so the deletion has to be written even though the store
             // never listed the key.
             s.setString("odd", "fixed");
             s.deleteKey("odd");
         },
         true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        makeFileWithOddRow(file, kOddRows.front().second);
        {
            PreferenceStore store(file);
            c.change(store);
            EXPECT_EQ(store.dirty(), c.dirty);
            ASSERT_TRUE(store.save());
        }
        EXPECT_EQ(queryInt(file, "SELECT count(*) FROM prefs WHERE key = 'odd'"), c.oddRowsLeft);
        LogSince log;
        PreferenceStore reopened(file);
        EXPECT_EQ(reopened.getString("odd", "unreadable"), c.readableAfter ? "fixed" : "unreadable");
        // A warning is due only if the row is still there and still unreadable. Untouched gives 1
        // line; overwritten leaves a row that can be read, and deleted leaves none, so both give
        // 0.
        EXPECT_EQ(log.lines().size(), c.oddRowsLeft == 1 && !c.readableAfter ? 1u : 0u) << levelsOf(log.lines());
    }
}

TEST(PreferenceStoreTest, AFailedSaveKeepsTheChangesForTheNextSave) {
    TempDir dir;
    const fs::path blocker = dir / "blocker";
    // A regular file in place of the folder makes creating the folder and the database fail for
    // any user, while denied permissions would not stop root.
    FileBytes::write(blocker, "a file where the folder should be");
    const fs::path file = blocker / "prefs.db";

    PreferenceStore store(file);
    store.setInt("volume", 7);
    store.setString("name", "ada");

    // Starts after the store is made, so only what the saves log is counted.
    LogSince log;
    EXPECT_FALSE(store.save());
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << levelsOf(lines);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
    // The values stay readable and still count as unsaved, so the next save can try them again.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.saveCount(), 0u);
    EXPECT_EQ(store.getInt("volume"), 7);

    EXPECT_FALSE(store.save()) << "still in the way";
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(log.lines().size(), 1u) << "a run of failures is logged once: " << levelsOf(log.lines());

    // The constructor could not create the folder, so the save has to do it once the way is clear.
    fs::remove(blocker);
    ASSERT_TRUE(store.save());
    // One error from the run of failures and one line for the recovery.
    EXPECT_EQ(log.lines().size(), 2u) << "the recovery is logged";
    EXPECT_FALSE(store.dirty());
    // Failed attempts are not counted, only the save that committed.
    EXPECT_EQ(store.saveCount(), 1u);

    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("volume"), 7);
    EXPECT_EQ(reopened.getString("name"), "ada");
}

TEST(PreferenceStoreTest, ChangesHandedOverReachTheFileWhileReadsSeeMemory) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        PreferenceStore store(file);
        for (int frame = 1; frame <= 50; ++frame) {
            store.setInt("frame", frame);
            store.setString("k" + std::to_string(frame % 7), std::to_string(frame));
            // Deletes the key written four frames earlier. At frame 5 it is (5 + 3) % 7, or k1,
            // which frame 1 wrote, so deletions and writes of the same few keys keep crossing in
            // the hand-overs.
            if (frame % 5 == 0) store.deleteKey("k" + std::to_string((frame + 3) % 7));
            store.saveInBackground();
            // Once handed over, changes no longer count as unsaved, even though the writer may not
            // have reached the disk yet.
            EXPECT_FALSE(store.dirty());
            EXPECT_EQ(store.getInt("frame"), frame);
        }
        // Waits until what was handed over is in the file, which makes the comparison with a
        // second store below free of timing.
        ASSERT_TRUE(store.save());
        EXPECT_GE(store.saveCount(), 1u);
        // Hand-overs that pile up may be written together, so the exact number depends on timing
        // and only its limits are checked.
        EXPECT_LE(store.saveCount(), 50u) << "one transaction at most per hand-over";
        PreferenceStore reopened(file);
        EXPECT_EQ(contents(reopened), contents(store));

        store.setInt("frame", 51);
        store.saveInBackground();
        // Set after the last hand-over, so it is the one change the writer never gets; it must be
        // lost while frame 51 arrives.
        store.setInt("notHandedOver", 1);
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("frame"), 51) << "the destructor writes what was handed over";
    EXPECT_FALSE(reopened.hasKey("notHandedOver"));
}

TEST(PreferenceStoreTest, AFailedBackgroundWriteIsRetriedWithTheNewestValues) {
    TempDir dir;
    const fs::path blocker = dir / "blocker";
    FileBytes::write(blocker, "a file where the folder should be");
    const fs::path file = blocker / "prefs.db";

    PreferenceStore store(file);
    LogSince log;
    store.setInt("volume", 7);
    store.setInt("removed", 1);
    store.saveInBackground();
    // Changes both keys again after the first hand-over. Whether the writer saw one batch or two,
    // what it retries must be volume 8 and no "removed".
    store.setInt("volume", 8);
    store.deleteKey("removed");
    store.saveInBackground();
    // Background failures surface here: save() waits for the writer and gives its result.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty()) << "the failed rows wait in the writer";
    ASSERT_EQ(log.lines().size(), 1u) << levelsOf(log.lines());
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    // Hand-overs with no new changes, which may cause further attempts but must not add to the
    // single error line.
    for (int frame = 0; frame < 3; ++frame) store.saveInBackground();
    EXPECT_FALSE(store.save());
    EXPECT_EQ(log.lines().size(), 1u) << levelsOf(log.lines());

    fs::remove(blocker);
    // A hand-over with nothing new followed by a save must be enough to get the waiting rows
    // written.
    store.saveInBackground();
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());
    ASSERT_EQ(log.lines().size(), 2u) << levelsOf(log.lines());
    EXPECT_EQ(log.lines()[1].level, LogLevel::Info);
    PreferenceStore reopened(file);
    // Retrying the first batch as it was would show volume 7 and bring "removed" back.
    EXPECT_EQ(contents(reopened),
              (std::vector<std::tuple<std::string, Kind, std::string>>{{"volume", Kind::Int, "8"}}));
}

TEST(PreferenceStoreTest, ASaveNeverWritesOverAFileThatIsNotOurs) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> intruders = {
        {"noise", [](const fs::path& f) { FileBytes::write(f, noise(2000)); }},
        {"another program's database",
         [](const fs::path& f) { runSql(f, "CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('ada');"); }},
    };
    for (const auto& [name, intrude] : intruders) {
        SCOPED_TRACE(name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        // The store opens while the file does not exist, so there is nothing to move aside. The
        // intruder appears afterwards, and the save has to notice it by itself.
        PreferenceStore store(file);
        intrude(file);
        const std::string original = FileBytes::read(file);
        store.setInt("volume", 7);

        LogSince log;
        EXPECT_FALSE(store.save());
        EXPECT_EQ(log.lines().size(), 1u) << levelsOf(log.lines());
        EXPECT_TRUE(store.dirty());
        // The foreign file must keep its bytes and its place. Moving files aside belongs to
        // opening a store; a save only refuses.
        EXPECT_EQ(FileBytes::read(file), original);
    }
}

// The crash test. Every generation sets all keys to the generation number in one save, so any state
// read back has to agree with itself; a torn save would show two generations at once.
constexpr int kCrashKeys = 200;

// How the child saves: each generation waiting for the disk, or handing each over the way a frame
// does and waiting only now and then.
enum class Saving { Explicit, Frames };
// Generations divisible by 16 use an explicit save, so 16, 32 and 48 are reported as saved and
// those between them are only handed over.
constexpr int kFramesPerExplicitSave = 16;

// The child reports -generation before it hands a generation over and +generation once a save of it
// returned true.
[[noreturn]] void saveGenerationsUntilKilled(const fs::path& file, int reportFd, Saving saving) {
    // Should the test die first, the child must not outlive it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PreferenceStore store(file);
    std::vector<std::string> keys;
    for (int i = 0; i < kCrashKeys; ++i) keys.push_back("k" + std::to_string(i));
    const auto report = [reportFd](int value) {
        // A write this small to a pipe is not split, so the parent reads whole ints. _exit skips
        // the cleanup of the test process the child was forked from, and codes 3, 2 and 0 mean a
        // failed report, a failed save and running out of steps.
        if (write(reportFd, &value, sizeof value) != sizeof value) _exit(3);
    };
    // Goes on from the generation in the file, or from 0 in a new one, so the numbers rise across
    // restarts.
    int generation = store.getInt("gen", 0);
    for (int step = 0; step < 100000; ++step) {
        ++generation;
        // Must come before the changes are made. Nothing of this generation can then be in the
        // file without the parent having its number, which makes the largest negative report an
        // upper limit.
        report(-generation);
        for (const std::string& key : keys) store.setInt(key, generation);
        store.setInt("gen", generation);
        if (saving == Saving::Frames && generation % kFramesPerExplicitSave != 0) {
            store.saveInBackground();
            continue;
        }
        if (!store.save()) _exit(2);
        // Sent only after the save returned true, so the largest positive report is a lower limit
        // for what the file must hold.
        report(generation);
    }
    _exit(0);
}

// One data folder through a chain of kills and restarts: each child goes on from the generation the
// previous one left, so what is read after a kill may never go back.
TEST(PreferenceStoreCrashTest, AKillAtAnyMomentLeavesOneWholeSavedState) {
    for (const auto& [name, saving] :
         {std::pair{"explicit saves", Saving::Explicit}, std::pair{"frame hand-overs", Saving::Frames}}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        int lastSeen = 0;
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            int pipeFds[2];
            ASSERT_EQ(pipe(pipeFds), 0);
            // The previous round's store ended with its loop body, so no open database is carried
            // across the fork; child and parent each open their own.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(pipeFds[0]);
                saveGenerationsUntilKilled(file, pipeFds[1], saving);
            }
            // The parent must give up its copy of the write end, or the reading loop after the
            // kill would never see the end of the pipe and would block.
            close(pipeFds[1]);

            int reported = 0;
            int handedOver = 0;
            // Keeps the highest number of each sign and returns true for a finished save, which is
            // what the waiting loop below stops on.
            const auto take = [&](int value) {
                if (value > 0) reported = std::max(reported, value);
                if (value < 0) handedOver = std::max(handedOver, -value);
                return value > 0;
            };
            // Odd rounds wait for a first save so the kill lands amid steady saving; even rounds may
            // also strike while the child is still opening the file or creating it.
            int value = 0;
            // In even rounds the first condition fails at once and nothing is read. In odd rounds
            // negative reports are taken and skipped until the first positive one; with frame
            // hand-overs that comes at the next multiple of 16.
            while (round % 2 == 1 && read(pipeFds[0], &value, sizeof value) == sizeof value && !take(value)) {
            }
            // Real time only picks the moment of the crash; nothing is checked against it.
            usleep(static_cast<useconds_t>(200 + (round * 997) % 4000));
            kill(child, SIGKILL);
            int status = 0;
            // Once the child has been waited for it can send nothing more, so the loop below
            // collects its remaining reports and then meets the end of the pipe.
            ASSERT_EQ(waitpid(child, &status, 0), child);
            while (read(pipeFds[0], &value, sizeof value) == sizeof value) take(value);
            close(pipeFds[0]);
            // Any exit of its own, such as code 2 after a failed save, is a failure of the store
            // and not the crash this round was meant to cause.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the child stopped by itself with status " << status;

            LogSince log;
            PreferenceStore store(file);
            // Recovering after a kill is normal. A warning or an error would mean that the store
            // took its own file for a damaged or foreign one.
            for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
            // No generation at all is acceptable only while no save has ever been seen or
            // reported, and then the other keys must be missing too.
            if (!store.hasKey("gen")) {
                EXPECT_TRUE(store.keys().empty());
                EXPECT_EQ(lastSeen, 0) << "a saved state was lost";
                EXPECT_EQ(reported, 0) << "a save that returned true was lost";
                continue;
            }
            const int gen = store.getInt("gen");
            EXPECT_GE(gen, lastSeen) << "the store went back to an older generation";
            // Every save that returned true survives; beyond that only what was handed over may land.
            const int floor = std::max(lastSeen, reported);
            EXPECT_GE(gen, floor);
            // Example: with lastSeen 120, reported 128 and handedOver 135, any generation from 128
            // to 135 is allowed.
            EXPECT_LE(gen, std::max(lastSeen, handedOver));
            if (saving == Saving::Explicit) {
                // An explicit save may commit and the child die before reporting it, so the file
                // can be one generation ahead, but no more.
                EXPECT_LE(gen, floor + 1);
            }
            // The 200 numbered keys and "gen" itself.
            EXPECT_EQ(store.keys().size(), static_cast<std::size_t>(kCrashKeys + 1));
            int torn = 0;
            for (int i = 0; i < kCrashKeys; ++i) {
                // The fallback -1 is never a generation, so a missing key counts as torn as well.
                if (store.getInt("k" + std::to_string(i), -1) != gen) ++torn;
            }
            EXPECT_EQ(torn, 0) << "keys disagreeing with generation " << gen;
            lastSeen = gen;
        }
        // Half the rounds waited for a save, so at least that many generations must have landed.
        EXPECT_GE(lastSeen, 20);
        // No round may have moved a file aside, which would show as a name containing ".corrupt-".
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
}  // namespace ot
