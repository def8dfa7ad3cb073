/*
 * Binds an event to named methods on objects and to run-time callbacks, then calls both when
 * invoked. Wiring looks the method up once through the target's class info and stores the result,
 * so invoke() needs no lookup by name. The two lists are held as snapshots during an invoke, which
 * lets callbacks change them.
 */
#include "engine/WiredEvent.h"

#include <algorithm>

#include "engine/ClassInfo.h"
#include "engine/Log.h"

namespace ot {

bool WiredEvent::wire(Object& target, const std::string& method) {
    const MethodInfo* info = target.classInfo().find(method);
    if (!info) {
        Log::error("Cannot wire unknown method " + target.classInfo().name() + "." + method);
        return false;
    }
    // The class name is stored next to the reference so label() still works for log lines after
    // the target is gone.
    actions_.edit().push_back(WiredAction{Ref<Object>(target), target.classInfo().name(), method, info, std::nullopt});
    return true;
}

bool WiredEvent::wire(Object& target, const std::string& method, Value fixedArgument) {
    const MethodInfo* info = target.classInfo().find(method);
    // An unknown method passes this check on purpose: the two-argument wire() below logs it and
    // returns false.
    if (info && !argumentFits(info->arg, fixedArgument)) {
        Log::error("Cannot wire " + target.classInfo().name() + "." + method + ": it takes " + argKindName(info->arg) +
                   ", not " + argKindName(kindOf(fixedArgument)));
        return false;
    }
    if (!wire(target, method)) return false;
    // The action just appended is the last one, so the fixed argument belongs to it.
    actions_.edit().back().fixedArgument = std::move(fixedArgument);
    return true;
}

bool WiredEvent::wiredTo(const std::string& label) const {
    const auto& actions = actions_.items();
    return std::any_of(actions.begin(), actions.end(), [&](const WiredAction& a) { return a.label() == label; });
}

WiredEvent::ListenerId WiredEvent::addListener(Listener listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    const ListenerId id = nextId_++;
    listeners_.edit().emplace_back(id, std::move(listener));
    return id;
}

WiredEvent::ListenerId WiredEvent::addListener(std::function<void()> listener) {
    // The wrapper drops the event's argument, so both kinds of listener share one list and one id
    // sequence.
    return addListener([l = std::move(listener)](const Value&) { l(); });
}

void WiredEvent::removeListener(ListenerId id) {
    const auto isIt = [id](const auto& entry) { return entry.first == id; };
    const auto& current = listeners_.items();
    // Only a real change may copy the list away from an invoke that is walking it.
    if (std::any_of(current.begin(), current.end(), isIt)) std::erase_if(listeners_.edit(), isIt);
}

void WiredEvent::removeAllListeners() {
    if (!listeners_.empty()) listeners_.edit().clear();
}

void WiredEvent::invoke(const Value& argument) const {
    // Held, not copied: an edit during the invoke copies the list instead.
    const auto actions = actions_.read();
    const auto listeners = listeners_.read();
    for (const WiredAction& action : *actions) {
        Object* target = action.target.get();
        if (!target) {
            Log::warning("Wired action " + action.label() + " skipped: its target is gone");
            continue;
        }
        const Value& arg = action.fixedArgument ? *action.fixedArgument : argument;
        // Each call has its own try block, so one that throws is logged and the remaining actions
        // and listeners still run.
        try {
            action.info->call(*target, &arg);
        } catch (...) {
            Log::caught("Exception in wired action " + action.label());
        }
    }
    for (const auto& [id, listener] : *listeners) {
        try {
            listener(argument);
        } catch (...) {
            Log::caught("Exception in a run-time listener");
        }
    }
}

}  // namespace ot
