#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A multicast callback list without arguments. Each callback may carry an owner tag so the one who
// added it can take it out again.
class OnEventRaise {
public:
    using Callback = std::function<void()>;

    void add(Callback callback, const void* owner = nullptr);
    // Removes the latest callback added with that owner; nothing when there is none.
    void remove(const void* owner);
    // In the order they were added, over a copy, so a callback may change the list.
    void invoke() const;
    bool empty() const { return callbacks_.empty(); }
    std::size_t size() const { return callbacks_.size(); }

private:
    std::vector<std::pair<const void*, Callback>> callbacks_;
};
