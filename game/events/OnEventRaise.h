#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/CopyOnWriteList.h"

// A multicast callback list without arguments. Each callback may carry an owner tag so the one who
// added it can take it out again.
class OnEventRaise {
public:
    using Callback = std::function<void()>;

    void add(Callback callback, const void* owner = nullptr);
    // Removes the latest callback added with that owner; nothing when there is none.
    void remove(const void* owner);
    // In the order they were added, over the list as it stood when it began, so a callback may
    // change the list; only such a change copies it.
    void invoke() const;
    bool empty() const { return callbacks_.empty(); }
    std::size_t size() const { return callbacks_.size(); }

private:
    ot::CopyOnWriteList<std::pair<const void*, Callback>> callbacks_;
};
