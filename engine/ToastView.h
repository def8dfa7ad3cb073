#pragma once

#include <string>

namespace ot {

// What the program's screen and `expect toast` read of a toast that is showing.
class ToastView {
public:
    virtual ~ToastView() = default;
    virtual std::string toastHeader() const = 0;
    virtual std::string toastBody() const = 0;
    virtual float toastSecondsLeft() const = 0;
};

}  // namespace ot
