#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/consent/ConsentTypes.h"

namespace ot {

class ConsentService;

// A loaded consent form of the simulated consent service; each form shows once.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    using DismissCallback = std::function<void(std::optional<FormError>)>;

    // Made by ConsentService::loadForm.
    explicit ConsentForm(std::weak_ptr<ConsentService> service);

    // The callback runs when the user has closed the form (or at once, a frame later, with the error).
    void show(DismissCallback onDismissed);
    bool onScreen() const { return state_ == State::OnScreen; }

    // The user's answer, from the service.
    void dismiss(bool consented);

private:
    enum class State { Loaded, OnScreen, Dismissed };
    void appear();

    std::weak_ptr<ConsentService> service_;
    State state_ = State::Loaded;
    DismissCallback onDismissed_;
};

}  // namespace ot
