#pragma once

#include <memory>

// Anything a channel can tell about a raise. A channel keeps only a weak link to each registered
// listener, so a listener freed while still registered is skipped instead of being called through a
// dangling pointer.
class IGameEventListener {
public:
    IGameEventListener() = default;
    // A copy is a listener of its own: it is not in the lists the original is in.
    IGameEventListener(const IGameEventListener&) {}
    IGameEventListener& operator=(const IGameEventListener&) { return *this; }
    virtual ~IGameEventListener() = default;

    virtual void OnEventRaised() = 0;
    virtual void RegisterSelf() = 0;
    virtual void UnRegisterSelf() = 0;

    // Expires when this listener is freed.
    std::weak_ptr<IGameEventListener*> liveness() const { return alive_; }

private:
    std::shared_ptr<IGameEventListener*> alive_ = std::make_shared<IGameEventListener*>(this);
};
