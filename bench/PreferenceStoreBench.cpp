#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
        value ^= 1;
        store.setInt(key, value);
    }
    benchmark::DoNotOptimize(store.dirty());
}
BENCHMARK(BM_PreferenceSetIntChange);

// One save of 200 changed keys to a real file; the writes that change them are not timed.
void BM_PreferenceSave200ChangedKeys(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "opentown-bench-prefs-XXXXXX").string();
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
            for (const std::string& key : keys) store.setInt(key, generation);
            state.ResumeTiming();
            if (!store.save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PreferenceSave200ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
