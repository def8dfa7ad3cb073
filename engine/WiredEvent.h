#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Copies share the lists until either changes; there is no move, so no event is ever without them.
    WiredEvent() = default;
    WiredEvent(const WiredEvent&) = default;
    WiredEvent& operator=(const WiredEvent&) = default;

    // Unknown methods are logged and not wired.
    bool wire(Object& target, const std::string& method);
    bool wire(Object& target, const std::string& method, Value fixedArgument);
    const std::vector<WiredAction>& actions() const { return *actions_; }
    bool wiredTo(const std::string& label) const;

    ListenerId addListener(Listener listener);
    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);
    void removeAllListeners();
    std::size_t listenerCount() const { return listeners_->size(); }

    // Runs over both lists as they were when it began, wired actions first; actions whose target is
    // gone are skipped.
    void invoke(const Value& argument = {}) const;

private:
    using Listeners = std::vector<std::pair<ListenerId, Listener>>;

    // Copy on write: an invoke shares the lists, and only a change while one runs copies them, so an
    // invoke that changes nothing copies nothing.
    template <class List>
    static List& own(std::shared_ptr<List>& list) {
        if (list.use_count() > 1) list = std::make_shared<List>(*list);
        return *list;
    }

    std::shared_ptr<std::vector<WiredAction>> actions_ = std::make_shared<std::vector<WiredAction>>();
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    ListenerId nextId_ = 1;
};

}  // namespace ot
