#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScenarioInterpreter.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "tests/app/TempDataDir.h"

// Every heap allocation of this test executable goes through here. Only allocations on a thread that
// armed the count are counted, so the other tests, and the engine's own helper threads, are untouched.
namespace {
thread_local bool countingArmed = false;
thread_local long countedAllocations = 0;
bool traceAllocations = std::getenv("OT_ALLOC_TRACE") != nullptr;

void noteAllocation() {
    if (!countingArmed) return;
    ++countedAllocations;
    if (traceAllocations) {
        countingArmed = false;
        void* frames[40];
        const int n = backtrace(frames, 40);
        const char sep[] = "---- allocation\n";
        (void)!write(2, sep, sizeof sep - 1);
        backtrace_symbols_fd(frames, n, 2);
        countingArmed = true;
    }
}

void* allocate(std::size_t size) {
    noteAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    noteAllocation();
    const auto a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace ot::test {
namespace {

// Heap allocations made on this thread while `body` runs.
template <class F>
long allocationsDuring(F&& body) {
    countedAllocations = 0;
    countingArmed = true;
    body();
    countingArmed = false;
    return countedAllocations;
}

TEST(SteadyFrameAllocationTest, TheCounterSeesAllocationsOnlyWhileArmed) {
    auto* outside = new int(1);
    const long inside = allocationsDuring([] {
        auto* a = new int(2);
        auto* b = new std::string(100, 'x');
        delete b;
        delete a;
    });
    delete outside;
    EXPECT_EQ(inside, 3);  // the int, the string object and its text
}

// The town as the player reaches it: the menu, then its level selector, then two full ad cycles (quiet
// wait, countdown, interstitial, reload) so every buffer and pool has met its largest need. After that,
// frame after frame of the town, through eight more ad cycles, allocates nothing.
TEST(SteadyFrameAllocationTest, TheTownEnteredFromTheMenuAllocatesNothingInSteadyFrames) {
    TempDataDir data;
    AppOptions options;
    options.dataDir = data.path();
    std::string error;
    auto session = GameSession::start(options, error);
    ASSERT_TRUE(session) << error;
    std::ostringstream screen;
    ScenarioInterpreter play(*session, screen);
    for (const char* line :
         {"wait 3", "tap MainMenuController.selectLevel", "wait 1", "frames 2", "expect scene 1", "wait 45"}) {
        const CommandResult result = play.execute(line);
        ASSERT_TRUE(result.isOk()) << line << ": " << result.message;
    }

    // Headless frames come far faster than a device's, so a save every few seconds of game time would
    // reach the writer thread before its last disk commit ended; a device never outpaces the disk like
    // that. Waiting for the writer between frames keeps the pace real and the count exact.
    constexpr int kFrames = 10'000;
    PreferenceStore& prefs = session->engine().prefs();
    const long allocations = allocationsDuring([&] {
        for (int i = 0; i < kFrames; ++i) {
            session->frame();
            prefs.saveCount();
        }
    });
    EXPECT_EQ(allocations, 0) << "over " << kFrames << " frames (OT_ALLOC_TRACE=1 prints the stack of each)";
    EXPECT_EQ(session->engine().scenes().activeScene(), 1);
}

}  // namespace
}  // namespace ot::test
