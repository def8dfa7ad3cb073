#include "engine/ui/Color.h"

#include <cstdio>

namespace ot {

std::string Color::toString() const {
    char buf[80];
    std::snprintf(buf, sizeof buf, "rgba(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buf;
}

}  // namespace ot
