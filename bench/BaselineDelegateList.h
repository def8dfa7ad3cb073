#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace bench {

// The simplest fast multicast: a vector of plain delegates, called in a row. The yardstick a
// channel raise is measured against.
class BaselineDelegateList {
public:
    void add(std::function<void()> delegate) { delegates_.push_back(std::move(delegate)); }
    void raise() const {
        for (const auto& d : delegates_) d();
    }

private:
    std::vector<std::function<void()>> delegates_;
};

}  // namespace bench
