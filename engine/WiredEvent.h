#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CopyOnWriteList.h"
#include "engine/Ref.h"
#include "engine/Value.h"

namespace ot {

struct MethodInfo;

// One bound action of a scene-wired event: a target and the name of its method.
struct WiredAction {
    Ref<Object> target;
    std::string className;
    std::string method;
    const MethodInfo* info = nullptr;
    std::optional<Value> fixedArgument;  // set in the scene; otherwise the invoke's argument is passed

    std::string label() const { return className + "." + method; }
};

// An event wired in the scene (ordered actions that can be shown and found) with a separate
// list of run-time listeners.
class WiredEvent {
public:
    using Listener = std::function<void(const Value&)>;
    using ListenerId = int;

    // Unknown methods are logged and not wired.
    bool wire(Object& target, const std::string& method);
    bool wire(Object& target, const std::string& method, Value fixedArgument);
    const std::vector<WiredAction>& actions() const { return actions_.items(); }
    bool wiredTo(const std::string& label) const;

    ListenerId addListener(Listener listener);
    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);
    void removeAllListeners();
    std::size_t listenerCount() const { return listeners_.size(); }

    // Runs over both lists as they stood when it began, wired actions first: what is added or
    // removed meanwhile counts from the next invoke. Actions whose target is gone are skipped.
    void invoke(const Value& argument = {}) const;

private:
    CopyOnWriteList<WiredAction> actions_;
    CopyOnWriteList<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace ot
