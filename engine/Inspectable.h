#pragma once

#include <string>
#include <vector>

namespace ot {

// A component that adds its own lines to the printed screen (HUD values, window contents).
class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual void describeScreen(std::vector<std::string>& lines) const = 0;
};

}  // namespace ot
