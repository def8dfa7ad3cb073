#pragma once

#include <iosfwd>

#include "app/AppOptions.h"
#include "app/DemoScript.h"

namespace ot {

// `demo`: plays a demo script and prints each command, what it logged and the screen after it.
// Returns the worst result of its commands (0, 1 or 2), so a broken demo is noticed.
class DemoRunner {
public:
    DemoRunner(AppOptions options, DemoScript script, std::ostream& out, std::ostream& err);
    int run();

private:
    AppOptions options_;
    DemoScript script_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace ot
