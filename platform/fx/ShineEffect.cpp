/*
 * Adds one fixed word to the screen lines for the shine.
 */
#include "platform/fx/ShineEffect.h"

namespace ot {

void ShineEffect::describeScreen(std::vector<std::string>& lines) const { lines.push_back("shine"); }

}  // namespace ot
