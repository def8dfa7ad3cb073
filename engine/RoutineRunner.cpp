/*
 * Drives coroutines from one suspension to the next. start runs a routine to its first wait at
 * once, and resumeDue later resumes those whose wait has ended. Stopping only marks an entry;
 * collect then erases marked entries and destroys their frames. A running routine may start others
 * and so reallocate entries_, which is why entries are looked up again by index or id.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"

namespace ot {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineRunner::start(Component& owner, Routine routine) {
    // Real ids begin at 1, so 0 tells the caller that nothing was started.
    if (!routine.valid()) return 0;
    Entry entry{nextId_++, owner.handle(), routine.release(), 0, 0, 0};
    const RoutineId id = entry.id;
    entries_.push_back(std::move(entry));
    // Run to the first wait inside this call; the entry may move while it runs.
    const std::size_t index = entries_.size() - 1;
    // While depth_ is raised, nested start and stop calls do not collect, so this entry is still
    // in the list when resume looks for it again.
    ++depth_;
    Entry& placed = entries_[index];
    resume(placed);
    --depth_;
    if (depth_ == 0) collect();
    return id;
}

bool RoutineRunner::resume(Entry& entry) {
    // Handle and id are copied out because the reference to the entry may dangle once the routine
    // has run.
    const Routine::Handle h = entry.handle;
    const RoutineId id = entry.id;
    entry.resuming = true;
    h.resume();
    // The vector may have grown while the routine ran: find the entry again.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    it->resuming = false;
    if (h.promise().finished) it->stopped = true;
    // The next wait counts from the clock after this run, not from when the last wait was due. A
    // one-second wait due at 5.00 but resumed at 5.02 is followed by one that ends at 6.02 at the
    // earliest.
    it->waitFrame = clock_.frameCount();
    it->waitStartGame = clock_.gameMicros();
    it->waitStartReal = clock_.realMicros();
    return !it->stopped;
}

bool RoutineRunner::waitOver(const Entry& entry) const {
    // Even a wait of zero seconds, or a condition that already holds, lasts until the frame count
    // has moved on.
    if (clock_.frameCount() <= entry.waitFrame) return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            return clock_.gameMicros() - entry.waitStartGame >= Clock::toMicros(wait.seconds);
        case RoutineWait::Kind::RealSeconds:
            return clock_.realMicros() - entry.waitStartReal >= Clock::toMicros(wait.seconds);
        case RoutineWait::Kind::Until:
            // An empty condition counts as met.
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None:
            return true;
    }
    return true;
}

bool RoutineRunner::waitOverOrFailed(std::size_t index) {
    // By index: a wait condition may start routines, which moves the entries.
    try {
        return waitOver(entries_[index]);
    } catch (...) {
        Log::caught("Routine ended by an exception in its wait condition");
        entries_[index].stopped = true;
        return false;
    }
}

void RoutineRunner::stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) e.stopped = true;
    }
    if (depth_ == 0) collect();
}

void RoutineRunner::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner.handle()) e.stopped = true;
    }
    if (depth_ == 0) collect();
}

bool RoutineRunner::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t RoutineRunner::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::resumeDue() {
    ++depth_;
    // Routines started during the pass lie beyond this count; start has already run them to their
    // first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        const auto* owner = static_cast<const Component*>(e.owner->target);
        // A null target or a marked owner ends the routine without resuming it again.
        if (!owner || owner->marked()) {
            e.stopped = true;
            continue;
        }
        if (!waitOverOrFailed(i)) continue;
        resume(entries_[i]);
    }
    --depth_;
    collect();
}

void RoutineRunner::collect() {
    // A routine that stops itself is destroyed only after it has suspended. Frames are freed after
    // the list is settled: the clean-up of a routine's locals may stop or start routines.
    std::vector<Routine::Handle> ended;
    std::erase_if(entries_, [&ended](const Entry& e) {
        // An entry that is still resuming stays, because destroying a coroutine that is not
        // suspended is undefined behaviour.
        if (!e.stopped || e.resuming) return false;
        ended.push_back(e.handle);
        return true;
    });
    // With depth_ raised, stop and start calls made by destructors only mark or append entries;
    // the check below then collects again for those newly marked.
    ++depth_;
    for (Routine::Handle h : ended) h.destroy();
    --depth_;
    const bool moreEnded =
        std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped && !e.resuming; });
    if (depth_ == 0 && moreEnded) collect();
}

}  // namespace ot
