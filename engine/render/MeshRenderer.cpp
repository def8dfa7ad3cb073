#include "engine/render/MeshRenderer.h"

namespace ot {
void MeshRenderer::registerMethods(ClassInfo&) {}
}  // namespace ot
