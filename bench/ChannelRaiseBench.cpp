/*
 * Checks the cost of raising a game channel against calling plain delegates. Both sides add one to
 * a counter per listener, so what differs is the dispatch itself. The first benchmark runs the two
 * through sideBySide and compares their counts; the second times the delegates alone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BaselineDelegateList.h"
#include "bench/SideBySide.h"
#include "game/events/GameEvent.h"

namespace {

constexpr int kListeners = 8;

class CountingListener : public IGameEventListener {
public:
    explicit CountingListener(long& count) : count_(count) {}
    void OnEventRaised() override { ++count_; }
    // Empty because the benchmark registers each listener with the channel itself.
    void RegisterSelf() override {}
    void UnRegisterSelf() override {}

private:
    long& count_;
};

// A channel raised to 8 listeners, beside a vector of 8 plain delegates doing the same work.
void BM_ChannelRaiseTo8Listeners(benchmark::State& state) {
    long heard = 0;
    long baselineHeard = 0;
    GameEvent channel("channel");
    // Owned through pointers, so the listeners' addresses hold while the vector grows.
    std::vector<std::unique_ptr<CountingListener>> listeners;
    bench::BaselineDelegateList baseline;
    for (int i = 0; i < kListeners; ++i) {
        listeners.push_back(std::make_unique<CountingListener>(heard));
        channel.RegisterListener(*listeners.back());
        baseline.add([&baselineHeard] { ++baselineHeard; });
    }
    bench::sideBySide(
        state, [&] { channel.Raise(); }, [&] { baseline.raise(); });
    // A raise adds 8 to its side's count, so equal numbers of raises must give equal totals.
    if (heard != baselineHeard) state.SkipWithError("listeners missed");
}
BENCHMARK(BM_ChannelRaiseTo8Listeners);

void BM_ChannelRaiseBaselineDelegates(benchmark::State& state) {
    long heard = 0;
    bench::BaselineDelegateList baseline;
    for (int i = 0; i < kListeners; ++i) baseline.add([&heard] { ++heard; });
    for (auto _ : state) baseline.raise();
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ChannelRaiseBaselineDelegates);

}  // namespace
