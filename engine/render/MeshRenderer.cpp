#include "engine/render/MeshRenderer.h"

namespace ot {}  // namespace ot
