/*
 * Formats a colour to two decimals, so yellow's blue 0.016 prints as 0.02.
 */
#include "engine/ui/Color.h"

#include <fmt/format.h>

namespace ot {

std::string Color::toString() const { return fmt::format("rgba({:.2f}, {:.2f}, {:.2f}, {:.2f})", r, g, b, a); }

}  // namespace ot
