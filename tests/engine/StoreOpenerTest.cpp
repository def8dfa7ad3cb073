#include "engine/StoreOpener.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace ot {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::TempDir;
using namespace std::chrono_literals;

constexpr int kRows = 300;
// Short, so the locked case does not hold up the suite; the program waits longer.
constexpr std::chrono::milliseconds kLockWait = 100ms;

std::string key(int i) { return "key" + std::to_string(i); }

// Each row's value tells its key, so a row read back from a damaged file can be checked on its own.
int valueOf(int i) { return 5000 + i; }

// The store's own file, checkpointed and closed: no journal files beside it.
void makeOurFile(const fs::path& file) {
    PreferenceStore store(file);
    for (int i = 0; i < kRows; ++i) store.setInt(key(i), valueOf(i));
    ASSERT_TRUE(store.save());
}

// The page size the store's files use, read from the header.
std::size_t pageSize(const std::string& bytes) {
    const auto size =
        static_cast<std::size_t>(static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]));
    return size == 1 ? 65536 : size;
}

// The page's b-tree type: 13 a table leaf, 10 an index leaf.
int pageType(const std::string& bytes, std::size_t page) {
    const std::size_t at = (page - 1) * pageSize(bytes) + (page == 1 ? 100 : 0);
    return static_cast<unsigned char>(bytes[at]);
}

// Rewrites one occurrence of `text` in the file: the one on a page of `type`.
void rewriteOnPageType(const fs::path& file, const std::string& text, int type, char replacement) {
    std::string bytes = FileBytes::read(file);
    for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) {
        if (pageType(bytes, at / pageSize(bytes) + 1) != type) continue;
        bytes[at + text.size() - 1] = replacement;
        FileBytes::write(file, bytes);
        return;
    }
    FAIL() << "no '" << text << "' on a page of type " << type;
}

// Another program holding the file: an exclusive lock and a write under way, until it is destroyed.
class Locker {
public:
    explicit Locker(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db_,
                                    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                    "INSERT OR REPLACE INTO prefs(key, kind, ivalue) VALUES('key0', 1, 0)",
                                    nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    ~Locker() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// A case's folder, file and whatever must stay alive while the store opens.
struct Setting {
    fs::path folder;
    fs::path file;
    std::vector<std::shared_ptr<void>> held;
};

enum class Outcome { Read, MovedAside, Refused };

struct Case {
    const char* name;
    std::function<void(Setting&)> make;
    Outcome outcome;
    // The one line the open logs, and its level.
    LogLevel level;
    std::vector<std::string> says;
    // Rows the store starts with: all of them, or (from a damaged file) some but not all.
    bool allRows;
    // Whether a later save reaches the disk.
    bool saves;
    // Permission bits do not stop root: such cases cannot be set up there.
    bool needsNonRoot = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Everything a folder holds, by name, with the bytes of each regular file.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_regular_file() ? FileBytes::read(entry.path()) : std::string("(not a file)");
    }
    return files;
}

void chmodOrFail(const fs::path& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path; }

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"locked by another program",
         [](Setting& s) {
             makeOurFile(s.file);
             s.held.push_back(std::make_shared<Locker>(s.file));
         },
         Outcome::Refused,
         LogLevel::Error,
         {"in use by another program", "left untouched"},
         false,
         false},
        {"a named pipe",
         [](Setting& s) { ASSERT_EQ(::mkfifo(s.file.c_str(), 0600), 0); },
         Outcome::Refused,
         LogLevel::Error,
         {"named pipe, not a regular file", "left untouched"},
         false,
         false},
        {"a folder",
         [](Setting& s) { fs::create_directory(s.file); },
         Outcome::Refused,
         LogLevel::Error,
         {"a folder, not a regular file"},
         false,
         false},
        {"a named pipe for its write-ahead log",
         [](Setting& s) {
             makeOurFile(s.file);
             ASSERT_EQ(::mkfifo((s.file.string() + "-wal").c_str(), 0600), 0);
         },
         Outcome::Refused,
         LogLevel::Error,
         {"-wal' that is a named pipe", "left untouched"},
         false,
         false},
        {"bits flipped in a page header",
         [](Setting& s) {
             makeOurFile(s.file);
             std::string bytes = FileBytes::read(s.file);
             const std::size_t page = pageSize(bytes);
             const std::size_t last = bytes.size() / page;
             ASSERT_GE(last, 4u);
             bytes[(last - 1) * page] ^= 0x5a;
             FileBytes::write(s.file, bytes);
         },
         Outcome::MovedAside,
         LogLevel::Warning,
         {"is damaged", "that could still be read"},
         false,
         true},
        {"a page of noise",
         [](Setting& s) {
             makeOurFile(s.file);
             std::string bytes = FileBytes::read(s.file);
             const std::size_t page = pageSize(bytes);
             ASSERT_GT(bytes.size(), 3 * page);
             std::uint32_t state = 12345;
             for (std::size_t i = bytes.size() - page; i < bytes.size(); ++i) {
                 state = state * 1664525u + 1013904223u;
                 bytes[i] = static_cast<char>(state >> 24);
             }
             FileBytes::write(s.file, bytes);
         },
         Outcome::MovedAside,
         LogLevel::Warning,
         {"is damaged", "that could still be read"},
         false,
         true},
        {"a key changed in the index only",
         [](Setting& s) {
             makeOurFile(s.file);
             rewriteOnPageType(s.file, key(123), 10, '~');
         },
         Outcome::MovedAside,
         LogLevel::Warning,
         {"key index does not match its rows", "starting from the 300 rows"},
         true,
         true},
        {"cut short",
         [](Setting& s) {
             makeOurFile(s.file);
             const std::uintmax_t size = fs::file_size(s.file);
             fs::resize_file(s.file, size - size / 3);
         },
         Outcome::MovedAside,
         LogLevel::Warning,
         {"is damaged", "that could still be read"},
         false,
         true},
        {"no read permission",
         [](Setting& s) {
             makeOurFile(s.file);
             chmodOrFail(s.file, 0200);
         },
         Outcome::Refused,
         LogLevel::Error,
         {"cannot be read (Permission denied)", "left untouched"},
         false,
         false,
         true},
        {"in a read-only folder",
         [](Setting& s) {
             makeOurFile(s.file);
             chmodOrFail(s.folder, 0555);
         },
         Outcome::Read,
         LogLevel::Error,
         {"is not writable", "may not be saved"},
         true,
         false,
         true},
        {"with its write-ahead log and index in a read-only folder",
         [](Setting& s) {
             // A copy taken while the store is open: its rows are in the write-ahead log only.
             {
                 PreferenceStore store(s.folder / "live.db");
                 for (int i = 0; i < kRows; ++i) store.setInt(key(i), valueOf(i));
                 ASSERT_TRUE(store.save());
                 for (const char* suffix : {"", "-wal", "-shm"})
                     fs::copy_file(s.folder / ("live.db" + std::string(suffix)), s.file.string() + suffix);
             }
             fs::remove(s.folder / "live.db");
             ASSERT_GT(fs::file_size(s.file.string() + "-wal"), 0u);
             chmodOrFail(s.folder, 0555);
         },
         // Saving needs no new file here: the log and its index take the write.
         Outcome::Read,
         LogLevel::Error,
         {"is not writable"},
         true,
         true,
         true},
        {"with its write-ahead log alone in a read-only folder",
         [](Setting& s) {
             {
                 PreferenceStore store(s.folder / "live.db");
                 for (int i = 0; i < kRows; ++i) store.setInt(key(i), valueOf(i));
                 ASSERT_TRUE(store.save());
                 for (const char* suffix : {"", "-wal"})
                     fs::copy_file(s.folder / ("live.db" + std::string(suffix)), s.file.string() + suffix);
             }
             fs::remove(s.folder / "live.db");
             chmodOrFail(s.folder, 0555);
         },
         Outcome::Read,
         LogLevel::Error,
         {"is not writable"},
         true,
         false,
         true},
    };
    return all;
}

class StoreOpenerCase : public ::testing::TestWithParam<Case> {};

TEST_P(StoreOpenerCase, KeepsOnDiskAndLogsWhatItShould) {
    const Case& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    TempDir dir;
    Setting setting{dir.path() / "data", dir.path() / "data" / "prefs.db", {}};
    fs::create_directory(setting.folder);
    c.make(setting);
    if (::testing::Test::HasFatalFailure()) return;
    const auto before = snapshot(setting.folder);

    const std::size_t logFrom = Log::size();
    PreferenceStore store(setting.file, kLockWait);
    const std::vector<LogLine> lines = Log::linesSince(logFrom);
    ASSERT_EQ(lines.size(), 1u) << "one line about the file";
    EXPECT_EQ(lines[0].level, c.level) << lines[0].text;
    EXPECT_NE(lines[0].text.find(setting.folder.string()), std::string::npos) << lines[0].text;
    for (const std::string& part : c.says) EXPECT_NE(lines[0].text.find(part), std::string::npos) << lines[0].text;

    const fs::path aside = setting.folder / "prefs.db.corrupt-1";
    switch (c.outcome) {
        case Outcome::Refused:
            EXPECT_EQ(store.refusal(), lines[0].text);
            EXPECT_TRUE(store.keys().empty());
            break;
        case Outcome::Read:
        case Outcome::MovedAside:
            EXPECT_EQ(store.refusal(), "");
            break;
    }

    // Every row the store starts with is one the file held, with its own value.
    std::size_t rows = 0;
    for (int i = 0; i < kRows; ++i) {
        if (!store.hasKey(key(i))) continue;
        ++rows;
        EXPECT_EQ(store.getInt(key(i)), valueOf(i)) << key(i);
    }
    EXPECT_EQ(store.keys().size(), rows) << "no rows but the file's";
    if (c.allRows) {
        EXPECT_EQ(rows, static_cast<std::size_t>(kRows));
    }
    if (c.outcome == Outcome::MovedAside) {
        EXPECT_LT(rows, static_cast<std::size_t>(kRows + 1));
        EXPECT_NE(lines[0].text.find("starting from the " + std::to_string(rows) + " row"), std::string::npos)
            << lines[0].text;
        EXPECT_NE(lines[0].text.find(aside.string()), std::string::npos) << lines[0].text;
        // The rows go into a new file with the next save.
        EXPECT_EQ(store.dirty(), rows > 0);
    } else {
        EXPECT_FALSE(store.dirty());
    }

    // Opening wrote nothing: the file and its companions are as they were, under the aside name for a
    // damaged file.
    const auto after = snapshot(setting.folder);
    if (c.outcome == Outcome::MovedAside) {
        EXPECT_FALSE(fs::exists(setting.file));
        EXPECT_EQ(FileBytes::read(aside), before.at("prefs.db"));
    } else {
        for (const auto& [name, bytes] : before) {
            ASSERT_TRUE(after.contains(name)) << name << " went missing";
            // A read leaves SQLite's index file as the reading connection found it or freshly made.
            if (!name.ends_with("-shm")) {
                EXPECT_EQ(after.at(name), bytes) << name << " changed";
            }
        }
    }

    store.setInt("after", 1);
    EXPECT_EQ(store.save(), c.saves);
    if (c.outcome == Outcome::Refused) {
        for (const auto& [name, bytes] : before) {
            if (!name.ends_with("-shm")) {
                EXPECT_EQ(snapshot(setting.folder).at(name), bytes) << name;
            }
        }
    }
    // Cases where the reason for refusing goes away: the other program lets go, or the file may be read.
    const bool lifts = !setting.held.empty() || c.needsNonRoot;
    setting.held.clear();
    if (c.saves) {
        PreferenceStore reopened(setting.file, kLockWait);
        EXPECT_EQ(reopened.keys().size(), rows + 1);
        EXPECT_EQ(reopened.getInt("after"), 1);
    }
    if (c.outcome == Outcome::Refused && lifts) {
        // Then the file still holds what it held.
        std::error_code ec;
        fs::permissions(setting.file, fs::perms::owner_read, fs::perm_options::add, ec);
        PreferenceStore reopened(setting.file, kLockWait);
        EXPECT_EQ(reopened.refusal(), "");
        EXPECT_EQ(reopened.getInt(key(0)), valueOf(0));
        EXPECT_FALSE(reopened.hasKey("after"));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StoreOpenerCase, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace ot
