/*
 * Measures what stored preferences cost, from a single read or write in memory, through a save to
 * a real file, to whole engine frames that change none, one or 200 keys. The frame benchmarks
 * share runStoreFrames, which prepares the file, runs the given change inside each timed frame and
 * hands the durations to FrameTimes for the percentiles. The benchmarks that use a file make their
 * own temporary folder and remove it at the end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

void BM_PreferenceGetIntHit(benchmark::State& state) {
    ot::PreferenceStore store;
    for (int i = 0; i < 200; ++i) store.setInt("setting." + std::to_string(i), i);
    const std::string key = "setting.42";
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt(key));
}
BENCHMARK(BM_PreferenceGetIntHit);

void BM_PreferenceSetIntChange(benchmark::State& state) {
    ot::PreferenceStore store;
    for (int i = 0; i < 200; ++i) store.setInt("setting." + std::to_string(i), i);
    const std::string key = "setting.42";
    int value = 0;
    for (auto _ : state) {
        // Flips between 1 and 0, so each write differs from the value held; the first one replaces
        // the 42 from the setup.
        value ^= 1;
        store.setInt(key, value);
    }
    benchmark::DoNotOptimize(store.dirty());
}
BENCHMARK(BM_PreferenceSetIntChange);

// One save of 200 changed keys to a real file; the writes that change them are not timed.
void BM_PreferenceSave200ChangedKeys(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "opentown-bench-prefs-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so the string must be writable, and
    // the paths below must be built after this call.
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("could not make a temporary folder");
        return;
    }
    {
        ot::PreferenceStore store(fs::path(folder) / "prefs.db");
        std::vector<std::string> keys;
        for (int i = 0; i < 200; ++i) keys.push_back("setting." + std::to_string(i));
        int generation = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++generation;
            // The generation grows with each pass, so all 200 keys hold a new value at every save.
            for (const std::string& key : keys) store.setInt(key, generation);
            state.ResumeTiming();
            if (!store.save()) {
                state.SkipWithError("save failed");
                // SkipWithError does not end a range-for loop by itself, so the loop has to be
                // left by hand.
                break;
            }
        }
    }
    // The block above has closed the store by now, so nothing holds the file while its folder
    // goes. With an error code passed in, a failed removal is ignored instead of thrown.
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PreferenceSave200ChangedKeys)->Unit(benchmark::kMicrosecond);

// A frame timed on its own, so the tail shows: a frame that waits for the disk is a dropped frame.
class FrameTimes {
public:
    void add(std::chrono::steady_clock::duration frame) {
        micros_.push_back(std::chrono::duration<double, std::micro>(frame).count());
    }
    void report(benchmark::State& state) {
        // With no samples there is no last element for the percentiles or the maximum to read.
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        const auto at = [&](double fraction) {
            // The index is the fraction of the count, rounded down and held to the last element.
            // For 200 frames p50 reads index 100 and p99 index 198; with 100 frames or fewer p99
            // is the same sample as the maximum.
            return micros_[std::min(micros_.size() - 1, static_cast<std::size_t>(fraction * micros_.size()))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = micros_.back();
    }

private:
    std::vector<double> micros_;
};

// Frames of an engine whose store is a real file holding 200 keys; `change` runs inside each frame.
template <class Change>
void runStoreFrames(benchmark::State& state, Change change) {
    std::string folder = (fs::temp_directory_path() / "opentown-bench-prefs-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("could not make a temporary folder");
        return;
    }
    {
        ot::Engine engine(ot::EngineConfig{1, fs::path(folder) / "prefs.db"});
        std::vector<std::string> keys;
        for (int i = 0; i < 200; ++i) keys.push_back("setting." + std::to_string(i));
        for (std::size_t i = 0; i < keys.size(); ++i) engine.prefs().setInt(keys[i], static_cast<int>(i));
        engine.step(1.0 / 60);
        // Saves the setup's 200 writes ahead of the loop, so their cost does not fall into the
        // timed frames.
        engine.prefs().save();
        FrameTimes times;
        int frame = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            // The count starts at 1 and grows each frame, so a change that stores it writes a
            // different number from the frame before.
            change(engine.prefs(), keys, ++frame);
            engine.step(1.0 / 60);
            times.add(std::chrono::steady_clock::now() - start);
        }
        times.report(state);
        engine.quit();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// The empty change makes this the baseline: what the next two take beyond it is the cost of their
// writes and of storing them.
void BM_FrameChangingNoPreference(benchmark::State& state) {
    runStoreFrames(state, [](ot::PreferenceStore&, const std::vector<std::string>&, int) {});
}
BENCHMARK(BM_FrameChangingNoPreference)->Unit(benchmark::kMicrosecond);

void BM_FrameChangingOnePreference(benchmark::State& state) {
    runStoreFrames(state, [](ot::PreferenceStore& prefs, const std::vector<std::string>& keys, int frame) {
        prefs.setInt(keys[42], frame);
    });
}
BENCHMARK(BM_FrameChangingOnePreference)->Unit(benchmark::kMicrosecond);

void BM_FrameChanging200Preferences(benchmark::State& state) {
    runStoreFrames(state, [](ot::PreferenceStore& prefs, const std::vector<std::string>& keys, int frame) {
        for (const std::string& key : keys) prefs.setInt(key, frame);
    });
}
BENCHMARK(BM_FrameChanging200Preferences)->Unit(benchmark::kMicrosecond);

}  // namespace
