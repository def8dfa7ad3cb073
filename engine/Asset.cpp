#include "engine/Asset.h"

namespace ot {}  // namespace ot
