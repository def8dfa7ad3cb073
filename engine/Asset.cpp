#include "engine/Asset.h"

namespace ot {
void Asset::registerMethods(ClassInfo&) {}
}  // namespace ot
