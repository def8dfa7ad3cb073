#pragma once

#include <functional>

namespace ot {

// Runs an ad event handler if one is set. The handler is copied first, so a handler that replaces
// or clears itself while it runs is safe.
template <class... Args, class... Given>
void fireAdEvent(const std::function<void(Args...)>& handler, const Given&... given) {
    if (auto copy = handler) copy(given...);
}

}  // namespace ot
