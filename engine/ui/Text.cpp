/*
 * Registers setText so that it can be called by name.
 */
#include "engine/ui/Text.h"

namespace ot {
void Text::registerMethods(ClassInfo& cls) { cls.method("setText", &Text::setText); }
}  // namespace ot
