#pragma once

#include <memory>

// Anything a channel can tell about a raise. A channel knows each registered listener by its
// handle, which the listener clears when it is freed: a listener freed while still registered is
// skipped instead of being called through a dangling pointer, and a newcomer at its address is a
// stranger to the channel.
class IGameEventListener {
public:
    struct Handle {
        IGameEventListener* listener = nullptr;
    };

    IGameEventListener() = default;
    // A copy is a listener of its own: it is not in the lists the original is in.
    IGameEventListener(const IGameEventListener&) {}
    IGameEventListener& operator=(const IGameEventListener&) { return *this; }
    virtual ~IGameEventListener() { handle_->listener = nullptr; }

    virtual void OnEventRaised() = 0;
    virtual void RegisterSelf() = 0;
    virtual void UnRegisterSelf() = 0;

    const std::shared_ptr<Handle>& handle() const { return handle_; }

private:
    std::shared_ptr<Handle> handle_ = std::make_shared<Handle>(Handle{this});
};
