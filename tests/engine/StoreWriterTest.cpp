#include "engine/StoreWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ot {
namespace {

using Rows = StoreWriter::Rows;
// Ordered, so batches compare and print plainly; "-" stands for a deleted row.
using Batch = std::map<std::string, std::string>;

Batch batchOf(const Rows& rows) {
    Batch batch;
    for (const auto& [key, value] : rows) {
        if (!value) {
            batch[key] = "-";
        } else if (const int* i = std::get_if<int>(&*value)) {
            batch[key] = std::to_string(*i);
        } else {
            // A value that is not an int becomes "?", so it cannot match the numbers these tests
            // expect.
            batch[key] = "?";
        }
    }
    return batch;
}

// Stands in for the file: records every batch it is given, can hold the first one until released,
// and fails while told to.
class FakeFile {
public:
    StoreWriter::Commit commit() {
        // The callback keeps a pointer to this object, so the fake must outlive the writer; the
        // tests declare it first.
        return [this](const Rows& rows, std::string& why) {
            {
                std::lock_guard lock(mutex_);
                // Recorded before the outcome is decided, so failed attempts count as batches too.
                // The lock ends before the wait below, leaving batches() usable while a commit is
                // held.
                batches_.push_back(batchOf(rows));
            }
            // Only one commit may enter here: a promise can be set, and its future taken, just
            // once.
            if (holdFirst_ && !held_) {
                held_ = true;
                entered_.set_value();
                release_.get_future().wait();
            }
            if (broken_) why = "disk full";
            return !broken_;
        };
    }
    void holdFirst() { holdFirst_ = true; }
    void waitUntilHeld() { entered_.get_future().wait(); }
    void release() { release_.set_value(); }
    void setBroken(bool broken) { broken_ = broken; }
    std::vector<Batch> batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }

private:
    std::mutex mutex_;
    std::vector<Batch> batches_;
    bool holdFirst_ = false;
    bool held_ = false;
    std::promise<void> entered_;
    std::promise<void> release_;
    std::atomic<bool> broken_ = false;
};

Rows rows(std::initializer_list<std::pair<const char*, std::optional<int>>> list) {
    Rows result;
    for (const auto& [key, value] : list) {
        if (value) {
            result.emplace(key, StoreWriter::Value{*value});
        } else {
            result.emplace(key, std::nullopt);
        }
    }
    return result;
}

TEST(StoreWriterTest, SnapshotsQueuedDuringACommitGoInTheNextOneNewestWinning) {
    FakeFile file;
    file.holdFirst();
    StoreWriter writer(file.commit());
    writer.handOver(rows({{"a", 1}}));
    // Without this wait, the later hand-overs could join the first batch.
    file.waitUntilHeld();
    writer.handOver(rows({{"a", 2}, {"b", 1}}));
    writer.handOver(rows({{"b", std::nullopt}, {"c", 3}}));
    writer.handOver(rows({{"a", 4}}));
    file.release();
    EXPECT_TRUE(writer.wait());
    // The three queued maps merge key by key: a goes 2 then 4, b goes 1 then deleted, c stays 3.
    EXPECT_EQ(file.batches(), (std::vector<Batch>{{{"a", "1"}}, {{"a", "4"}, {"b", "-"}, {"c", "3"}}}));
    EXPECT_TRUE(writer.takeEvents().empty());
}

TEST(StoreWriterTest, AFailedCommitKeepsItsRowsUntilOneSucceedsAndReportsTheRunOnce) {
    FakeFile file;
    file.setBroken(true);
    StoreWriter writer(file.commit());
    writer.handOver(rows({{"a", 1}, {"b", 1}, {"gone", 1}}));
    EXPECT_FALSE(writer.wait());
    EXPECT_TRUE(writer.failing());
    const auto failed = writer.takeEvents();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].failed);
    EXPECT_EQ(failed[0].why, "disk full");
    EXPECT_EQ(failed[0].rowsKept, 3u);

    writer.handOver(rows({{"b", 2}, {"gone", std::nullopt}}));
    EXPECT_FALSE(writer.wait());
    writer.handOver({});
    EXPECT_FALSE(writer.wait()) << "an empty hand-over retries";
    EXPECT_TRUE(writer.takeEvents().empty()) << "still the same run of failures";

    file.setBroken(false);
    writer.handOver({});
    EXPECT_TRUE(writer.wait());
    EXPECT_FALSE(writer.failing());
    const auto recovered = writer.takeEvents();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_FALSE(recovered[0].failed);
    const auto batches = file.batches();
    // Three failed attempts and the one that succeeded.
    ASSERT_EQ(batches.size(), 4u);
    // The deletion of "gone" replaces its kept value and is still written as a deletion.
    EXPECT_EQ(batches.back(), (Batch{{"a", "1"}, {"b", "2"}, {"gone", "-"}}));

    writer.handOver({});
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(file.batches().size(), 4u) << "nothing left to write";
}

TEST(StoreWriterTest, StoppingFinishesWhatWasHandedOverAndALaterHandOverStartsAgain) {
    FakeFile file;
    {
        StoreWriter writer(file.commit());
        writer.handOver(rows({{"a", 1}}));
        EXPECT_TRUE(writer.stop());
        EXPECT_EQ(file.batches().size(), 1u);
        writer.handOver(rows({{"a", 2}}));
        writer.handOver(rows({{"b", 3}}));
    }
    const auto batches = file.batches();
    // The two later hand-overs may share a batch or get one each, so only a minimum is fixed.
    ASSERT_GE(batches.size(), 2u) << "the destructor writes what was handed over";
    Batch last;
    // Starts at 1 because insert keeps an existing key: batch 0 would pin a to "1".
    for (std::size_t i = 1; i < batches.size(); ++i) last.insert(batches[i].begin(), batches[i].end());
    EXPECT_EQ(last, (Batch{{"a", "2"}, {"b", "3"}}));
}

}  // namespace
}  // namespace ot
