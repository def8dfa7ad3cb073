#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ot {

// What `demo` plays: a title, the scene it starts in (unless --scene says otherwise) and the commands,
// read by the same interpreter as scenario files.
struct DemoScript {
    std::string title;
    std::optional<int> startScene;
    std::vector<std::string> commands;

    // The road the demo takes today.
    static DemoScript current();
};

}  // namespace ot
