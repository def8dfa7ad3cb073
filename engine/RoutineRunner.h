#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace ot {

class Component;

// Owns the running routines and resumes those whose wait is over, once per frame. A routine knows
// its owner by the owner's object handle, so a component made where a freed one was owns none.
class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool running(RoutineId id) const;
    std::size_t size() const;

    void resumeDue();

private:
    struct Entry {
        RoutineId id;
        std::shared_ptr<ObjectHandle> owner;
        Routine::Handle handle;
        std::uint64_t waitFrame;
        std::int64_t waitStartGame;
        std::int64_t waitStartReal;
        bool stopped = false;
        bool resuming = false;
    };

    // Runs until the next wait; false once the routine is over.
    bool resume(Entry& entry);
    bool waitOver(const Entry& entry) const;
    bool waitOverOrFailed(std::size_t index);
    void collect();

    const Clock& clock_;
    RoutineId nextId_ = 1;
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace ot
