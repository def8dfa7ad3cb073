/*
 * Keeps the far end as a stored point that pull() refreshes, while the near end is worked out on
 * each request.
 */
#include "platform/fx/Rope.h"

#include <fmt/format.h>

#include "engine/GameObject.h"

namespace ot {

void Rope::registerMethods(ClassInfo& cls) { cls.method("follow", &Rope::follow); }

void Rope::follow(Ref<GameObject> target) {
    followTarget_ = target;
    // Pulled at once, so endPoint() is right before the next late update.
    pull();
}

Vector3 Rope::startPoint() const {
    const GameObject* own = anchor.get();
    return own ? own->transform().position() : transform().position();
}

void Rope::pull() {
    const GameObject* far = followTarget_.get();
    // With no target both ends meet, so length() is 0 after the pull.
    end_ = far ? far->transform().position() : startPoint();
}

void Rope::lateUpdate() { pull(); }

void Rope::describeScreen(std::vector<std::string>& lines) const {
    const GameObject* far = followTarget_.get();
    if (!far) return;
    lines.push_back(fmt::format("rope to {}, {:.1f} m", far->name(), length()));
}

}  // namespace ot
